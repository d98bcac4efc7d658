/*
 * Works out a level's target share for each ingredient and its dispenser line-up. Both walk the
 * recipe's fluids, then toppings, jellies and ice cubes, so a derived line-up has the order of the
 * target. Both dereference FluidRecipe, which must be set first, except when an explicit line-up
 * is returned. Equality compares the stored fields, not the computed targets.
 */
#include "data/Level.h"

#include <stdexcept>

namespace quorvin::mox::data {

namespace {

// Each ingredient of a kind gets an even part of the kind's total, as a fraction of its MaxAmount.
template <class Kind>
void AddShares(IngredientProportions& target, const std::vector<const Kind*>& ingredients,
               typename Kind::Quantity quantity) {
  // An empty list adds nothing, so its quantity is not looked up and the division below never sees
  // a zero count.
  for (const Kind* ingredient : ingredients) {
    int pieces = ingredient->Quantities()->at(static_cast<int>(quantity));
    int whole = static_cast<int>(ingredients.size()) * ingredient->MaxAmount();
    if (!target.TryInsert(ingredient, static_cast<float>(pieces) / static_cast<float>(whole)))
      throw std::invalid_argument("[Level] The ingredient " + ingredient->name + " appears twice in the target");
  }
}

bool SameLineUp(const std::shared_ptr<const IngredientList>& a, const std::shared_ptr<const IngredientList>& b) {
  // Reading null as empty matches GetUIIngredients, which derives the line-up in both cases.
  static const IngredientList none;
  return (a ? *a : none) == (b ? *b : none);
}

}  // namespace

IngredientProportions Level::GetTargetProportions() const {
  IngredientProportions target;
  GetTargetProportions(target);
  return target;
}

void Level::GetTargetProportions(IngredientProportions& target) const {
  target.clear();
  target.reserve(FluidRecipe->Fluids.size() + ToppingsIngredients.size() + JelliesIngredients.size() +
                 FloatingCubesIngredients.size());
  // The target was just cleared, so a failed insert can only mean a fluid listed twice, and
  // GetProportions is sure to throw on it.
  for (const FluidProportion& entry : FluidRecipe->Fluids)
    if (!target.TryInsert(entry.Fluid, entry.Proportion)) FluidRecipe->GetProportions();  // throws, naming the fluid
  AddShares(target, ToppingsIngredients, Toppings);
  AddShares(target, JelliesIngredients, Jellies);
  AddShares(target, FloatingCubesIngredients, FloatingCubes);
}

std::shared_ptr<const IngredientList> Level::GetUIIngredients() const {
  if (UIIngredients && !UIIngredients->empty()) return UIIngredients;
  auto lineUp = std::make_shared<IngredientList>();
  for (const FluidProportion& entry : FluidRecipe->Fluids) lineUp->push_back(entry.Fluid);
  lineUp->insert(lineUp->end(), ToppingsIngredients.begin(), ToppingsIngredients.end());
  lineUp->insert(lineUp->end(), JelliesIngredients.begin(), JelliesIngredients.end());
  lineUp->insert(lineUp->end(), FloatingCubesIngredients.begin(), FloatingCubesIngredients.end());
  return lineUp;
}

bool operator==(const Level& a, const Level& b) {
  // Recipes and ingredients are compared by address, and the order within each list counts.
  return a.FluidRecipe == b.FluidRecipe && a.Toppings == b.Toppings && a.ToppingsIngredients == b.ToppingsIngredients &&
         a.Jellies == b.Jellies && a.JelliesIngredients == b.JelliesIngredients && a.FloatingCubes == b.FloatingCubes &&
         a.FloatingCubesIngredients == b.FloatingCubesIngredients && a.Easy == b.Easy &&
         a.SpeedFactor == b.SpeedFactor && SameLineUp(a.UIIngredients, b.UIIngredients);
}

}  // namespace quorvin::mox::data
