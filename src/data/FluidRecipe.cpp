/*
 * Turns a recipe's fluid list into an ordered map from fluid to share, leaving the shares as
 * authored and stopping at the first repeat.
 */
#include "data/FluidRecipe.h"

#include <stdexcept>


namespace quorvin::mox::data {

FluidProportions FluidRecipe::GetProportions() const {
  FluidProportions proportions;
  proportions.reserve(Fluids.size());
  for (const FluidProportion& entry : Fluids)
    if (!proportions.TryInsert(entry.Fluid, entry.Proportion))
      throw std::invalid_argument("[FluidRecipe] " + name + " lists the fluid " + entry.Fluid->name + " twice");
  return proportions;
}

}  // namespace quorvin::mox::data
