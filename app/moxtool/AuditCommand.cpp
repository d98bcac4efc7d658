/*
 * Pours a cup for each level in a range, scores it and prints a row per level, then how many can
 * be won. Both level numbers are checked before the content is loaded, so bad usage returns early.
 * The ToolCatalog then puts in place the DataManager that the static calls in the loop ask, so it
 * has to outlive that loop. One plan per level feeds both the score and the printed piece counts.
 */
#include "moxtool/AuditCommand.h"

#include <cstdio>
#include <exception>
#include <iostream>
#include <optional>

#include "data/DataManager.h"
#include "gameplay/Cup.h"
#include "gameplay/PourPlan.h"
#include "gameplay/ScoreComputation.h"
#include "moxtool/ToolCatalog.h"

namespace moxtool {

namespace {

using quorvin::mox::PourPlan;
using quorvin::mox::ScoreComputation;
using quorvin::mox::data::DataManager;


// The whole word must be a number: "12x" parses as 12 but uses 2 of 3 characters, so it is
// refused. Overflow and non-numbers make stoi throw and also end as nullopt.
std::optional<int> LevelIndex(const std::string& word) {
  try {
    std::size_t used = 0;
    int n = std::stoi(word, &used);
    if (used == word.size() && n >= 0) return n;
  } catch (const std::exception&) {
  }
  return std::nullopt;
}

// The plan in the target's order: "Milk 150, Tea 50, Tapioca Pearls 53 (253)".
std::string Describe(const quorvin::mox::data::Level& level, const ScoreComputation::PieceCounts& plan) {
  std::string text;
  int total = 0;
  for (const auto& [ingredient, share] : level.GetTargetProportions()) {
    // A target ingredient missing from the plan shows as 0, where at() alone would throw.
    const int pieces = plan.count(ingredient) ? plan.at(ingredient) : 0;
    text += (text.empty() ? "" : ", ") + ingredient->name + " " + std::to_string(pieces);
    total += pieces;
  }
  return text + " (" + std::to_string(total) + ")";
}

}  // namespace

int AuditCommand::Run(const std::vector<std::string>& args, const std::filesystem::path& contentDir) {
  std::optional<int> from = args.size() == 2 ? LevelIndex(args[0]) : std::nullopt;
  std::optional<int> to = args.size() == 2 ? LevelIndex(args[1]) : std::nullopt;
  if (!from || !to || *from > *to) {
    std::cerr << "usage: moxtool audit FROM TO   (level numbers, 0-based, FROM <= TO)\n";
    return 2;
  }
  ToolCatalog catalog(contentDir);
  long long lost = 0;
  std::cout << "level  grade  rank        verdict  recipe (recognised as)            pour plan (pieces)\n";
  // Counted in 64 bits: the last level number is the integer limit, and the count of 0..limit exceeds it.
  for (long long n = *from; n <= *to; ++n) {
    const auto level = DataManager::GetLevel(static_cast<int>(n));
    const ScoreComputation::PieceCounts plan = PourPlan::For(*level, quorvin::mox::Cup::CAPACITY);
    const ScoreComputation::Result score = ScoreComputation::Compute(plan, *level);
    const auto& rank = DataManager::GetRank(score.grade);
    lost += !rank.IsWin;
    std::string recipe = level->FluidRecipe->name;
    if (score.nearestFluidRecipe != level->FluidRecipe) recipe += " (" + score.nearestFluidRecipe->name + ")";
    char line[128];
    // A long recipe name is cut at the buffer's end by snprintf; the pour plan is streamed
    // separately and stays whole.
    std::snprintf(line, sizeof line, "%5lld  %5.1f  %-10s  %-7s  %-32s  ", n, static_cast<double>(score.grade),
                  rank.Text.c_str(), rank.IsWin ? "win" : "LOSS", recipe.c_str());
    std::cout << line << Describe(*level, plan) << "\n";
  }
  // Widened before the + 1, so 0 to the integer limit does not overflow; 3..7 gives 5.
  const long long count = static_cast<long long>(*to) - *from + 1;
  std::cout << "levels " << *from << ".." << *to << ": " << count - lost << " of " << count << " can be won\n";
  return lost == 0 ? 0 : 1;
}

}  // namespace moxtool
