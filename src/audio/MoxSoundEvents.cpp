/*
 * Maps each sound event to its name through one switch over string literals, so a call allocates
 * nothing and the caller has nothing to free.
 */
#include "audio/MoxSoundEvents.h"

namespace quorvin::mox::audio {

// The result is never null: None gives the text "None", and a value without a case still gets a
// string.
const char* ToString(MoxSoundEvents event) {
  // With no default label, compilers that check enum switches can warn when a new event lacks its
  // case.
  switch (event) {
    case MoxSoundEvents::None: return "None";
    case MoxSoundEvents::CupFill: return "CupFill";
    case MoxSoundEvents::ButtonBubble: return "ButtonBubble";
    case MoxSoundEvents::WinMenu: return "WinMenu";
    case MoxSoundEvents::StarLevelWin: return "StarLevelWin";
    case MoxSoundEvents::CoinCollect: return "CoinCollect";
    case MoxSoundEvents::Trash: return "Trash";
    case MoxSoundEvents::ScanOK: return "ScanOK";
    case MoxSoundEvents::ScanKO: return "ScanKO";
    case MoxSoundEvents::CloseLid: return "CloseLid";
    case MoxSoundEvents::ButtonKO: return "ButtonKO";
    case MoxSoundEvents::Shake: return "Shake";
    case MoxSoundEvents::StarLevelIntro: return "StarLevelIntro";
    case MoxSoundEvents::BubblePop: return "BubblePop";
    case MoxSoundEvents::KeyCollect: return "KeyCollect";
    case MoxSoundEvents::SkinUnlocked: return "SkinUnlocked";
    case MoxSoundEvents::RouletteStep: return "RouletteStep";
    case MoxSoundEvents::RouletteUnlock: return "RouletteUnlock";
    case MoxSoundEvents::ChestRoomEnter: return "ChestRoomEnter";
    case MoxSoundEvents::ChestRoomOpen: return "ChestRoomOpen";
    case MoxSoundEvents::StarLevelReward: return "StarLevelReward";
    case MoxSoundEvents::RateOpen: return "RateOpen";
  }
  // Reached by a number cast to the enum, such as 22 or -1, which its fixed underlying type can
  // hold.
  return "Unknown";
}

}  // namespace quorvin::mox::audio
