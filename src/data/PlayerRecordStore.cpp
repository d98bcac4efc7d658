/*
 * Picks the record the game starts from: the stored one, else the backup's if the stored text is
 * unreadable, else the initial record passed to the constructor.
 */
#include "data/PlayerRecordStore.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace quorvin::mox::data {

void PlayerRecordStore::Load() {
  std::string problem;
  try {
    // With nothing stored, the initial record stays and the backup is not consulted.
    if (std::optional<PlayerData> stored = PlayerData::TryLoad()) m_PlayerData = std::move(*stored);
    return;
  } catch (const std::runtime_error& e) {
    problem = e.what();
  }
  std::string source = "the initial record", backupProblem;
  try {
    if (std::optional<PlayerData> backup = PlayerData::TryLoadBackup()) {
      // Reached only after the backup was read in full, so a failed read leaves the initial record
      // untouched.
      m_PlayerData = std::move(*backup);
      source = "the backup's record";
    }
  } catch (const std::runtime_error& e) {
    backupProblem = e.what();
  }
  // Saving over a record we cannot read would lose the player's progress for good: keep its text.
  PlayerData::KeepDamagedRecord(m_PlayerData);
  engine::Log::Error(problem + "; its text is kept under " + std::string(PlayerData::DAMAGED_RECORD_KEY) +
                     " and the game starts from " + source);
  if (!backupProblem.empty()) engine::Log::Error("[DataManager] The backup's record is unusable too: " + backupProblem);
}

}  // namespace quorvin::mox::data
