#pragma once
// A handle to one playing sound: stays valid to ask about after the sound ended (it then reads as not playing).
#include <cstdint>

namespace engine {

struct Voice {
  int slot = -1;
  std::uint32_t serial = 0;
  bool IsValid() const { return slot >= 0; }
};

}  // namespace engine
