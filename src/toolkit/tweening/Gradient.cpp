/*
 * Evaluates a colour gradient from colour and alpha keys with independent times. The constructor
 * sorts both lists, which Blend relies on.
 */
#include "toolkit/tweening/Gradient.h"

#include <algorithm>

namespace nimbrel::tweening {

namespace {

// The two keys around `time` and how far between them it lies.
template <class Key, class Value, class Read>
Value Blend(const std::vector<Key>& keys, float time, Value fallback, Read read) {
  // Evaluate passes 1 as the fallback, so a gradient without keys is opaque white.
  if (keys.empty()) return fallback;
  if (time <= keys.front().time) return read(keys.front());
  if (time >= keys.back().time) return read(keys.back());
  // The first key strictly later than time. The returns above ensure that it exists and has a
  // predecessor, and that the divisor below is positive.
  auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
  auto prev = next - 1;
  // Keys at 0.2 and 0.6 with time 0.3 give 0.1 / 0.4 = 0.25.
  float t = (time - prev->time) / (next->time - prev->time);
  return engine::Lerp(read(*prev), read(*next), t);
}

}  // namespace

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys)
    : m_ColorKeys(std::move(colorKeys)), m_AlphaKeys(std::move(alphaKeys)) {
  // A stable sort keeps keys of equal time in the order given, which decides the colours on either
  // side of a hard step.
  std::stable_sort(m_ColorKeys.begin(), m_ColorKeys.end(), [](auto& a, auto& b) { return a.time < b.time; });
  std::stable_sort(m_AlphaKeys.begin(), m_AlphaKeys.end(), [](auto& a, auto& b) { return a.time < b.time; });
}

engine::Color Gradient::Evaluate(float time) const {
  auto channel = [&](float engine::Color::*c) {
    return Blend(m_ColorKeys, time, 1.0f, [c](const GradientColorKey& k) { return k.color.*c; });
  };
  float alpha = Blend(m_AlphaKeys, time, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; });
  return {channel(&engine::Color::r), channel(&engine::Color::g), channel(&engine::Color::b), alpha};
}

}  // namespace nimbrel::tweening
