#pragma once
#include <string>

namespace quorvin::mox::analytics {

// Turns level starts, wins and losses into the analytics service's progression events.
class AnalyticsManager final {
 public:
  static constexpr const char* NORMAL = "normal";
  static constexpr const char* BOSS = "boss";

  static void Initialize();
  static void LogNormalLevelStart(int level);
  static void LogNormalLevelCompleted(int level);
  static void LogNormalLevelFailed(int level);
  static void LogBossLevelStart(int level);
  static void LogBossLevelCompleted(int level);
  static void LogBossLevelFailed(int level);

  // "level_" and the number with at least four digits; a negative number keeps its sign in front.
  static std::string LevelToString(int level);
};

}  // namespace quorvin::mox::analytics
