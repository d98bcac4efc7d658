#pragma once
// Everything the catalog is authored with, in catalog order. Built by ContentLoader from the content
// files (or in code by tests and tools) and handed to the DataManager, which owns it from then on.
#include <memory>
#include <vector>

#include "data/BaseSkin.h"
#include "data/BossLevel.h"
#include "data/CurrencyReward.h"
#include "data/FluidRecipe.h"
#include "data/Ingredient.h"
#include "data/Level.h"
#include "data/PlayerData.h"
#include "data/Rank.h"

namespace quorvin::mox::data {

struct Content {
  std::vector<std::unique_ptr<const Ingredient>> AllIngredients;
  std::vector<std::unique_ptr<const FluidRecipe>> FluidRecipes;
  std::unique_ptr<const FluidRecipe> IncorrectFluidRecipe;
  std::vector<std::shared_ptr<const Level>> Levels;
  std::vector<std::shared_ptr<const BossLevel>> BossLevels;
  std::vector<std::unique_ptr<const BaseSkin>> Skins;  // shop order and unlock order
  std::vector<int> CheapRoulettePrices;                // price of the k-th purchase, k from 0
  std::vector<int> ExpensiveRoulettePrices;
  std::vector<Rank> Ranks;  // ascending MinGrade
  std::vector<CurrencyReward> CurrencyRewards;  // the chest room's coin table, ascending Probability
  PlayerData InitialPlayerData;  // the record of a new player
};

}  // namespace quorvin::mox::data
