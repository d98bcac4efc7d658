#include "engine/platform/Tilt.h"

#include <cmath>

namespace engine {

namespace {
constexpr Vec3 Down{0, -1, 0};
}

bool Tilt::IsSupported() { return s_Sensor || s_Keyboard || s_Injected; }

void Tilt::SetEnabled(bool enabled) { s_Enabled = enabled; }

Vec3 Tilt::Gravity() {
  return s_Enabled && IsSupported() ? Reading() : Down;
}

void Tilt::SetAcceleration(Vec3 a) {
  // The sensor reports the push that holds the device up, opposite to gravity.
  Vec3 g = (-a).Normalized();
  if (g.Length() > 0) s_Gravity = g;
}

void Tilt::SetKeys(bool left, bool right) {
  float x = (right ? KeyLean : 0) - (left ? KeyLean : 0);
  s_Gravity = {x, -std::sqrt(1 - x * x), 0};
}

void Tilt::Inject(Vec3 gravity) {
  Vec3 g = gravity.Normalized();
  s_Injected = g.Length() > 0;
  s_Injection = s_Injected ? g : Down;
}

}  // namespace engine
