/*
 * Takes over the authored content at construction and answers lookups on it. Ingredients, recipes
 * and skins stay owned here and go out as references or raw pointers, good only while the catalog
 * lives; levels go out as shared pointers. Both level lookups take one path that picks the
 * authored entry or calls the generator. Generated levels are not kept, so each request builds one
 * again.
 */
#include "data/GameCatalog.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "data/LevelGenerator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace quorvin::mox::data {

namespace {

void CheckIndex(int levelIndex) {
  if (levelIndex < 0) throw std::out_of_range("[DataManager] Negative level index " + std::to_string(levelIndex));
}

// The authored entry inside the list, a generated one beyond it.
template <class L>
std::shared_ptr<const L> AuthoredOrGenerated(const std::vector<std::shared_ptr<const L>>& authored, int levelIndex,
                                             LevelGenerator* generator, auto generate) {
  // Has to come before the cast: as std::size_t, -1 would turn into a huge number and be taken for
  // a level beyond the list.
  CheckIndex(levelIndex);
  if (static_cast<std::size_t>(levelIndex) < authored.size()) return authored[static_cast<std::size_t>(levelIndex)];
  // Authored levels need no generator. It gets the full index: with 30 authored levels, index 30
  // is the first generated one and is passed as 30.
  if (!generator) throw std::logic_error("[DataManager] No level generator");
  return generate(*generator, levelIndex);
}

}  // namespace

GameCatalog::GameCatalog(Content content, LevelGenerator* levelGenerator)
    : m_Skins(std::move(content.Skins)),
      m_CheapRoulettePrices(std::move(content.CheapRoulettePrices)),
      m_ExpensiveRoulettePrices(std::move(content.ExpensiveRoulettePrices)),
      m_CurrencyRewards(std::move(content.CurrencyRewards)),
      m_AllIngredients(std::move(content.AllIngredients)),
      m_FluidRecipes(std::move(content.FluidRecipes)),
      m_IncorrectFluidRecipe(std::move(content.IncorrectFluidRecipe)),
      m_Ranks(std::move(content.Ranks)),
      m_Levels(std::move(content.Levels)),
      m_BossLevels(std::move(content.BossLevels)),
      m_LevelGenerator(levelGenerator) {
  // Reads m_Skins, since content.Skins has been moved from. The index borrows the skins that
  // m_Skins owns, so that list must not change afterwards.
  for (const auto& skin : m_Skins)
    if (!m_SkinsByName.emplace(skin->name, skin.get()).second)
      throw std::invalid_argument("[DataManager] Two skins are named " + skin->name);
}

std::shared_ptr<const Level> GameCatalog::GetLevel(int levelIndex) const {
  return AuthoredOrGenerated(m_Levels, levelIndex, m_LevelGenerator.Get(),
                             [](LevelGenerator& g, int i) { return g.GenerateNormalLevel(i); });
}

std::shared_ptr<const BossLevel> GameCatalog::GetBossLevel(int levelIndex) const {
  return AuthoredOrGenerated(m_BossLevels, levelIndex, m_LevelGenerator.Get(),
                             [](LevelGenerator& g, int i) { return g.GenerateBossLevel(i); });
}

const FluidRecipe& GameCatalog::GetRandomFluidRecipe() const {
  int index = engine::Random::Range(0, static_cast<int>(m_FluidRecipes.size()) - 1);
  return *m_FluidRecipes.at(static_cast<std::size_t>(index));
}

IngredientList GameCatalog::GetAllIngredientsOfType(Ingredient::Type type) const {
  IngredientList out;
  for (const auto& ingredient : m_AllIngredients)
    if (ingredient->IngredientType() == type) out.push_back(ingredient.get());
  return out;
}

const Rank& GameCatalog::GetRank(float grade) const {
  // Searching from the back finds the highest rank only while m_Ranks is sorted by rising
  // MinGrade. A NaN grade matches no rank and ends in the throw.
  for (auto it = m_Ranks.rbegin(); it != m_Ranks.rend(); ++it)
    if (it->MinGrade <= grade) return *it;
  throw std::out_of_range("[DataManager] No rank for grade " + std::to_string(grade));
}

int GameCatalog::GetGold(float grade) {
  // 15 first: a NaN grade pays the base reward instead of reaching the conversion.
  float coins = (std::max(15.0f, grade / 5.0f) - 15.0f) * 15.0f + 50.0f;
  // For example, 80 gives (16 - 15) * 15 + 50 = 65, and 77.5 gives 57.5, which becomes 58.
  return static_cast<int>(std::nearbyint(coins));  // halves go to the even neighbour
}

const BaseSkin& GameCatalog::GetSkinByName(std::string_view name) const {
  auto it = m_SkinsByName.find(name);
  if (it == m_SkinsByName.end()) {
    std::string message = "[DataManager] Trying to get unknown skin " + std::string(name);
    engine::Log::Error(message);
    throw std::out_of_range(message);
  }
  return *it->second;
}

}  // namespace quorvin::mox::data
