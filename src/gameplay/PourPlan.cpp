/*
 * Turns a level's target shares into whole piece counts. Solids go first, because the room they
 * leave sets the cup that fluid shares are scaled to.
 */
#include "gameplay/PourPlan.h"

#include <algorithm>
#include <cmath>

namespace quorvin::mox {

ScoreComputation::PieceCounts PourPlan::For(const data::Level& level, int capacity) {
  ScoreComputation::PieceCounts plan;
  const data::IngredientProportions target = level.GetTargetProportions();
  int solids = 0;
  for (const auto& [ingredient, share] : target) {
    if (ingredient->IngredientType() == data::Ingredient::Type::Fluid) continue;
    const int pieces = static_cast<int>(std::lround(share * static_cast<float>(ingredient->MaxAmount())));
    plan[ingredient] = pieces;
    solids += pieces;
  }

  const int room = std::max(capacity - solids, 0);
  int fluids = 0;
  for (const auto& [ingredient, share] : target) {
    if (ingredient->IngredientType() != data::Ingredient::Type::Fluid) continue;
    // With MaxAmount 80, capacity 100 and 30 solids, the cup is 70, so a 0.5 share gives 35.
    const int cup = std::min(ingredient->MaxAmount(), room);
    const int pieces = static_cast<int>(std::lround(share * static_cast<float>(cup)));
    plan[ingredient] = pieces;
    fluids += pieces;
  }
  // Rounding several shares up may overflow the room by a piece or two: the largest fluid gives them back.
  while (fluids > room) {
    // With room for 5 and two fluids at 0.5, 2.5 rounds to 3 twice; one pass takes a piece from
    // the first, which a tie keeps.
    const data::Ingredient* largest = nullptr;
    for (const auto& [ingredient, share] : target)
      if (ingredient->IngredientType() == data::Ingredient::Type::Fluid &&
          (!largest || plan[ingredient] > plan[largest]))
        largest = ingredient;
    --plan[largest];
    --fluids;
  }
  return plan;
}

}  // namespace quorvin::mox
