/*
 * Checks curves made of keys that hold a time, a value and two tangents. Evaluate finds the
 * segment around a time and blends its two keys by a cubic Hermite formula; outside the keys it
 * holds the nearest end's value. The tests cover the shape between keys, the scaling of tangents
 * on long segments, and the cleaning of the keys on construction.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/tween/AnimationCurve.h"

using namespace engine;

TEST(AnimationCurveTest, FlatTangentsGiveAnSAndLinearTangentsAStraightLine) {
  // At 0.25 the flat curve gives 3 * 0.0625 - 2 * 0.015625 = 0.15625. With both tangents equal to
  // the slope of 1 the cubic terms cancel and the result is the time itself.
  AnimationCurve flat{{0, 0, 0, 0}, {1, 1, 0, 0}};
  AnimationCurve linear{{0, 0, 1, 1}, {1, 1, 1, 1}};
  struct Case {
    float t, flat, linear;
  };
  // Flat tangents make the Hermite segment 3t^2 - 2t^3.
  for (Case c : {Case{0, 0, 0}, Case{0.25f, 0.15625f, 0.25f}, Case{0.5f, 0.5f, 0.5f}, Case{0.75f, 0.84375f, 0.75f},
                 Case{1, 1, 1}}) {
    EXPECT_NEAR(flat.Evaluate(c.t), c.flat, 1e-6f) << c.t;
    EXPECT_NEAR(linear.Evaluate(c.t), c.linear, 1e-6f) << c.t;
  }
  EXPECT_NEAR(AnimationCurve::EaseInOut(0, 0, 1, 1).Evaluate(0.25f), 0.15625f, 1e-6f);
}

TEST(AnimationCurveTest, TangentsAreSlopesPerUnitOfTimeOnLongSegments) {
  // A straight line over a span of 2 s: a tangent not scaled by the span would bend it.
  AnimationCurve line = AnimationCurve::Linear(1, 10, 3, 20);
  // The slope is 5 per second, so half a second past 10 is 12.5; with tangents not scaled by the
  // span it would be about 12.03. The midpoint below can't show that, because equal tangents
  // cancel out there.
  EXPECT_NEAR(line.Evaluate(1.5f), 12.5f, 1e-5f);
  EXPECT_NEAR(line.Evaluate(2), 15, 1e-5f);
}

TEST(AnimationCurveTest, PassesEveryKeyAndHoldsTheEndsOutsideItsRange) {
  // Given out of order: keys are sorted by time.
  AnimationCurve pulse{{1, 0, 0, 0}, {0, 0, 0, 0}, {0.5f, 1, 0, 0}};
  EXPECT_EQ(pulse.Evaluate(0.5f), 1);
  EXPECT_NEAR(pulse.Evaluate(0.25f), 0.5f, 1e-6f);
  EXPECT_NEAR(pulse.Evaluate(0.75f), 0.5f, 1e-6f);
  EXPECT_EQ(pulse.Evaluate(-3), 0);
  EXPECT_EQ(pulse.Evaluate(7), 0);
  // The pulse ends at 0 on both sides, so a curve with different ends is needed to tell which end
  // is held.
  AnimationCurve rising = AnimationCurve::Linear(0, 2, 1, 4);
  EXPECT_EQ(rising.Evaluate(-1), 2);
  EXPECT_EQ(rising.Evaluate(2), 4);
  // A curve without keys has no value to hold and gives 0.
  EXPECT_EQ(AnimationCurve{}.Evaluate(0.5f), 0);
  AnimationCurve single{{0.3f, 7, 0, 0}};
  EXPECT_EQ(single.Evaluate(0.9f), 7);
}

TEST(AnimationCurveTest, KeysWithNonFiniteFieldsAreDroppedWithAnError) {
  Log::SetEchoToStderr(false);
  int errors = 0;
  // Subscribed before the curve is built, because the error is logged during construction.
  Subscription s = Log::MessageReceived().Subscribe([&](const LogMessage& m) { errors += m.type == LogType::Error; });
  AnimationCurve curve{{0, 0, 1, 1}, {0.5f, std::numeric_limits<float>::quiet_NaN(), 0, 0}, {1, 1, 1, 1}};
  Log::SetEchoToStderr(true);
  EXPECT_EQ(errors, 1);
  ASSERT_EQ(curve.keys().size(), 2u);
  // The two keys left form a straight line; a NaN kept in the middle would spread into this
  // result.
  EXPECT_NEAR(curve.Evaluate(0.5f), 0.5f, 1e-6f);
}
