/*
 * Length takes the latest of the tracks' last keys, which is right for clips that pass IsValid,
 * since that requires time order.
 */
#include "engine/render/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

template <class T>
float LastTime(const std::vector<ClipKey<T>>& keys) {
  return keys.empty() ? 0 : keys.back().time;
}

template <class T>
bool Ordered(const std::vector<ClipKey<T>>& keys) {
  for (std::size_t i = 0; i < keys.size(); ++i) {
    // NaN needs its own test, because comparisons with it are false and would let it through.
    if (!std::isfinite(keys[i].time) || keys[i].time < 0) return false;
    // Equal times are allowed; a step back is not.
    if (i > 0 && keys[i].time < keys[i - 1].time) return false;
  }
  return true;
}

}  // namespace

float AnimationClip::Length() const {
  return std::max({LastTime(localPosition), LastTime(localEulerAngles), LastTime(localScale), LastTime(color)});
}

bool AnimationClip::IsValid() const {
  bool any = !localPosition.empty() || !localEulerAngles.empty() || !localScale.empty() || !color.empty();
  // An empty track passes Ordered, so a clip with no keys is refused by the first term.
  return any && Ordered(localPosition) && Ordered(localEulerAngles) && Ordered(localScale) && Ordered(color);
}

}  // namespace engine
