/*
 * Lays out the dispenser buttons for a level by looking up the ingredient count in a small table
 * of row sizes. Rows and slots are found by child index, so the order of children in the scene
 * matters. For the ice-cube tutorial, a routine then pops in one slot and plays its caption.
 */
#include "ui/IngredientsUI.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/LayoutGroup.h"
#include "ui/IngredientDispenserButton.h"

namespace quorvin::mox::ui {

namespace {

constexpr const char* ROW_DESCRIPTIONS_TEXT = R"({
  "2": [2, 0],
  "3": [3, 0],
  "4": [2, 2],
  "5": [3, 2],
  "6": [3, 3]
})";

// Throws with the parent's name, so a wrongly built scene is easy to trace.
engine::Transform& ChildOf(const engine::Transform& parent, int index) {
  if (index >= parent.childCount())
    throw std::out_of_range("[IngredientsUI] " + parent.gameObject().name() + " lacks child " + std::to_string(index));
  return *parent.GetChild(index);
}

}  // namespace

const nlohmann::json IngredientsUI::ROW_DESCRIPTIONS = nlohmann::json::parse(ROW_DESCRIPTIONS_TEXT);

void IngredientsUI::SetupIngredients(const data::IngredientList& ingredients, bool isIceCubeTutorial) {
  const nlohmann::json description =
      ROW_DESCRIPTIONS.value(std::to_string(ingredients.size()), nlohmann::json::array({0, 0}));
  // Runs on across rows: with five ingredients, the first row takes 0 to 2 and the second 3 and 4.
  std::size_t next = 0;
  for (int r = 0; r < ROW_COUNT; ++r) {
    engine::Transform& row = ChildOf(transform(), r);
    int count = description.at(static_cast<std::size_t>(r)).get<int>();
    row.gameObject().SetActive(count > 0);
    if (count == 0) continue;
    for (int s = 0; s < SLOTS_PER_ROW; ++s) {
      engine::GameObject& slot = ChildOf(row, s).gameObject();
      slot.SetActive(s < count);
      if (s < count) slot.GetComponent<IngredientDispenserButton>()->Initialize(*ingredients.at(next++));
    }
  }
  if (isIceCubeTutorial) StartRoutine(Co_ShowTutorialIceCubes());
}

engine::Routine IngredientsUI::Co_ShowTutorialIceCubes() {
  engine::Transform& row = ChildOf(transform(), 0);
  // The third slot of the first row, which the table shows only for 3, 5 or 6 ingredients.
  engine::Transform& slot = ChildOf(row, 2);
  auto* layout = row.gameObject().GetComponent<engine::ui::LayoutGroup>();
  auto rebuild = [layout] {
    if (layout) layout->Rebuild();
  };
  slot.SetLocalScale({0, 0, 0});
  rebuild();
  co_await engine::WaitForSeconds{0.4f};
  // The row is laid out again on each tween update, so its neighbours follow the growing slot.
  engine::TransformTweens::Scale(slot, engine::Vec3::One(), 0.5f).SetEase(engine::Ease::OutBack).OnUpdate(rebuild);
  // Outlasts the 0.5 s pop by 0.1 s, so the caption starts once the slot is at full size.
  co_await engine::WaitForSeconds{0.6f};
  co_await slot.gameObject().GetComponent<IngredientDispenserButton>()->ShowTutorialText("UI/Tutorial/IceCubes");
}

}  // namespace quorvin::mox::ui
