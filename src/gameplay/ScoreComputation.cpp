/*
 * Grades a cup in two separate steps over the catalog. One turns the fluid counts into shares of
 * all the fluid and looks for a matching recipe; the other compares each ingredient's amount with
 * the level's target and gathers an error, which becomes the grade. The map overload converts its
 * counts to catalog order and hands over to the other one. Counts must be as long as the catalog,
 * since they are indexed by it.
 */
#include "gameplay/ScoreComputation.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "data/DataManager.h"
#include "data/IngredientFluid.h"

namespace quorvin::mox {

namespace {

using data::DataManager;
using data::Ingredient;

struct FluidShare {
  const data::IngredientFluid* fluid;
  float share;
};

// The recipe's share of a fluid, 0 when it lists none (a recipe lists each fluid once).
float ShareOf(const data::FluidRecipe& recipe, const data::IngredientFluid* fluid) {
  auto it = std::find_if(recipe.Fluids.begin(), recipe.Fluids.end(),
                         [fluid](const data::FluidProportion& entry) { return entry.Fluid == fluid; });
  return it == recipe.Fluids.end() ? 0.0f : it->Proportion;
}

const data::FluidRecipe* NearestRecipe(const std::vector<FluidShare>& shares) {
  // The first recipe within the tolerance wins, even if a later one is closer. A half-and-half
  // recipe accepts a cup of 0.6 and 0.4, off by 0.1 each, but not one of 0.7 and 0.3.
  for (const auto& recipe : DataManager::FluidRecipes()) {
    bool matches = std::all_of(shares.begin(), shares.end(), [&](const FluidShare& s) {
      return std::fabs(ShareOf(*recipe, s.fluid) - s.share) <= ScoreComputation::INCORRECT_RECIPE_MAX_DELTA;
    });
    if (matches) return recipe.get();
  }
  return &DataManager::IncorrectFluidRecipe();
}

}  // namespace

void ScoreComputation::Add(CatalogCounts& counts, const Ingredient* ingredient, int n) {
  const auto& catalog = DataManager::AllIngredients();
  auto it = std::find_if(catalog.begin(), catalog.end(), [ingredient](const auto& c) { return c.get() == ingredient; });
  if (it == catalog.end())
    throw std::out_of_range("[Score Computation] The cup holds " + ingredient->name +
                            ", which the catalog does not list");
  counts[static_cast<std::size_t>(it - catalog.begin())] += n;
}

ScoreComputation::Result ScoreComputation::Compute(const PieceCounts& pieces, const data::Level& level) {
  CatalogCounts counts(DataManager::AllIngredients().size(), 0);
  for (const auto& [ingredient, n] : pieces) Add(counts, ingredient, n);
  Result result;
  Compute(counts, level, result);
  return result;
}

void ScoreComputation::Compute(const CatalogCounts& count, const data::Level& level, Result& result) {
  const auto& catalog = DataManager::AllIngredients();
  // Kept from one validation to the next, so scoring allocates nothing once warm.
  static thread_local std::vector<FluidShare> shares;
  static thread_local data::IngredientProportions target;

  int fluidTotal = 0;
  int pieceTotal = 0;
  for (std::size_t i = 0; i < catalog.size(); ++i) {
    pieceTotal += count[i];
    if (catalog[i]->IngredientType() == Ingredient::Type::Fluid) fluidTotal += count[i];
  }

  shares.clear();
  // Fluids with no pieces are listed too, with share 0, so a recipe that asks for more than the
  // tolerance of a missing fluid doesn't match.
  for (std::size_t i = 0; i < catalog.size(); ++i)
    if (const auto* fluid = dynamic_cast<const data::IngredientFluid*>(catalog[i].get()))
      shares.push_back({fluid, fluidTotal > 0 ? static_cast<float>(count[i]) / static_cast<float>(fluidTotal) : 0.0f});

  result.userProportions.clear();
  result.userProportions.reserve(catalog.size());
  result.nearestFluidRecipe = NearestRecipe(shares);
  result.grade = 0;

  // Fluids are measured against a cup of MaxAmount pieces, or against all the fluid poured when
  // there is more: overfilling in the right proportions costs nothing.
  level.GetTargetProportions(target);
  float error = 0;
  for (std::size_t i = 0; i < catalog.size(); ++i) {
    const Ingredient& ingredient = *catalog[i];
    int full = ingredient.MaxAmount();
    // With a MaxAmount of 100 and 150 pieces of fluid in the cup, 75 pieces of one fluid count as
    // 75 / 150 = 0.5.
    if (ingredient.IngredientType() == Ingredient::Type::Fluid) full = std::max(full, fluidTotal);
    const float amount = std::min(static_cast<float>(count[i]) / static_cast<float>(full), 1.0f);
    result.userProportions.TryInsert(&ingredient, amount);
    const float* wanted = target.Find(&ingredient);
    // The error is relative: 0.4 poured where 0.5 is wanted adds 0.2 times the coefficient. A
    // wanted amount of 0 goes to the other branch, as it can't be divided by.
    if (wanted && *wanted != 0)
      error += std::fabs((*wanted - amount) / *wanted * ingredient.CorrectionCoefficient());
    else
      error += amount;  // anything the target does not ask for counts against the mix
  }

  if (pieceTotal > 0) {
    // An error of 0.4 over a target of two ingredients gives 0.8 * 20 = 16 points; an easy level
    // adds 2, and 18 points make a grade of 90. The bonus comes after the floor at 0, so even a
    // hopeless mix gets 2.5, or 10 on an easy level.
    float points = std::max(1 - error / static_cast<float>(target.size()), 0.0f) * 20;
    points += level.Easy ? 2.0f : 0.5f;
    points = std::min(20.0f, points);
    result.grade = points * 100 / 20;
  }
}

}  // namespace quorvin::mox
