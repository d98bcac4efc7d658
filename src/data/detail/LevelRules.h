#pragma once
// What an authored level must be for the player to finish it, and for the tutorials that read the
// first levels without checking them. Each rule throws FieldError on the level's entry.
#include <cstddef>
#include <string>

#include "data/Level.h"
#include "data/detail/JsonEntry.h"

namespace quorvin::mox::data::detail {

class LevelRules final {
 public:
  // Every target ingredient has a button, on a line-up the screen can show. lineUpField names where
  // the line-up comes from: the level's UIIngredients or its boss level's.
  static void CheckPlayable(JsonEntry& e, const Level& level, const std::string& lineUpField);
  static void CheckTutorial(JsonEntry& e, std::size_t levelIndex, const Level& level);
};

}  // namespace quorvin::mox::data::detail
