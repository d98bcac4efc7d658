#pragma once
// One level's target: a fluid recipe plus amounts of toppings, jellies and ice cubes, and the
// dispenser line-up. Authored levels are read-only content; generated ones are made on demand.
#include <memory>
#include <vector>

#include "data/FluidRecipe.h"
#include "data/Ingredient.h"
#include "data/IngredientFloatingCube.h"
#include "data/IngredientJelly.h"
#include "data/IngredientTopping.h"
#include "data/OrderedMap.h"

namespace quorvin::mox::data {

using IngredientProportions = OrderedMap<const Ingredient*, float>;

class Level final {
 public:
  static constexpr int MAX_DIFFERENT_TOPPINGS = 2;

  // Ingredient -> target, in this order: the recipe's fluids (shares of the fluid part), then each
  // topping, jelly and ice cube (its even part of its kind's total, as a fraction of its
  // MaxAmount). Throws std::invalid_argument when an ingredient appears twice and
  // std::out_of_range when a quantity is missing from its kind's table.
  IngredientProportions GetTargetProportions() const;
  // The same into `target`, whose room is kept.
  void GetTargetProportions(IngredientProportions& target) const;
  // The dispenser line-up, left to right: the explicit UIIngredients list itself when it holds
  // anything, otherwise a new list derived from the target.
  std::shared_ptr<const IngredientList> GetUIIngredients() const;

  const data::FluidRecipe* FluidRecipe = nullptr;
  IngredientTopping::Quantity Toppings = IngredientTopping::Quantity::None0;
  std::vector<const IngredientTopping*> ToppingsIngredients;
  IngredientJelly::Quantity Jellies = IngredientJelly::Quantity::None0;
  std::vector<const IngredientJelly*> JelliesIngredients;
  IngredientFloatingCube::Quantity FloatingCubes = IngredientFloatingCube::Quantity::None0;
  std::vector<const IngredientFloatingCube*> FloatingCubesIngredients;
  bool Easy = false;      // the larger grade bonus
  float SpeedFactor = 1;  // multiplies the conveyor speed
  // Explicit line-up; null or empty means derived. Boss sub-levels share one list.
  std::shared_ptr<const IngredientList> UIIngredients;
};

// Equal targets and equal line-ups (compared by content; an absent line-up equals an empty one).
bool operator==(const Level& a, const Level& b);

}  // namespace quorvin::mox::data
