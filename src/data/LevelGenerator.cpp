/*
 * Builds levels by drawing a recipe, up to two extras, decoys and an ice cube from the lists that
 * DataManager returns. Each public method seeds the random source once and all its draws follow
 * from that seed, so adding, dropping or reordering a draw, or reordering the catalog, can change
 * the levels that existing numbers give. A boss level runs the same steps three times on one
 * sequence: the first run fixes the line-up, and the other two choose their extras from it.
 */
#include "data/LevelGenerator.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "data/DataManager.h"
#include "engine/core/Random.h"

namespace quorvin::mox::data {

namespace {

// The factors give the normal and boss level of one number different seeds, except for number 0,
// where both seeds are 0.
constexpr int NORMAL_LEVEL_SEED_FACTOR = 14;
constexpr int BOSS_LEVEL_SEED_FACTOR = 9876;
constexpr std::size_t MIN_LINE_UP_BEFORE_ICE = 5;
constexpr int MAX_EXTRAS = 2;

// level x factor as a 32-bit product, wrapping like the integer arithmetic it stands for.
int Seed(int level, int factor) {
  // Unsigned, because signed overflow is undefined. Level 300000 times 9876 is 2962800000, which
  // wraps to -1332167296.
  return static_cast<int>(static_cast<std::uint32_t>(level) * static_cast<std::uint32_t>(factor));
}

// Removing what it takes keeps one ingredient from being drawn twice for the same line-up.
const Ingredient* TakeAt(IngredientList& list, int index) {
  const Ingredient* taken = list.at(static_cast<std::size_t>(index));
  list.erase(list.begin() + index);
  return taken;
}

// The upper bound is excluded, so the result is an index into a list of count entries; callers
// check for an empty list first.
int Draw(std::size_t count) { return engine::Random::Range(0, static_cast<int>(count)); }

void AddExtra(Level& level, const Ingredient* extra, int quantity, IngredientList& candidates) {
  switch (extra->IngredientType()) {
    case Ingredient::Type::Jelly:
      level.JelliesIngredients.push_back(static_cast<const IngredientJelly*>(extra));
      level.Jellies = static_cast<IngredientJelly::Quantity>(quantity);
      // A target never holds two jellies.
      std::erase_if(candidates, [](const Ingredient* c) { return c->IngredientType() == Ingredient::Type::Jelly; });
      return;
    case Ingredient::Type::Topping:
      level.ToppingsIngredients.push_back(static_cast<const IngredientTopping*>(extra));
      // A second topping shares the later amount.
      level.Toppings = static_cast<IngredientTopping::Quantity>(quantity);
      return;
    default:
      throw std::out_of_range("[Level Generator] Only toppings and jellies can be extras, not " + extra->name);
  }
}

}  // namespace

std::shared_ptr<const Level> LevelGenerator::GenerateNormalLevel(int level) const {
  engine::Random::InitState(Seed(level, NORMAL_LEVEL_SEED_FACTOR));
  return GenerateLevel(nullptr);
}

std::shared_ptr<const BossLevel> LevelGenerator::GenerateBossLevel(int level) const {
  engine::Random::InitState(Seed(level, BOSS_LEVEL_SEED_FACTOR));
  auto boss = std::make_shared<BossLevel>();
  std::shared_ptr<Level> first = GenerateLevel(nullptr);
  boss->Levels.push_back(first);

  IngredientList authorized;
  std::copy_if(first->UIIngredients->begin(), first->UIIngredients->end(), std::back_inserter(authorized),
               [](const Ingredient* i) {
                 return i->IngredientType() == Ingredient::Type::Jelly || i->IngredientType() == Ingredient::Type::Topping;
               });
  // GenerateLevel puts the cube last, and this cast relies on it.
  const auto* lineUpCube = static_cast<const IngredientFloatingCube*>(first->UIIngredients->back());
  for (int i = 0; i < 2; ++i) {
    std::shared_ptr<Level> sub = GenerateLevel(&authorized);
    // The sub-level's own line-up is dropped. Its fluids and extras can still be poured: the first
    // line-up holds all the catalog's fluids, and the extras came from it.
    sub->UIIngredients = first->UIIngredients;
    // The sub-level draws its ice cube from the whole catalog, but the player can only pour the
    // line-up's one: the target asks for that one in the amount drawn.
    if (!sub->FloatingCubesIngredients.empty()) sub->FloatingCubesIngredients = {lineUpCube};
    boss->Levels.push_back(sub);
  }
  return boss;
}

std::shared_ptr<Level> LevelGenerator::GenerateLevel(const IngredientList* authorizedIngredients) const {
  auto level = std::make_shared<Level>();
  IngredientList lineUp = DataManager::GetAllIngredientsOfType(Ingredient::Type::Fluid);
  IngredientList allowed;
  if (authorizedIngredients) {
    allowed = *authorizedIngredients;
  } else {
    allowed = DataManager::GetAllIngredientsOfType(Ingredient::Type::Topping);
    IngredientList jellies = DataManager::GetAllIngredientsOfType(Ingredient::Type::Jelly);
    allowed.insert(allowed.end(), jellies.begin(), jellies.end());
  }
  IngredientList candidates;
  // Draws again while the recipe excludes everything allowed; candidates starts empty, so at least
  // one recipe is drawn.
  for (int draws = 0; candidates.empty(); ++draws) {
    if (draws == MAX_RECIPE_DRAWS)
      throw std::runtime_error("[Level Generator] No recipe left a topping or jelly to choose from in " +
                               std::to_string(MAX_RECIPE_DRAWS) + " draws");
    level->FluidRecipe = &DataManager::GetRandomFluidRecipe();
    candidates = allowed;
    for (const Ingredient* incompatible : level->FluidRecipe->IncompatibleIngredients)
      if (auto it = std::find(candidates.begin(), candidates.end(), incompatible); it != candidates.end())
        candidates.erase(it);
  }

  int extras = std::min(engine::Random::Range(0, MAX_EXTRAS + 1), static_cast<int>(candidates.size()));
  for (int i = 0; i < extras; ++i) {
    // Taking a jelly also removes the other jellies, so the second round can find nothing: with
    // two jellies as the only candidates, one is taken and none is left.
    if (candidates.empty()) continue;
    const Ingredient* extra = TakeAt(candidates, Draw(candidates.size()));
    // Starts at 1 so that an extra is never asked for in amount 0; a topping's four table entries
    // give 1 to 3.
    int quantity = engine::Random::Range(1, static_cast<int>(extra->Quantities()->size()));
    lineUp.push_back(extra);
    AddExtra(*level, extra, quantity, candidates);
  }

  // Decoys are on the line-up but not in the target; pouring them only costs score.
  if (!authorizedIngredients) {
    // Four fluids and no extras need one decoy; five fluids need none. Candidates no longer hold
    // what the recipe excludes, so decoys are compatible too.
    while (lineUp.size() < MIN_LINE_UP_BEFORE_ICE) {
      if (candidates.empty())
        throw std::out_of_range("[Level Generator] Too few toppings and jellies to fill a line-up with " + level->FluidRecipe->name);
      lineUp.push_back(TakeAt(candidates, Draw(candidates.size())));
    }
  }

  // Every level has an ice-cube dispenser; with a quantity of 0 the cube is a decoy.
  IngredientList cubes = DataManager::GetAllIngredientsOfType(Ingredient::Type::FloatingCube);
  if (cubes.empty()) throw std::out_of_range("[Level Generator] The catalog has no ice cube");
  const Ingredient* cube = cubes.at(static_cast<std::size_t>(Draw(cubes.size())));
  lineUp.push_back(cube);
  // Starts at 0, unlike the extras: the three table entries give 0, 1 or 2.
  int cubeQuantity = Draw(cube->Quantities()->size());
  if (cubeQuantity > 0) {
    level->FloatingCubesIngredients.push_back(static_cast<const IngredientFloatingCube*>(cube));
    level->FloatingCubes = static_cast<IngredientFloatingCube::Quantity>(cubeQuantity);
  }

  level->UIIngredients = std::make_shared<const IngredientList>(std::move(lineUp));
  return level;
}

}  // namespace quorvin::mox::data
