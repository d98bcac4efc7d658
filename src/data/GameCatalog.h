#pragma once
// The read-only content the game is authored with: ingredients, recipes, levels, skins, roulette
// prices, ranks and the chest room's coin table, and the lookups on it. The level for a number
// is the authored one inside the authored list and a generated one beyond it.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/BaseSkin.h"
#include "data/BossLevel.h"
#include "data/Content.h"
#include "data/CurrencyReward.h"
#include "data/FluidRecipe.h"
#include "data/Ingredient.h"
#include "data/Level.h"
#include "data/Rank.h"
#include "data/fwd.h"
#include "engine/core/Object.h"

namespace quorvin::mox::data {

class GameCatalog final {
 public:
  // Owns the content but its initial player record, which is the record store's. Throws
  // std::invalid_argument for two skins of one name.
  GameCatalog(Content content, LevelGenerator* levelGenerator);

  const std::vector<std::unique_ptr<const Ingredient>>& AllIngredients() const { return m_AllIngredients; }
  const std::vector<std::unique_ptr<const FluidRecipe>>& FluidRecipes() const { return m_FluidRecipes; }
  const FluidRecipe& IncorrectFluidRecipe() const { return *m_IncorrectFluidRecipe; }
  const std::vector<std::shared_ptr<const Level>>& Levels() const { return m_Levels; }
  const std::vector<std::shared_ptr<const BossLevel>>& BossLevels() const { return m_BossLevels; }
  const std::vector<std::unique_ptr<const BaseSkin>>& Skins() const { return m_Skins; }
  const std::vector<int>& CheapRoulettePrices() const { return m_CheapRoulettePrices; }
  const std::vector<int>& ExpensiveRoulettePrices() const { return m_ExpensiveRoulettePrices; }
  const std::vector<CurrencyReward>& CurrencyRewards() const { return m_CurrencyRewards; }

  // Throws std::out_of_range for a negative index.
  std::shared_ptr<const Level> GetLevel(int levelIndex) const;
  std::shared_ptr<const BossLevel> GetBossLevel(int levelIndex) const;
  // One draw on the game-wide random source; never the last recipe of the list.
  const FluidRecipe& GetRandomFluidRecipe() const;
  // A new list, in catalog order.
  IngredientList GetAllIngredientsOfType(Ingredient::Type type) const;
  // The highest rank whose MinGrade the grade reaches; std::out_of_range below every rank.
  const Rank& GetRank(float grade) const;
  // 50 coins up to grade 75, 15 more for every 5 grade points above.
  static int GetGold(float grade);
  // Logs and throws std::out_of_range for a name that is not in the catalog.
  const BaseSkin& GetSkinByName(std::string_view name) const;

 private:
  std::vector<std::unique_ptr<const BaseSkin>> m_Skins;
  std::vector<int> m_CheapRoulettePrices;
  std::vector<int> m_ExpensiveRoulettePrices;
  std::vector<CurrencyReward> m_CurrencyRewards;
  std::vector<std::unique_ptr<const Ingredient>> m_AllIngredients;
  std::vector<std::unique_ptr<const FluidRecipe>> m_FluidRecipes;
  std::unique_ptr<const FluidRecipe> m_IncorrectFluidRecipe;
  std::vector<Rank> m_Ranks;
  std::vector<std::shared_ptr<const Level>> m_Levels;
  std::vector<std::shared_ptr<const BossLevel>> m_BossLevels;
  engine::Ref<LevelGenerator> m_LevelGenerator;
  std::map<std::string, const BaseSkin*, std::less<>> m_SkinsByName;
};

}  // namespace quorvin::mox::data
