/*
 * Passes each level event to the analytics SDK as a status, the level's kind and its name from
 * LevelToString. It keeps no state of its own.
 */
#include "analytics/AnalyticsManager.h"

#include <cstdio>
#include <cstdlib>

#include "sdk/analytics/AnalyticsSdk.h"

namespace quorvin::mox::analytics {

using sdk::analytics::AnalyticsSdk;
using sdk::analytics::ProgressionStatus;

std::string AnalyticsManager::LevelToString(int level) {
  char digits[16];
  // Widened first, because the magnitude of the lowest int does not fit in an int.
  long long magnitude = std::llabs(static_cast<long long>(level));
  // The sign is added apart so that it does not use up one of the four digits: -7 gives
  // "level_-0007", 7 gives "level_0007" and 12345 gives "level_12345".
  std::snprintf(digits, sizeof digits, "%04lld", magnitude);
  return std::string("level_") + (level < 0 ? "-" : "") + digits;
}

void AnalyticsManager::Initialize() { AnalyticsSdk::Initialize(); }

void AnalyticsManager::LogNormalLevelStart(int level) {
  AnalyticsSdk::AddProgressionEvent(ProgressionStatus::Start, NORMAL, LevelToString(level));
}
void AnalyticsManager::LogNormalLevelCompleted(int level) {
  AnalyticsSdk::AddProgressionEvent(ProgressionStatus::Complete, NORMAL, LevelToString(level));
}
void AnalyticsManager::LogNormalLevelFailed(int level) {
  AnalyticsSdk::AddProgressionEvent(ProgressionStatus::Fail, NORMAL, LevelToString(level));
}
void AnalyticsManager::LogBossLevelStart(int level) {
  AnalyticsSdk::AddProgressionEvent(ProgressionStatus::Start, BOSS, LevelToString(level));
}
void AnalyticsManager::LogBossLevelCompleted(int level) {
  AnalyticsSdk::AddProgressionEvent(ProgressionStatus::Complete, BOSS, LevelToString(level));
}
void AnalyticsManager::LogBossLevelFailed(int level) {
  AnalyticsSdk::AddProgressionEvent(ProgressionStatus::Fail, BOSS, LevelToString(level));
}

}  // namespace quorvin::mox::analytics
