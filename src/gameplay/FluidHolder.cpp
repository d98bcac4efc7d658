/*
 * Keeps a list of the pieces inside from trigger events, and freezes, judges and scores what is on
 * it. Entering adds a reference and leaving removes it, except for pieces that Freeze or
 * FreezeNoMass has put on the second list, which stay counted until Clear. IsSettled and
 * ComputeScore only read the contents and skip references whose piece is gone, so the cup can
 * still be scored after a freeze.
 */
#include "gameplay/FluidHolder.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "data/DataManager.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "gameplay/InGameIngredient.h"

namespace quorvin::mox {

void FluidHolder::OnTriggerEnter2D(engine::Collider2D& other) {
  // The scene's layers let only pieces reach the holder; anything else is no content.
  if (auto* piece = other.GetComponent<InGameIngredient>()) m_IngredientsInCup.emplace_back(piece);
}

void FluidHolder::OnTriggerExit2D(engine::Collider2D& other) {
  auto* piece = other.GetComponent<InGameIngredient>();
  // A frozen piece rides with the holder: the physics stops reporting it, but it has not left.
  if (!piece || IsFrozen(*piece)) return;
  auto it = std::find(m_IngredientsInCup.begin(), m_IngredientsInCup.end(), piece);
  if (it != m_IngredientsInCup.end()) m_IngredientsInCup.erase(it);
}

bool FluidHolder::IsFrozen(const InGameIngredient& piece) const {
  return std::find(m_FrozenIngredients.begin(), m_FrozenIngredients.end(), &piece) != m_FrozenIngredients.end();
}

void FluidHolder::Clear() {
  m_IngredientsInCup.clear();
  // Frozen pieces hang under this holder, out of reach of FluidDispenser::SetupLevel, which
  // empties the dispenser's own parent. A piece frozen twice is listed twice, and the IsDestroying
  // test keeps the second entry from destroying it again.
  for (const auto& piece : m_FrozenIngredients)
    if (piece && !piece->gameObject().IsDestroying()) engine::Destroy(&piece->gameObject());
  m_FrozenIngredients.clear();
}

template <class FreezePiece>
void FluidHolder::FreezeAll(FreezePiece freeze) {
  for (const auto& piece : m_IngredientsInCup) {
    if (!piece) continue;
    freeze(*piece);
    m_FrozenIngredients.push_back(piece);
  }
}

void FluidHolder::Freeze() {
  FreezeAll([this](InGameIngredient& piece) { piece.Freeze(transform()); });
}

void FluidHolder::FreezeNoMass() {
  FreezeAll([this](InGameIngredient& piece) { piece.FreezeNoMass(transform()); });
}

bool FluidHolder::IsSettled(float speed) const {
  // An empty cup counts as settled, and so does a piece moving at exactly `speed`.
  return std::none_of(m_IngredientsInCup.begin(), m_IngredientsInCup.end(),
                      [speed](const auto& piece) { return piece && piece->Speed() > speed; });
}

ScoreComputation::Result FluidHolder::ComputeScore(const data::Level& level) const {
  ScoreComputation::CatalogCounts counted;
  ScoreComputation::Result result;
  ComputeScore(level, counted, result);
  return result;
}

void FluidHolder::ComputeScore(const data::Level& level, ScoreComputation::CatalogCounts& counted,
                               ScoreComputation::Result& result) const {
  // The caller may pass the same table again, so every counter goes back to zero before the pieces
  // are added.
  counted.assign(data::DataManager::AllIngredients().size(), 0);
  for (const auto& piece : m_IngredientsInCup)
    if (piece && piece->Ingredient()) ScoreComputation::Add(counted, piece->Ingredient(), 1);
  ScoreComputation::Compute(counted, level, result);
  m_LogLine.assign("[Score Computation] Nearest recipe is ").append(result.nearestFluidRecipe->name);
  engine::Log::Info(m_LogLine);
  // As a stream prints it: six significant digits.
  char grade[32];
  std::snprintf(grade, sizeof grade, "%g", static_cast<double>(result.grade));
  m_LogLine.assign("[Score Computation] Grade:").append(grade);
  engine::Log::Info(m_LogLine);
}

}  // namespace quorvin::mox
