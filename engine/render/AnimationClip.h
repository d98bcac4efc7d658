#pragma once
// A named clip of keyframes over a transform's local position, rotation (Euler degrees) and scale and
// a colour (through the object's Tintable), defined in code. Values between keys are interpolated
// linearly; a track with no keys leaves its property alone.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class AnimationWrap {
  Once,  // plays to the end, holds the last key and stops
  Loop,  // starts over at the end
};

template <class T>
struct ClipKey {
  float time = 0;  // seconds from the clip's start
  T value{};
};

struct AnimationClip {
  std::string name{};
  AnimationWrap wrap = AnimationWrap::Once;
  std::vector<ClipKey<Vec3>> localPosition{};
  std::vector<ClipKey<Vec3>> localEulerAngles{};
  std::vector<ClipKey<Vec3>> localScale{};
  std::vector<ClipKey<Color>> color{};

  // The time of the last key of any track, in seconds.
  float Length() const;
  // Keys in time order, none negative or non-finite, at least one key in all: what Animation accepts.
  bool IsValid() const;
};

}  // namespace engine
