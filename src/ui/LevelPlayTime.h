#pragma once

namespace quorvin::mox::ui {

// How long the current level has been played, as the result screens report it.
class LevelPlayTime final {
 public:
  static constexpr int MAX_REPORTED_SECONDS = 300;

  // Whole seconds since the level's start time in the player record, at most MAX_REPORTED_SECONDS.
  static int ReportedSeconds();
};

}  // namespace quorvin::mox::ui
