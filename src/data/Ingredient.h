#pragma once
// What can be poured into the cup. The unit of amount is one piece: a fluid pours as many small
// pieces, a topping, jelly or ice cube is one piece each. Ingredients are read-only content.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/EnumNames.h"
#include "engine/core/Math.h"

namespace quorvin::mox::data {

class Ingredient {
 public:
  enum class Type : std::int32_t { Fluid = 0, Topping = 1, Jelly = 2, FloatingCube = 3 };
  // The integer value of a kind's Quantity enumeration -> number of pieces.
  using QuantityTable = std::map<int, int>;

  virtual ~Ingredient() = default;

  virtual Type IngredientType() const = 0;
  // Pieces that count as "full": the denominator of amount fractions in scoring.
  virtual int MaxAmount() const = 0;
  // A fluid builds a new table on every call; the other kinds hand out their shared QUANTITIES.
  virtual std::shared_ptr<const QuantityTable> Quantities() const = 0;
  // Weight of this ingredient's relative error in the score.
  virtual float CorrectionCoefficient() const = 0;

  std::string name;                    // asset name
  std::string InGameTemplate;          // name of the object template of one piece
  engine::Color IngredientColor;       // tint of the piece and of its button picture
  engine::Color UIPrimaryColor;        // dispenser button face
  engine::Color UISecondaryColor;      // dispenser button shadow
  float InstantiationSpeedFactor = 1;  // multiplies the dispenser's piece rate

 protected:
  Ingredient() = default;
  Ingredient(const Ingredient&) = default;
  Ingredient& operator=(const Ingredient&) = default;
};

// Ingredients in some order (a line-up, a list of candidates); the catalog owns them.
using IngredientList = std::vector<const Ingredient*>;

template <>
struct EnumNames<Ingredient::Type> {
  static constexpr std::array<std::pair<Ingredient::Type, std::string_view>, 4> entries{{
      {Ingredient::Type::Fluid, "Fluid"},
      {Ingredient::Type::Topping, "Topping"},
      {Ingredient::Type::Jelly, "Jelly"},
      {Ingredient::Type::FloatingCube, "FloatingCube"},
  }};
};

}  // namespace quorvin::mox::data
