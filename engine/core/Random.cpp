#include "engine/core/Random.h"

#include <cstdint>

namespace engine {

namespace {
Random::State g_State{{123456789u, 362436069u, 521288629u, 88675123u}};
}

void Random::InitState(int seed) {
  // Spread the seed over the four words with a 32-bit LCG so nearby seeds diverge at once.
  std::uint32_t s = static_cast<std::uint32_t>(seed);
  g_State.s[0] = s;
  for (int i = 1; i < 4; ++i) {
    s = 1812433253u * (s ^ (s >> 30)) + static_cast<std::uint32_t>(i);
    g_State.s[i] = s;
  }
  if ((g_State.s[0] | g_State.s[1] | g_State.s[2] | g_State.s[3]) == 0) g_State.s[0] = 1;
}

unsigned Random::NextBits() {
  std::uint32_t t = g_State.s[0] ^ (g_State.s[0] << 11);
  g_State.s[0] = g_State.s[1];
  g_State.s[1] = g_State.s[2];
  g_State.s[2] = g_State.s[3];
  g_State.s[3] = g_State.s[3] ^ (g_State.s[3] >> 19) ^ t ^ (t >> 8);
  return g_State.s[3];
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  // Multiply-shift maps 32 bits onto the span without a modulo bias worth speaking of.
  std::uint64_t r = (static_cast<std::uint64_t>(NextBits()) * span) >> 32;
  return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(r));
}

float Random::UnitFromBits(unsigned bits) {
  // 24 bits fit a float exactly, and dividing by 2^24 - 1 makes 1 reachable.
  return static_cast<float>(bits >> 8) / 16777215.0f;
}

float Random::RangeFromUnit(float min, float max, float unit) {
  if (unit >= 1.0f) return max;  // min + (max - min) * 1 can round past max
  return min + (max - min) * unit;
}

float Random::value() { return UnitFromBits(NextBits()); }

float Random::Range(float min, float max) { return RangeFromUnit(min, max, value()); }

Vec2 Random::insideUnitCircle() {
  // Rejection sampling keeps the distribution uniform over the disc.
  for (;;) {
    float x = value() * 2 - 1, y = value() * 2 - 1;
    if (x * x + y * y <= 1) return {x, y};
  }
}

Random::State Random::GetState() { return g_State; }
void Random::SetState(const State& state) { g_State = state; }

}  // namespace engine
