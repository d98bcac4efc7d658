/*
 * Keeps keyframes sorted by time and interpolates between neighbours with cubic Hermite segments,
 * holding the end values outside their range.
 */
#include "engine/tween/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : AnimationCurve(std::vector<Keyframe>(keys)) {}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : m_Keys(std::move(keys)) {
  auto bad = [](const Keyframe& k) {
    return !std::isfinite(k.time) || !std::isfinite(k.value) || !std::isfinite(k.inTangent) ||
           !std::isfinite(k.outTangent);
  };
  // NaN times would break the ordering that the sort and the search in Evaluate rely on.
  if (std::erase_if(m_Keys, bad) > 0) Log::Error("[AnimationCurve] dropped keyframes with non-finite fields");
  std::stable_sort(m_Keys.begin(), m_Keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  // Keys at the same time get a flat slope instead of a division by zero.
  float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
  return AnimationCurve{{t0, v0, slope, slope}, {t1, v1, slope, slope}};
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  return AnimationCurve{{t0, v0, 0, 0}, {t1, v1, 0, 0}};
}

float AnimationCurve::Evaluate(float time) const {
  if (m_Keys.empty()) return 0;
  // Written as a negation so that a NaN time also gives the first value.
  if (!(time > m_Keys.front().time)) return m_Keys.front().value;
  if (time >= m_Keys.back().time) return m_Keys.back().value;
  // Finds the first key strictly later than time, so the span is above zero even with duplicate
  // times.
  auto next = std::upper_bound(m_Keys.begin(), m_Keys.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& a = *(next - 1);
  const Keyframe& b = *next;
  float span = b.time - a.time;
  float s = (time - a.time) / span;
  float s2 = s * s, s3 = s2 * s;
  // Cubic Hermite basis; tangents are slopes per unit time, so they scale with the segment's span.
  float h00 = 2 * s3 - 3 * s2 + 1;
  float h10 = s3 - 2 * s2 + s;
  float h01 = -2 * s3 + 3 * s2;
  float h11 = s3 - s2;
  // EaseInOut(0, 0, 2, 10) at 0.5 has s = 0.25 and h01 = 0.15625, giving 1.5625.
  return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace engine
