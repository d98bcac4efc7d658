/*
 * Declares the topping kind of ingredient, with three amounts above zero and their written names.
 */
#pragma once
#include "data/Ingredient.h"

namespace quorvin::mox::data {

class IngredientTopping final : public Ingredient {
 public:
  // Each value's name carries its piece count.
  enum class Quantity : std::int32_t { None0 = 0, Min16 = 1, Medium34 = 2, Max53 = 3 };
  // Has to cover each Quantity value: the target calculation looks the value up with at(), which
  // throws for a missing key.
  static const std::shared_ptr<const QuantityTable> QUANTITIES;

  Type IngredientType() const override;
  int MaxAmount() const override;
  std::shared_ptr<const QuantityTable> Quantities() const override;
  float CorrectionCoefficient() const override;
};

template <>
struct EnumNames<IngredientTopping::Quantity> {
  // A value left out here would be written as its number and could not be found by name.
  static constexpr std::array<std::pair<IngredientTopping::Quantity, std::string_view>, 4> entries{{
      {IngredientTopping::Quantity::None0, "None0"},
      {IngredientTopping::Quantity::Min16, "Min16"},
      {IngredientTopping::Quantity::Medium34, "Medium34"},
      {IngredientTopping::Quantity::Max53, "Max53"},
  }};
};

}  // namespace quorvin::mox::data
