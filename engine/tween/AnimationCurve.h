#pragma once
// A curve authored as keyframes with tangents, evaluated as cubic Hermite segments. Used as a
// tween's easing (evaluated over normalized time 0..1) and directly by game code.
#include <initializer_list>
#include <vector>

namespace engine {

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;   // slope (value per unit of time) arriving at the key
  float outTangent = 0;  // slope leaving the key
};

class AnimationCurve final {
 public:
  AnimationCurve() = default;  // no keys: evaluates to 0
  // Keys are sorted by time; a key with a non-finite field is logged and dropped.
  AnimationCurve(std::initializer_list<Keyframe> keys);
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // A straight line from (t0, v0) to (t1, v1): both tangents are the line's slope.
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  // An S from (t0, v0) to (t1, v1): flat tangents at both ends.
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

  // Value at `time`; before the first key the first value, after the last key the last value.
  float Evaluate(float time) const;

  const std::vector<Keyframe>& keys() const { return m_Keys; }

 private:
  std::vector<Keyframe> m_Keys;
};

}  // namespace engine
