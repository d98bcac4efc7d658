#pragma once
// How a cup's contents score against a level: which recipe its fluids resemble, how much of each
// ingredient was poured relative to its "full" amount, and a grade from 0 to 100. Pure arithmetic
// over piece counts and the catalog, shared by the cup's holder and the content tools.
#include <unordered_map>
#include <vector>

#include "data/FluidRecipe.h"
#include "data/Ingredient.h"
#include "data/Level.h"

namespace quorvin::mox {

class ScoreComputation final {
 public:
  // Largest difference between a recipe's share of a fluid and the cup's share for the recipe
  // still to match; a difference of exactly this much matches.
  static constexpr float INCORRECT_RECIPE_MAX_DELTA = 0.125f;

  // Pieces per ingredient; ingredients absent from the map count 0.
  using PieceCounts = std::unordered_map<const data::Ingredient*, int>;

  struct Result {
    const data::FluidRecipe* nearestFluidRecipe = nullptr;  // the catalog's IncorrectFluidRecipe when none matches
    data::IngredientProportions userProportions;            // every catalog ingredient, in catalog order
    float grade = 0;                                        // 0 to 100; 0 for an empty cup
  };

  // Pieces per ingredient of the catalog, by its index there: what a cup counts into a kept table.
  using CatalogCounts = std::vector<int>;

  // Adds n pieces of an ingredient to counts sized to the catalog. Throws std::out_of_range when
  // the ingredient is not in the catalog.
  static void Add(CatalogCounts& counts, const data::Ingredient* ingredient, int n);

  // Scores against the catalog of the scene's DataManager. Throws std::out_of_range when a counted
  // ingredient is not in the catalog.
  static Result Compute(const PieceCounts& pieces, const data::Level& level);
  // The same from catalog counts, into a result whose room is kept.
  static void Compute(const CatalogCounts& counts, const data::Level& level, Result& result);
};

}  // namespace quorvin::mox
