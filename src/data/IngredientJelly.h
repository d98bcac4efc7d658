/*
 * Declares the jelly kind of ingredient, whose amount is either nothing or one fixed step.
 */
#pragma once
#include "data/Ingredient.h"

namespace quorvin::mox::data {

class IngredientJelly final : public Ingredient {
 public:
  // Each value's name carries its piece count.
  enum class Quantity : std::int32_t { None0 = 0, Max21 = 1 };
  // Keyed by Quantity. The generator draws from 1 up to the size less one, so with two entries an
  // extra jelly gets Max21.
  static const std::shared_ptr<const QuantityTable> QUANTITIES;

  Type IngredientType() const override;
  int MaxAmount() const override;
  std::shared_ptr<const QuantityTable> Quantities() const override;
  float CorrectionCoefficient() const override;
};

template <>
struct EnumNames<IngredientJelly::Quantity> {
  static constexpr std::array<std::pair<IngredientJelly::Quantity, std::string_view>, 2> entries{{
      {IngredientJelly::Quantity::None0, "None0"},
      {IngredientJelly::Quantity::Max21, "Max21"},
  }};
};

}  // namespace quorvin::mox::data
