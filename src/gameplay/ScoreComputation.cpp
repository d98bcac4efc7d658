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

// Pieces per catalog ingredient, by catalog index.
std::vector<int> CountByCatalog(const ScoreComputation::PieceCounts& pieces,
                                const std::vector<std::unique_ptr<const Ingredient>>& catalog) {
  std::vector<int> count(catalog.size(), 0);
  for (const auto& [ingredient, n] : pieces) {
    auto it = std::find_if(catalog.begin(), catalog.end(),
                           [wanted = ingredient](const auto& c) { return c.get() == wanted; });
    if (it == catalog.end())
      throw std::out_of_range("[Score Computation] The cup holds " + ingredient->name +
                              ", which the catalog does not list");
    count[static_cast<std::size_t>(it - catalog.begin())] += n;
  }
  return count;
}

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
  for (const auto& recipe : DataManager::FluidRecipes()) {
    bool matches = std::all_of(shares.begin(), shares.end(), [&](const FluidShare& s) {
      return std::fabs(ShareOf(*recipe, s.fluid) - s.share) <= ScoreComputation::INCORRECT_RECIPE_MAX_DELTA;
    });
    if (matches) return recipe.get();
  }
  return &DataManager::IncorrectFluidRecipe();
}

}  // namespace

ScoreComputation::Result ScoreComputation::Compute(const PieceCounts& pieces, const data::Level& level) {
  const auto& catalog = DataManager::AllIngredients();
  const std::vector<int> count = CountByCatalog(pieces, catalog);

  int fluidTotal = 0;
  int pieceTotal = 0;
  for (std::size_t i = 0; i < catalog.size(); ++i) {
    pieceTotal += count[i];
    if (catalog[i]->IngredientType() == Ingredient::Type::Fluid) fluidTotal += count[i];
  }

  std::vector<FluidShare> shares;
  shares.reserve(catalog.size());
  for (std::size_t i = 0; i < catalog.size(); ++i)
    if (const auto* fluid = dynamic_cast<const data::IngredientFluid*>(catalog[i].get()))
      shares.push_back({fluid, fluidTotal > 0 ? static_cast<float>(count[i]) / static_cast<float>(fluidTotal) : 0.0f});

  Result result;
  result.userProportions.reserve(catalog.size());
  result.nearestFluidRecipe = NearestRecipe(shares);

  // Fluids are measured against a cup of MaxAmount pieces, or against all the fluid poured when
  // there is more: overfilling in the right proportions costs nothing.
  const data::IngredientProportions target = level.GetTargetProportions();
  float error = 0;
  for (std::size_t i = 0; i < catalog.size(); ++i) {
    const Ingredient& ingredient = *catalog[i];
    int full = ingredient.MaxAmount();
    if (ingredient.IngredientType() == Ingredient::Type::Fluid) full = std::max(full, fluidTotal);
    const float amount = std::min(static_cast<float>(count[i]) / static_cast<float>(full), 1.0f);
    result.userProportions.TryInsert(&ingredient, amount);
    const float* wanted = target.Find(&ingredient);
    if (wanted && *wanted != 0)
      error += std::fabs((*wanted - amount) / *wanted * ingredient.CorrectionCoefficient());
    else
      error += amount;  // anything the target does not ask for counts against the mix
  }

  if (pieceTotal > 0) {
    float points = std::max(1 - error / static_cast<float>(target.size()), 0.0f) * 20;
    points += level.Easy ? 2.0f : 0.5f;
    points = std::min(20.0f, points);
    result.grade = points * 100 / 20;
  }
  return result;
}

}  // namespace quorvin::mox
