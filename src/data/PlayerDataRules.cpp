/*
 * Decides whether a record's numbers are usable and advances level numbers without leaving the
 * allowed range. PlayerDataXml::Read runs FirstProblem on what it has read, and PlayerData's level
 * methods go through AdvanceLevel, so both hold to the same MAX_LEVEL.
 */
#include "data/PlayerDataRules.h"

#include <cmath>

#include "data/DataManager.h"

namespace quorvin::mox::data {

namespace {

// A progression stored between the increment that reaches 1 and the win screen's reset is just above 1.
constexpr float MAX_SECRET_CUP_PROGRESSION = 1.0f + DataManager::SECRET_CUP_LEVEL_PROGRESSION_INCREMENT + 1e-4f;

std::optional<PlayerDataRules::Problem> Range(const char* field, int value, int min, int max) {
  if (value >= min && value <= max) return std::nullopt;
  return PlayerDataRules::Problem{field, std::to_string(value) + " is out of range: must be " + std::to_string(min) + " to " +
                                             std::to_string(max)};
}

}  // namespace

std::optional<PlayerDataRules::Problem> PlayerDataRules::FirstProblem(const PlayerData& record) {
  const float progression = record.SecretCupProgression;
  // The isfinite test is needed for NaN, which compares false with both bounds and would otherwise
  // pass.
  if (!std::isfinite(progression) || progression < 0 || progression > MAX_SECRET_CUP_PROGRESSION)
    return Problem{"SecretCupProgression", std::to_string(progression) + " is out of range: must be 0 to 1"};
  constexpr int MAX_INT = std::numeric_limits<int>::max();
  // The list is built in full before the loop starts, so its order alone decides which problem is
  // reported.
  for (auto problem : {Range("Currency", record.Currency, 0, MAX_INT), Range("Keys", record.Keys, 0, DataManager::CHEST_KEY_COUNT),
                       Range("Level", record.Level, 0, MAX_LEVEL), Range("BossLevel", record.BossLevel, 0, MAX_LEVEL),
                       Range("addLevelNum", record.addLevelNum, 1, MAX_LEVEL)})
    if (problem) return problem;
  return std::nullopt;
}

int PlayerDataRules::AdvanceLevel(int level, int step) {
  if (step <= 0) return level;
  // Subtracts rather than adds so that the test cannot overflow: at MAX_LEVEL - 1 with step 3 the
  // level is above MAX_LEVEL - 3 and becomes MAX_LEVEL.
  return level > MAX_LEVEL - step ? MAX_LEVEL : level + step;
}

}  // namespace quorvin::mox::data
