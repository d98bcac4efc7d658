/*
 * Turns a curve name and a normalized time into progress with closed-form formulas; nothing is
 * stored between calls. Evaluate settles both ends first, so the formulas in its switch run only
 * for t strictly between 0 and 1. The polynomial and bounce curves go through shared helpers, and
 * the others are written out in their case. An Out curve is its In curve turned around, 1 - In(1 -
 * t), and the InOut curves switch formula at t = 0.5.
 */
#include "engine/tween/Easing.h"

#include <cmath>

#include "engine/core/Math.h"

namespace engine {

namespace {

// With this value InBack dips to about -0.1 near t = 0.42, and OutBack mirrors it with a peak of
// about 1.1.
constexpr float BackOvershoot = 1.70158f;
constexpr float BackInOutOvershoot = BackOvershoot * 1.525f;
constexpr float ElasticPeriod = 2 * Pi / 3;
constexpr float ElasticInOutPeriod = 2 * Pi / 4.5f;

float Pow(float x, int n) {
  float r = 1;
  for (int i = 0; i < n; ++i) r *= x;
  return r;
}

// Polynomial curves of degree n share one shape.
float InPoly(float t, int n) { return Pow(t, n); }
float OutPoly(float t, int n) { return 1 - Pow(1 - t, n); }
float InOutPoly(float t, int n) {
  return t < 0.5f ? Pow(2, n - 1) * Pow(t, n) : 1 - Pow(-2 * t + 2, n) / 2;
}

// Four parabolas joined at height 1. Since n equals d * d, the first reaches 1 at t = 1/d; there
// the second gives n * (0.5/d)^2 + 0.75 = 0.25 + 0.75 = 1, so the curve has no jump.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
  if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

}  // namespace

float Easing::Evaluate(Ease ease, float t) {
  // The ends are exact for every curve, so a finished tween lands on its end value.
  if (!(t > 0)) return 0;
  // NaN does not get this far: the negated comparison above already returned 0 for it.
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * Pi / 2);
    case Ease::OutSine: return std::sin(t * Pi / 2);
    case Ease::InOutSine: return -(std::cos(Pi * t) - 1) / 2;
    case Ease::InQuad: return InPoly(t, 2);
    case Ease::OutQuad: return OutPoly(t, 2);
    case Ease::InOutQuad: return InOutPoly(t, 2);
    case Ease::InCubic: return InPoly(t, 3);
    case Ease::OutCubic: return OutPoly(t, 3);
    case Ease::InOutCubic: return InOutPoly(t, 3);
    case Ease::InQuart: return InPoly(t, 4);
    case Ease::OutQuart: return OutPoly(t, 4);
    case Ease::InOutQuart: return InOutPoly(t, 4);
    case Ease::InQuint: return InPoly(t, 5);
    case Ease::OutQuint: return OutPoly(t, 5);
    case Ease::InOutQuint: return InOutPoly(t, 5);
    case Ease::InExpo: return std::exp2(10 * t - 10);
    case Ease::OutExpo: return 1 - std::exp2(-10 * t);
    case Ease::InOutExpo: return t < 0.5f ? std::exp2(20 * t - 10) / 2 : (2 - std::exp2(-20 * t + 10)) / 2;
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
      return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - Pow(-2 * t + 2, 2)) + 1) / 2;
    case Ease::InBack: return (BackOvershoot + 1) * t * t * t - BackOvershoot * t * t;
    case Ease::OutBack: return 1 + (BackOvershoot + 1) * Pow(t - 1, 3) + BackOvershoot * Pow(t - 1, 2);
    case Ease::InOutBack: {
      constexpr float c = BackInOutOvershoot;
      return t < 0.5f ? Pow(2 * t, 2) * ((c + 1) * 2 * t - c) / 2
                      : (Pow(2 * t - 2, 2) * ((c + 1) * (2 * t - 2) + c) + 2) / 2;
    }
    case Ease::InElastic: return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * ElasticPeriod);
    case Ease::OutElastic: return std::exp2(-10 * t) * std::sin((10 * t - 0.75f) * ElasticPeriod) + 1;
    case Ease::InOutElastic:
      return t < 0.5f ? -(std::exp2(20 * t - 10) * std::sin((20 * t - 11.125f) * ElasticInOutPeriod)) / 2
                      : std::exp2(-20 * t + 10) * std::sin((20 * t - 11.125f) * ElasticInOutPeriod) / 2 + 1;
    case Ease::InBounce: return 1 - OutBounce(1 - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
  }
  // Reached only by a value outside the enumerators, which then plays as linear.
  return t;
}

}  // namespace engine
