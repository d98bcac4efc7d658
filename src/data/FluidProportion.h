#pragma once
#include "data/IngredientFluid.h"

namespace quorvin::mox::data {

struct FluidProportion {
  const IngredientFluid* Fluid = nullptr;
  float Proportion = 0;  // share of the fluid part of the drink, 0-1
};

}  // namespace quorvin::mox::data
