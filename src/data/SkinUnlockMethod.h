#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "data/EnumNames.h"

namespace quorvin::mox::data {

// How a skin is obtained.
enum class SkinUnlockMethod : std::int32_t {
  RouletteCheap = 0,      // shop roulette for coins
  RouletteExpensive = 1,  // shop roulette for more coins
  RouletteRewarded = 2,   // shop roulette for a watched rewarded ad
  StarLevels = 3,         // star-level reward progression
  ChestRoom = 4,          // chest room prize
  MysteryBox = 5,         // mystery cup
  MysteryBoxPlus = 6,     // mystery cup
  Unused = 7,             // never offered
};

template <>
struct EnumNames<SkinUnlockMethod> {
  static constexpr std::array<std::pair<SkinUnlockMethod, std::string_view>, 8> entries{{
      {SkinUnlockMethod::RouletteCheap, "RouletteCheap"},
      {SkinUnlockMethod::RouletteExpensive, "RouletteExpensive"},
      {SkinUnlockMethod::RouletteRewarded, "RouletteRewarded"},
      {SkinUnlockMethod::StarLevels, "StarLevels"},
      {SkinUnlockMethod::ChestRoom, "ChestRoom"},
      {SkinUnlockMethod::MysteryBox, "MysteryBox"},
      {SkinUnlockMethod::MysteryBoxPlus, "MysteryBoxPlus"},
      {SkinUnlockMethod::Unused, "Unused"},
  }};
};

}  // namespace quorvin::mox::data
