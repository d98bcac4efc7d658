/*
 * Sets the ice cubes' amounts and scoring constants; the one quantity table is shared by all
 * cubes.
 */
#include "data/IngredientFloatingCube.h"

namespace quorvin::mox::data {

// Keys are the Quantity values. With a single cube, Max20 makes a target of 20 / 70, about 0.29.
const std::shared_ptr<const Ingredient::QuantityTable> IngredientFloatingCube::QUANTITIES =
    std::make_shared<const QuantityTable>(QuantityTable{{0, 0}, {1, 11}, {2, 20}});

Ingredient::Type IngredientFloatingCube::IngredientType() const { return Type::FloatingCube; }
int IngredientFloatingCube::MaxAmount() const { return 70; }
std::shared_ptr<const Ingredient::QuantityTable> IngredientFloatingCube::Quantities() const { return QUANTITIES; }
float IngredientFloatingCube::CorrectionCoefficient() const { return 0.4f; }

}  // namespace quorvin::mox::data
