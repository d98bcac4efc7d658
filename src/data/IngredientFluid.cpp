/*
 * Sets the fluid amounts and scoring constants; the only table entry, key 0, equals MaxAmount, so
 * a fluid's one quantity is a full 200 pieces.
 */
#include "data/IngredientFluid.h"

namespace quorvin::mox::data {

Ingredient::Type IngredientFluid::IngredientType() const { return Type::Fluid; }
int IngredientFluid::MaxAmount() const { return 200; }
std::shared_ptr<const Ingredient::QuantityTable> IngredientFluid::Quantities() const {
  return std::make_shared<const QuantityTable>(QuantityTable{{0, 200}});
}
float IngredientFluid::CorrectionCoefficient() const { return 0.8f; }

}  // namespace quorvin::mox::data
