/*
 * Each change to the player record follows one pattern here: a method edits the fields in memory,
 * raises the matching class-wide event if it has one, and calls Save, which writes the whole
 * record as XML text under a single preferences key. Skin changes are saved before their event is
 * raised, while currency, key and settings changes raise first, so those listeners run before the
 * new value is stored. Loading is the reverse path, from text through PlayerDataXml::Read, which
 * also checks the ranges.
 */
#include "data/PlayerData.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "data/DataManager.h"
#include "data/PlayerDataRules.h"
#include "data/PlayerDataXml.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"

namespace quorvin::mox::data {

namespace {
const std::string STORAGE_KEY = "mox_playersave";
constexpr int CHEAT_CURRENCY = 99999;
}  // namespace

std::optional<PlayerData> PlayerData::TryLoad() {
  engine::Prefs* prefs = engine::Prefs::Current();
  // Nothing stored is an ordinary first start and gives nullopt, while stored text that cannot be
  // read throws out of Read. PlayerRecordStore::Load relies on this difference to decide whether
  // to turn to the backup.
  if (!prefs || !prefs->HasKey(STORAGE_KEY)) return std::nullopt;
  return PlayerDataXml::Read(prefs->GetString(STORAGE_KEY));
}

std::optional<PlayerData> PlayerData::TryLoadBackup() {
  engine::Prefs* prefs = engine::Prefs::Current();
  std::optional<std::string> text = prefs ? prefs->GetBackupString(STORAGE_KEY) : std::nullopt;
  if (!text) return std::nullopt;
  return PlayerDataXml::Read(*text);
}

void PlayerData::KeepDamagedRecord(const PlayerData& inUse) {
  engine::Prefs* prefs = engine::Prefs::Current();
  if (!prefs) return;
  // The copy has to come before the next line, which overwrites the text under STORAGE_KEY;
  // swapped, the damaged text would be gone and inUse copied in its place.
  prefs->SetString(std::string(DAMAGED_RECORD_KEY), prefs->GetString(STORAGE_KEY));
  prefs->SetString(STORAGE_KEY, PlayerDataXml::Write(inUse));
  prefs->KeepBackup();
  prefs->Flush();
}

void PlayerData::Save() const {
  engine::Prefs* prefs = engine::Prefs::Current();
  if (!prefs) {
    // The change that led here stays in memory; the caller gets no sign of the failure beyond this
    // log line.
    engine::Log::Error("[PlayerData] No preferences store: the record is not saved");
    return;
  }
  prefs->SetString(STORAGE_KEY, PlayerDataXml::Write(*this));
  // The durable write (fsyncs) would cost the frame milliseconds on a phone's storage.
  prefs->FlushInBackground();
}

std::string PlayerData::DisplayedLevel() const { return std::to_string(Level + 1); }
std::string PlayerData::DisplayedBossLevel() const { return std::to_string(BossLevel + 1); }

void PlayerData::UnlockSkin(const std::string& skinName) {
  // Keeps the list free of duplicates: a second unlock of the same name neither saves nor raises
  // the event.
  if (std::find(UnlockedSkins.begin(), UnlockedSkins.end(), skinName) != UnlockedSkins.end()) {
    engine::Log::Warning("[PlayerData] Trying to unlock already unlocked skin " + skinName);
    return;
  }
  UnlockedSkins.push_back(skinName);
  Save();
  OnSkinUnlocked.Raise(skinName);
}

const std::string& PlayerData::GetEquippedSkin(SkinType skinType) const {
  switch (skinType) {
    case SkinType::Cup: return EquippedCup;
    case SkinType::Lid: return EquippedLid;
  }
  // Both enumerators return above, so only a number cast to SkinType gets this far.
  throw std::out_of_range("skinType");
}

void PlayerData::EquipCup(const std::string& cupName) {
  EquippedCup = cupName;
  Save();
  OnSkinEquipped.Raise(cupName);
}

void PlayerData::EquipLid(const std::string& lidName) {
  EquippedLid = lidName;
  Save();
  OnSkinEquipped.Raise(lidName);
}

void PlayerData::IncreaseSecretCupProgression() {
  // Not capped: the win screen resets it once it reaches 1.
  SecretCupProgression += DataManager::SECRET_CUP_LEVEL_PROGRESSION_INCREMENT;
  Save();
}

void PlayerData::UseSecretCupProgression() {
  SecretCupProgression = 0;
  Save();
}

void PlayerData::GetCurrency() {
  Currency = CHEAT_CURRENCY;
  // Passes the world origin as a real position, so listeners receive a point here, whereas
  // GainCurrency passes nullopt by default.
  OnCurrencyGained.Raise(Currency, engine::Vec3{0, 0, 0});
  Save();
}

void PlayerData::GainCurrency(int currency, std::optional<engine::Vec3> position) {
  if (currency < 0) {
    engine::Log::Warning("[PlayerData] Trying to gain negative amount of currency. Skipping");
    return;
  }
  // Caps the balance instead of overflowing, which is undefined for int. The test subtracts so
  // that it cannot overflow itself: with a balance of 2147483600 and a gain of 100, 100 > 47 holds
  // and the balance becomes 2147483647.
  Currency = currency > std::numeric_limits<int>::max() - Currency ? std::numeric_limits<int>::max() : Currency + currency;
  OnCurrencyGained.Raise(Currency, position);
  Save();
}

bool PlayerData::SpendCurrency(int currency) {
  // A negative amount would pass the balance check below and then raise the balance when
  // subtracted.
  if (currency < 0) {
    engine::Log::Warning("[PlayerData] Trying to spend negative amount of currency. Skipping");
    return false;
  }
  if (Currency < currency) {
    engine::Log::Warning("[PlayerData] Trying to spend more currency than player has. Skipping");
    return false;
  }
  // Cannot go below 0 after the two checks. An amount of 0 passes them too, so it still raises the
  // event, saves and returns true.
  Currency -= currency;
  OnCurrencySpent.Raise(Currency);
  Save();
  return true;
}

bool PlayerData::HasEnoughCurrency(int currency) const { return Currency >= currency; }

void PlayerData::GainKey(std::optional<engine::Vec3> position) {
  Keys = std::min(Keys + 1, DataManager::CHEST_KEY_COUNT);
  OnKeysChanged.Raise(Keys, position);
  Save();
}

void PlayerData::SpendKeys() {
  Keys = 0;
  OnKeysChanged.Raise(Keys, std::nullopt);
  Save();
}

void PlayerData::GetKeys() {
  Keys = DataManager::CHEST_KEY_COUNT;
  OnKeysChanged.Raise(Keys, std::nullopt);
  Save();
}

void PlayerData::NextLevel() {
  // The step is itself a stored field, so a record with addLevelNum 2 goes from level 4 to 6. Boss
  // levels below move by one.
  Level = PlayerDataRules::AdvanceLevel(Level, addLevelNum);
  Save();
}

void PlayerData::NextBossLevel() {
  BossLevel = PlayerDataRules::AdvanceLevel(BossLevel, 1);
  Save();
}

void PlayerData::SetPendingBossLevel() {
  PendingBossLevel = true;
  Save();
}

void PlayerData::UsePendingBossLevel() {
  PendingBossLevel = false;
  Save();
}

void PlayerData::SetShopTutorialAsSeen() {
  // Skips a needless write when the flag is already set.
  if (HasSeenShopTutorial) return;
  HasSeenShopTutorial = true;
  Save();
}

void PlayerData::ToggleSound() {
  SoundEnabled = !SoundEnabled;
  OnSoundSettingsChanged.Raise(SoundEnabled);
  Save();
}

void PlayerData::ToggleHaptics() {
  HapticsEnabled = !HapticsEnabled;
  OnHapticsSettingsChanged.Raise(HapticsEnabled);
  Save();
}

void PlayerData::ToggleTilt() {
  TiltEnabled = !TiltEnabled;
  OnTiltSettingsChanged.Raise(TiltEnabled);
  Save();
}

}  // namespace quorvin::mox::data
