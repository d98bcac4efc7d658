#pragma once
#include <nlohmann/json_fwd.hpp>

#include "data/Ingredient.h"
#include "engine/core/Behaviour.h"
#include "engine/routine/Routine.h"

namespace quorvin::mox::ui {

// The dispenser buttons: two rows (children of its object) of three slots, each slot carrying an
// IngredientDispenserButton. The line-up fills the first row left to right, then the second.
class IngredientsUI final : public engine::Behaviour {
 public:
  static constexpr int ROW_COUNT = 2;
  static constexpr int SLOTS_PER_ROW = 3;
  // Ingredient count (as text) -> buttons in the first and the second row. A count without an
  // entry shows no button at all.
  static const nlohmann::json ROW_DESCRIPTIONS;

  // With the ice-cube tutorial, the ice cube (third in the first row) pops in with a caption.
  void SetupIngredients(const data::IngredientList& ingredients, bool isIceCubeTutorial);

 private:
  engine::Routine Co_ShowTutorialIceCubes();
};

}  // namespace quorvin::mox::ui
