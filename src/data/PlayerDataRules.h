#pragma once
// The ranges a player record keeps, whether authored (the initial record) or read back from storage:
// a record outside them would stop the game from setting up a level or overflow when advanced.
#include <limits>
#include <optional>
#include <string>

#include "data/PlayerData.h"

namespace quorvin::mox::data {

class PlayerDataRules final {
 public:
  // The highest level and boss-level number; one below the integer limit, so the 1-based number shown stays in range.
  static constexpr int MAX_LEVEL = std::numeric_limits<int>::max() - 1;

  struct Problem {
    std::string field;
    std::string problem;
  };
  // The first field out of range, in field order; nothing when the record is sound.
  static std::optional<Problem> FirstProblem(const PlayerData& record);
  // level + step, held at MAX_LEVEL.
  static int AdvanceLevel(int level, int step);
};

}  // namespace quorvin::mox::data
