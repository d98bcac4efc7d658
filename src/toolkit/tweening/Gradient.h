#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace nimbrel::tweening {

struct GradientColorKey {
  engine::Color color;  // its alpha is ignored: alpha has keys of its own
  float time = 0;       // 0..1
};

struct GradientAlphaKey {
  float alpha = 1;
  float time = 0;  // 0..1
};

// A colour ramp over 0..1, blended linearly between keys: colour and alpha have separate keys.
class Gradient final {
 public:
  Gradient() = default;  // plain opaque white
  // Keys are sorted by time; an empty list keeps white or alpha 1.
  Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);

  // The colour at `time`; before the first key the first key's value, after the last the last's.
  engine::Color Evaluate(float time) const;

 private:
  std::vector<GradientColorKey> m_ColorKeys;
  std::vector<GradientAlphaKey> m_AlphaKeys;
};

}  // namespace nimbrel::tweening
