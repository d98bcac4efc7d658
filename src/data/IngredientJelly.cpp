/*
 * Sets the jelly amounts and scoring constants, with one quantity table for all jellies.
 */
#include "data/IngredientJelly.h"

namespace quorvin::mox::data {

// Max21 for a single jelly makes a target of 21 / 70 = 0.3.
const std::shared_ptr<const Ingredient::QuantityTable> IngredientJelly::QUANTITIES =
    std::make_shared<const QuantityTable>(QuantityTable{{0, 0}, {1, 21}});

Ingredient::Type IngredientJelly::IngredientType() const { return Type::Jelly; }
int IngredientJelly::MaxAmount() const { return 70; }
std::shared_ptr<const Ingredient::QuantityTable> IngredientJelly::Quantities() const { return QUANTITIES; }
float IngredientJelly::CorrectionCoefficient() const { return 0.4f; }

}  // namespace quorvin::mox::data
