/*
 * Counts the seconds between the player record's time and the device clock, up to a cap.
 */
#include "ui/LevelPlayTime.h"

#include <algorithm>
#include <chrono>

#include "data/DataManager.h"
#include "engine/platform/Device.h"

namespace quorvin::mox::ui {

int LevelPlayTime::ReportedSeconds() {
  const auto played = engine::Device::Now() - data::DataManager::PlayerData().dateTime;
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(played).count();
  // The cap comes before the cast to int: 400 s gives 300.
  return static_cast<int>(std::min<long long>(seconds, MAX_REPORTED_SECONDS));
}

}  // namespace quorvin::mox::ui
