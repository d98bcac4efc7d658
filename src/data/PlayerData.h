#pragma once
// The whole persistent state of a player. Every operation that changes it stores the record at once
// and announces the change through the class-wide events below.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/DateTime.h"
#include "data/SkinType.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace quorvin::mox::data {

class PlayerData final {
 public:
  static constexpr std::string_view DEFAULT_CUP = "Cup1";
  static constexpr std::string_view DEFAULT_LID = "Lid1";
  // Where a stored record that could not be read is kept, so that saving over it loses nothing.
  static constexpr std::string_view DAMAGED_RECORD_KEY = "mox_playersave_damaged";

  // The currency and key events carry the new total and, when the change has an origin on
  // screen, the world point its animation starts from.
  static inline engine::Event<const std::string&> OnSkinUnlocked;
  static inline engine::Event<const std::string&> OnSkinEquipped;
  static inline engine::Event<int, std::optional<engine::Vec3>> OnCurrencyGained;
  static inline engine::Event<int> OnCurrencySpent;
  static inline engine::Event<int, std::optional<engine::Vec3>> OnKeysChanged;
  static inline engine::Event<bool> OnSoundSettingsChanged;
  static inline engine::Event<bool> OnHapticsSettingsChanged;
  static inline engine::Event<bool> OnTiltSettingsChanged;

  // The stored record; nothing when none is stored or there is no preferences store. Throws
  // std::runtime_error when the stored text is not a readable record.
  static std::optional<PlayerData> TryLoad();
  // The same for the record in the preferences' backup file.
  static std::optional<PlayerData> TryLoadBackup();
  // After the stored record was refused: copies its text under DAMAGED_RECORD_KEY, stores inUse in
  // its place and flushes without rotating the backup, which may hold the record now in use.
  static void KeepDamagedRecord(const PlayerData& inUse);

  // Stores the record under "mox_playersave" and flushes the preferences.
  void Save() const;

  // 1-based level numbers as text, as the screens show them.
  std::string DisplayedLevel() const;
  std::string DisplayedBossLevel() const;

  void UnlockSkin(const std::string& skinName);
  // Throws std::out_of_range for a value that is neither Cup nor Lid.
  const std::string& GetEquippedSkin(SkinType skinType) const;
  // Neither checks ownership: callers equip owned skins only.
  void EquipCup(const std::string& cupName);
  void EquipLid(const std::string& lidName);
  void IncreaseSecretCupProgression();
  void UseSecretCupProgression();
  // Sets the balance to 99999.
  void GetCurrency();
  void GainCurrency(int currency, std::optional<engine::Vec3> position = std::nullopt);
  // False, and nothing changes, for a negative amount or more than the balance.
  bool SpendCurrency(int currency);
  bool HasEnoughCurrency(int currency) const;
  // One more key, up to the chest's count; a key beyond it is lost but still announced.
  void GainKey(std::optional<engine::Vec3> position);
  void SpendKeys();
  void GetKeys();
  void NextLevel();
  void NextBossLevel();
  void SetPendingBossLevel();
  void UsePendingBossLevel();
  void SetShopTutorialAsSeen();
  void ToggleSound();
  void ToggleHaptics();
  void ToggleTilt();

  bool operator==(const PlayerData&) const = default;

  // Stored fields, in the order of the stored document.
  std::vector<std::string> UnlockedSkins;  // owned skins, in unlock order
  std::string EquippedCup{DEFAULT_CUP};
  std::string EquippedLid{DEFAULT_LID};
  float SecretCupProgression = 0;  // 0 to 1 in steps of 0.1
  int Currency = 0;
  int Keys = 0;                    // 0 to 3
  int Level = 0;                   // 0-based current normal level
  int BossLevel = 0;               // 0-based current boss level
  bool PendingBossLevel = false;   // a boss level comes before the next normal level
  DateTime dateTime = MIN_DATE_TIME;  // when the current level was set up
  int addLevelNum = 1;             // step of NextLevel
  bool HasSeenShopTutorial = false;
  bool SoundEnabled = true;
  bool HapticsEnabled = true;
  bool TiltEnabled = true;
};

}  // namespace quorvin::mox::data
