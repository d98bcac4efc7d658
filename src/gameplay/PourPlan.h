#pragma once
// What a player pours to match a level: each fluid's share of a cup of MaxAmount pieces and the
// target amount of every topping, jelly and ice cube. When that is more than the cup takes before
// it stops pouring, the fluids give up the room in proportion, so the drink keeps its colour.
#include "data/Level.h"
#include "gameplay/ScoreComputation.h"

namespace quorvin::mox {

class PourPlan final {
 public:
  // Pieces per target ingredient, in at most `capacity` pieces.
  static ScoreComputation::PieceCounts For(const data::Level& level, int capacity);
};

}  // namespace quorvin::mox
