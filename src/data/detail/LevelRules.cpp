/*
 * Checks a level that has already been read and stops at the first broken rule by throwing.
 * CheckPlayable looks at the target first, its amounts, duplicates and incompatibilities, and then
 * at whether the line-up of buttons can produce it. CheckTutorial adds demands on the levels at
 * index 0, 1 and 2 and accepts the rest. Both follow level.FluidRecipe without a null test, so the
 * recipe must be set beforehand.
 */
#include "data/detail/LevelRules.h"

#include <algorithm>
#include <set>

namespace quorvin::mox::data::detail {

namespace {

constexpr std::size_t MIN_LINE_UP = 2;  // the in-game screen lays out two to six buttons
constexpr std::size_t MAX_LINE_UP = 6;

// The failing field's name is built from the amount's: "Jellies" leads to "JelliesIngredients".
// Ingredients listed under an amount of None0 pass here.
template <class Kind>
void CheckAmount(JsonEntry& e, const std::string& amountField, typename Kind::Quantity amount,
                 const std::vector<const Kind*>& ingredients) {
  if (amount != Kind::Quantity::None0 && ingredients.empty())
    e.Fail(amountField + "Ingredients", amountField + " is " + NameOf(amount) + " but no ingredient shares it");
}

}  // namespace

void LevelRules::CheckPlayable(JsonEntry& e, const Level& level, const std::string& lineUpField) {
  if (level.ToppingsIngredients.size() > static_cast<std::size_t>(Level::MAX_DIFFERENT_TOPPINGS))
    e.Fail("ToppingsIngredients", "more than " + std::to_string(Level::MAX_DIFFERENT_TOPPINGS) + " toppings");
  CheckAmount(e, "Toppings", level.Toppings, level.ToppingsIngredients);
  CheckAmount(e, "Jellies", level.Jellies, level.JelliesIngredients);
  CheckAmount(e, "FloatingCubes", level.FloatingCubes, level.FloatingCubesIngredients);

  // One set serves the fluids and all three lists, so an ingredient named in both
  // ToppingsIngredients and JelliesIngredients is caught when the second list is added. Fluids go
  // in without a duplicate test.
  std::set<const Ingredient*> target;
  for (const FluidProportion& f : level.FluidRecipe->Fluids) target.insert(f.Fluid);
  auto addAll = [&](const std::string& field, const auto& ingredients) {
    for (const Ingredient* i : ingredients) {
      if (!target.insert(i).second) e.Fail(field, Quoted(i->name) + " is listed twice in the target");
      const auto& excluded = level.FluidRecipe->IncompatibleIngredients;
      if (std::find(excluded.begin(), excluded.end(), i) != excluded.end())
        e.Fail(field, Quoted(i->name) + " does not go with " + Quoted(level.FluidRecipe->name) + " (its IncompatibleIngredients)");
    }
  };
  addAll("ToppingsIngredients", level.ToppingsIngredients);
  addAll("JelliesIngredients", level.JelliesIngredients);
  addAll("FloatingCubesIngredients", level.FloatingCubesIngredients);

  std::shared_ptr<const IngredientList> lineUp = level.GetUIIngredients();
  // The line-up errors are thrown directly instead of through e.Fail, because the line-up may
  // belong to the boss level and this entry's prefix would then name the wrong place. lineUpField
  // must therefore be the complete name.
  if (lineUp->size() < MIN_LINE_UP || lineUp->size() > MAX_LINE_UP)
    throw FieldError{lineUpField, "the line-up holds " + std::to_string(lineUp->size()) + " ingredients; the screen shows " +
                                      std::to_string(MIN_LINE_UP) + " to " + std::to_string(MAX_LINE_UP) + " buttons"};
  // Searches only the buttons before the current one, and finding none returns the current
  // position. In A, B, A the third button finds the first and fails.
  for (auto it = lineUp->begin(); it != lineUp->end(); ++it)
    if (std::find(lineUp->begin(), it, *it) != it) throw FieldError{lineUpField, Quoted((*it)->name) + " is listed twice"};
  // An ingredient with a share of zero needs no button.
  for (const auto& [ingredient, share] : level.GetTargetProportions())
    if (share > 0 && std::find(lineUp->begin(), lineUp->end(), ingredient) == lineUp->end())
      throw FieldError{lineUpField, "has no button for " + Quoted(ingredient->name) + ", which the target asks for"};
}

void LevelRules::CheckTutorial(JsonEntry& e, std::size_t levelIndex, const Level& level) {
  if (levelIndex == 0 && (level.ToppingsIngredients.empty() || level.Toppings == IngredientTopping::Quantity::None0))
    e.Fail("ToppingsIngredients", "the first-level tutorial pours this level's first topping: level 0 needs one");
  if (levelIndex == 1 && level.FluidRecipe->Fluids.size() < 2)
    e.Fail("FluidRecipe", "the second-level tutorial pours two fluids: level 1 needs a recipe of two or more");
  if (levelIndex == 2) {
    std::shared_ptr<const IngredientList> lineUp = level.GetUIIngredients();
    // Two and four buttons are laid out two to a row.
    bool firstRowOfThree = lineUp->size() == 3 || lineUp->size() == 5 || lineUp->size() == 6;
    // The size test comes first, so at(2) is reached only with three or more buttons. With four,
    // the third button opens the second row, and the level is refused even if it is the ice cube.
    if (!firstRowOfThree || lineUp->at(2)->IngredientType() != Ingredient::Type::FloatingCube)
      e.Fail("UIIngredients", "the ice-cube tutorial points at the third button of the first row: level 2 needs its ice cube there");
  }
}

}  // namespace quorvin::mox::data::detail
