#pragma once
// A target drink: its fluids and their shares. Read-only content.
#include <string>
#include <vector>

#include "data/FluidProportion.h"
#include "data/Ingredient.h"
#include "data/OrderedMap.h"
#include "engine/core/Math.h"

namespace quorvin::mox::data {

using FluidProportions = OrderedMap<const IngredientFluid*, float>;

class FluidRecipe final {
 public:
  // Fluid -> share, in recipe order. Throws std::invalid_argument when a fluid is listed twice.
  FluidProportions GetProportions() const;

  std::string name;                        // asset name
  std::vector<FluidProportion> Fluids;     // authored order, each fluid at most once
  engine::Color ResultingColor;            // colour of the finished drink
  IngredientList IncompatibleIngredients;  // never combined with this recipe by level generation
};

}  // namespace quorvin::mox::data
