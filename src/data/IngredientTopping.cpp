/*
 * Sets the topping amounts and scoring constants, with one quantity table for all toppings.
 */
#include "data/IngredientTopping.h"

namespace quorvin::mox::data {

// Pieces are the total for the kind: two toppings at Medium34 get 17 each, a target of 17 / 150.
const std::shared_ptr<const Ingredient::QuantityTable> IngredientTopping::QUANTITIES =
    std::make_shared<const QuantityTable>(QuantityTable{{0, 0}, {1, 16}, {2, 34}, {3, 53}});

Ingredient::Type IngredientTopping::IngredientType() const { return Type::Topping; }
int IngredientTopping::MaxAmount() const { return 150; }
std::shared_ptr<const Ingredient::QuantityTable> IngredientTopping::Quantities() const { return QUANTITIES; }
float IngredientTopping::CorrectionCoefficient() const { return 0.5f; }

}  // namespace quorvin::mox::data
