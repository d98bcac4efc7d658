#pragma once
// The player record in use: the stored one once loaded, else the authored initial record. The
// record saves itself on every change and raises PlayerData's class-wide events; the store loads
// it at start and saves it when the application is paused or loses focus.
#include <utility>

#include "data/PlayerData.h"

namespace quorvin::mox::data {

class PlayerRecordStore final {
 public:
  explicit PlayerRecordStore(PlayerData initialRecord) : m_PlayerData(std::move(initialRecord)) {}

  PlayerData& Record() { return m_PlayerData; }
  const PlayerData& Record() const { return m_PlayerData; }

  // The stored record replaces the initial one. A stored record that cannot be read is kept aside
  // under PlayerData::DAMAGED_RECORD_KEY and the backup's record, or else the initial one, is used.
  void Load();
  // Stores the record and flushes the preferences.
  void Save() const { m_PlayerData.Save(); }

 private:
  PlayerData m_PlayerData;
};

}  // namespace quorvin::mox::data
