#include <gtest/gtest.h>

#include "toolkit/tweening/Gradient.h"

namespace mox_test {
namespace {

using engine::Color;
using nimbrel::tweening::Gradient;

TEST(GradientTest, BlendsColourAndAlphaKeysSeparatelyAndHoldsTheEnds) {
  // Keys out of order on purpose: they are sorted.
  const Gradient gradient({{{0, 0, 1}, 1}, {{1, 0, 0}, 0.25f}, {{0, 1, 0}, 0.5f}}, {{0, 1}, {0.5f, 0}});
  struct Case {
    float time;
    Color expected;
  };
  const Case cases[] = {
      {-1, {1, 0, 0, 0.5f}},  // before the first keys
      {0.375f, {0.5f, 0.5f, 0, 0.3125f}},
      {0.75f, {0, 0.5f, 0.5f, 0.125f}},
      {2, {0, 0, 1, 0}},  // after the last keys
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.time);
    Color actual = gradient.Evaluate(c.time);
    EXPECT_NEAR(actual.r, c.expected.r, 1e-5f);
    EXPECT_NEAR(actual.g, c.expected.g, 1e-5f);
    EXPECT_NEAR(actual.b, c.expected.b, 1e-5f);
    EXPECT_NEAR(actual.a, c.expected.a, 1e-5f);
  }
  EXPECT_EQ(Gradient().Evaluate(0.5f), Color::White());
}

}  // namespace
}  // namespace mox_test
