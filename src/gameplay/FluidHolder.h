#pragma once
// The trigger zone inside the cup: the pieces currently in the cup, in order of entry. It freezes
// them for the cup's animations, forgets them between levels and scores them.
#include <string>
#include <vector>

#include "data/Level.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "gameplay/ScoreComputation.h"
#include "gameplay/fwd.h"

namespace quorvin::mox {

class FluidHolder final : public engine::Behaviour {
 public:
  using Pieces = std::vector<engine::Ref<InGameIngredient>>;

  // The pieces inside, in order of entry.
  const Pieces& IngredientsInCup() const { return m_IngredientsInCup; }

  // Forgets the contents and destroys the frozen pieces.
  void Clear();
  // Every piece inside turns kinematic and becomes a child of the holder, so it moves with it.
  void Freeze();
  // As Freeze, and the pieces leave the simulation.
  void FreezeNoMass();
  // No piece inside moves faster than `speed` world units per second.
  bool IsSettled(float speed) const;

  // Scores the contents against the level and logs the nearest recipe and the grade. Throws
  // std::out_of_range when a piece's ingredient is not in the catalog.
  ScoreComputation::Result ComputeScore(const data::Level& level) const;
  // The same into kept tables: the pieces inside per catalog ingredient, and the score.
  void ComputeScore(const data::Level& level, ScoreComputation::CatalogCounts& counted,
                    ScoreComputation::Result& result) const;

 protected:
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;

 private:
  template <class FreezePiece>
  void FreezeAll(FreezePiece freeze);
  bool IsFrozen(const InGameIngredient& piece) const;

  Pieces m_IngredientsInCup;
  mutable std::string m_LogLine;  // kept, so logging a score allocates nothing once warm
  Pieces m_FrozenIngredients;
};

}  // namespace quorvin::mox
