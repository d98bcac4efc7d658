#pragma once
// Makes the levels past the authored lists from the catalog's ingredients and recipes. Seeded by
// the level number, so a number always yields the same level for the same catalog. Stateless; it
// draws on the game-wide random source and leaves it where its draws end.
#include <memory>

#include "data/BossLevel.h"
#include "data/Ingredient.h"
#include "data/Level.h"
#include "engine/core/Behaviour.h"

namespace quorvin::mox::data {

class LevelGenerator final : public engine::Behaviour {
 public:
  // Recipe draws after which generation gives up: no recipe has left a topping or jelly to choose
  // from, so the candidates can never fill (an authorized list that every recipe excludes).
  static constexpr int MAX_RECIPE_DRAWS = 1000;

  // Seeded with level x 14. Throws std::out_of_range when the catalog lacks the toppings, jellies or
  // ice cubes a line-up needs, and std::runtime_error past MAX_RECIPE_DRAWS.
  std::shared_ptr<const Level> GenerateNormalLevel(int level) const;
  // Seeded with level x 9876: three sub-levels sharing the first one's line-up, the later two
  // drawing their toppings and jellies from it.
  std::shared_ptr<const BossLevel> GenerateBossLevel(int level) const;

 private:
  // authorizedIngredients: where the extras come from; null means the catalog's toppings and
  // jellies, with decoys filling the line-up.
  std::shared_ptr<Level> GenerateLevel(const IngredientList* authorizedIngredients) const;
};

}  // namespace quorvin::mox::data
