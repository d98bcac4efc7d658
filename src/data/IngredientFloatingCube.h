/*
 * Declares the ice-cube kind of ingredient, with its amount steps and the names they are written
 * by.
 */
#pragma once
#include "data/Ingredient.h"

namespace quorvin::mox::data {

class IngredientFloatingCube final : public Ingredient {
 public:
  // Each value's name carries its piece count.
  enum class Quantity : std::int32_t { None0 = 0, Min11 = 1, Max20 = 2 };
  // Needs an entry for each Quantity value, numbered from 0 without gaps, because the level
  // generator draws a number below the table's size and casts it to Quantity.
  static const std::shared_ptr<const QuantityTable> QUANTITIES;

  Type IngredientType() const override;
  int MaxAmount() const override;
  std::shared_ptr<const QuantityTable> Quantities() const override;
  float CorrectionCoefficient() const override;
};

template <>
struct EnumNames<IngredientFloatingCube::Quantity> {
  static constexpr std::array<std::pair<IngredientFloatingCube::Quantity, std::string_view>, 3> entries{{
      {IngredientFloatingCube::Quantity::None0, "None0"},
      {IngredientFloatingCube::Quantity::Min11, "Min11"},
      {IngredientFloatingCube::Quantity::Max20, "Max20"},
  }};
};

}  // namespace quorvin::mox::data
