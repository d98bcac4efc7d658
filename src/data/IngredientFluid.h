/*
 * Declares the fluid kind of ingredient, which unlike the other kinds has no Quantity enumeration
 * or shared table.
 */
#pragma once
#include "data/Ingredient.h"

namespace quorvin::mox::data {

class IngredientFluid final : public Ingredient {
 public:
  Type IngredientType() const override;
  int MaxAmount() const override;
  std::shared_ptr<const QuantityTable> Quantities() const override;
  float CorrectionCoefficient() const override;
};

}  // namespace quorvin::mox::data
