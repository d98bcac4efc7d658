#include "engine/tween/detail/TweenTracks.h"

namespace engine::detail {

float PunchShake(float s, int vibrato, float elasticity) {
  if (!(s > 0) || s >= 1) return 0;
  // vibrato + 1 half-swings of equal length, each smaller than the one before; the swings to
  // the opposite side are scaled by the elasticity.
  int swings = vibrato + 1;
  float x = s * static_cast<float>(swings);
  int swing = static_cast<int>(x);
  float within = x - static_cast<float>(swing);
  float size = static_cast<float>(swings - swing) / static_cast<float>(swings);
  float side = swing % 2 == 0 ? 1.0f : -elasticity;
  return side * size * std::sin(Pi * within);
}

bool AcceptsRelative(const Track& track) {
  return std::holds_alternative<ToTrack<float>>(track) || std::holds_alternative<ToTrack<Vec2>>(track) ||
         std::holds_alternative<ToTrack<Vec3>>(track) || std::holds_alternative<ToTrack<Color>>(track);
}

void SetRelative(Track& track, bool relative) {
  std::visit(
      [relative](auto& t) {
        if constexpr (requires { t.relative; }) t.relative = relative;
      },
      track);
}

}  // namespace engine::detail
