#pragma once
// The game-wide seeded random source (xorshift128). Same seed, same sequence, on every platform.
#include "engine/core/Math.h"

namespace engine {

class Random final {
 public:
  static void InitState(int seed);
  // Integer in [min, max); returns min when max <= min.
  static int Range(int min, int max);
  // Float in [min, max], both ends reachable.
  static float Range(float min, float max);
  // Float in [0, 1].
  static float value();
  // Point inside the unit disc.
  static Vec2 insideUnitCircle();

  // The raw state, so a caller can draw on the side without disturbing the shared sequence.
  struct State {
    unsigned s[4];
  };
  static State GetState();
  static void SetState(const State& state);

  // The hand-written mappings from raw bits, exposed so their ends can be checked exactly.
  static float UnitFromBits(unsigned bits);                     // 0 -> 0, 0xffffffff -> 1
  static float RangeFromUnit(float min, float max, float unit);  // unit 1 -> exactly max

 private:
  static unsigned NextBits();
};

}  // namespace engine
