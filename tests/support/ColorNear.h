#pragma once
#include <cmath>

#include "engine/core/Math.h"

namespace mox_test {

// Red, green and blue each within `tolerance` (0..1); alpha is not compared, since a saved frame is
// opaque.
inline bool ColorNear(engine::Color a, engine::Color b, float tolerance) {
  return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance && std::fabs(a.b - b.b) <= tolerance;
}

}  // namespace mox_test
