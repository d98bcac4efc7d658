#pragma once
#include <cstdint>

namespace quorvin::mox::audio {

// The game's sound events. A value is the index of its entry in the sound table, so the table
// (content/sounds.json) lists them in exactly this order.
enum class MoxSoundEvents : std::int32_t {
  None = 0,
  CupFill = 1,
  ButtonBubble = 2,
  WinMenu = 3,
  StarLevelWin = 4,
  CoinCollect = 5,
  Trash = 6,
  ScanOK = 7,
  ScanKO = 8,
  CloseLid = 9,
  ButtonKO = 10,
  Shake = 11,
  StarLevelIntro = 12,
  BubblePop = 13,
  KeyCollect = 14,
  SkinUnlocked = 15,
  RouletteStep = 16,
  RouletteUnlock = 17,
  ChestRoomEnter = 18,
  ChestRoomOpen = 19,
  StarLevelReward = 20,
  RateOpen = 21,
};

// The number of events, None included: the sound table's length.
inline constexpr int MOX_SOUND_EVENT_COUNT = 22;

// The event's name as written above; "Unknown" for a value outside the enumeration.
const char* ToString(MoxSoundEvents event);

}  // namespace quorvin::mox::audio
