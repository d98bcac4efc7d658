/*
 * Tells cups from lids and gives each value its name as text.
 */
#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "data/EnumNames.h"

namespace quorvin::mox::data {

enum class SkinType : std::int32_t { Lid = 0, Cup = 1 };

template <>
struct EnumNames<SkinType> {
  // The array size is written by hand, so a new enumerator needs a row here and a larger count.
  static constexpr std::array<std::pair<SkinType, std::string_view>, 2> entries{{
      {SkinType::Lid, "Lid"},
      {SkinType::Cup, "Cup"},
  }};
};

}  // namespace quorvin::mox::data
