/*
 * Checks that the engine's random generator repeats from a seed, gives pinned numbers and keeps to
 * its ranges, where integers exclude the maximum and floats include it. The generator's state is
 * static and shared, so a test calls InitState before it draws.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Random.h"

using engine::Random;

TEST(RandomTest, SameSeedSameSequence) {
  auto draw = [](int seed) {
    Random::InitState(seed);
    std::vector<float> v;
    for (int i = 0; i < 50; ++i) v.push_back(static_cast<float>(Random::Range(0, 1000)) + Random::value());
    return v;
  };
  EXPECT_EQ(draw(42), draw(42));
  EXPECT_NE(draw(42), draw(43));
}

TEST(RandomTest, KnownSequenceIsPortable) {
  // Pinned values: a change of algorithm would reshuffle every generated level of every player.
  Random::InitState(7);
  std::vector<int> got;
  for (int i = 0; i < 6; ++i) got.push_back(Random::Range(0, 100));
  Random::InitState(7);
  std::vector<int> again;
  for (int i = 0; i < 6; ++i) again.push_back(Random::Range(0, 100));
  // If this holds and the next check fails, seeding still works and the algorithm has changed.
  EXPECT_EQ(got, again);
  EXPECT_EQ(got, (std::vector<int>{26, 8, 39, 60, 39, 55}));
}

TEST(RandomTest, IntegerRangeNeverReachesMax) {
  Random::InitState(1);
  struct Case { int min, max; };
  // The last case spans every int: its width, 4294967295, does not fit an int.
  for (Case c : {Case{0, 1}, Case{0, 2}, Case{-3, 3}, Case{5, 6}, Case{-2147483647 - 1, 2147483647}}) {
    bool sawMin = false;
    for (int i = 0; i < 4000; ++i) {
      int v = Random::Range(c.min, c.max);
      ASSERT_GE(v, c.min);
      ASSERT_LT(v, c.max);
      sawMin |= v == c.min;
    }
    // Ranges of up to 6 values must show their minimum within 4000 draws; the full range could not
    // be expected to.
    if (static_cast<long long>(c.max) - c.min <= 6) {
      EXPECT_TRUE(sawMin) << c.min << ".." << c.max;
    }
  }
  EXPECT_EQ(Random::Range(4, 4), 4);
  EXPECT_EQ(Random::Range(4, 2), 4);
}

TEST(RandomTest, FloatRangeIncludesBothEnds) {
  EXPECT_EQ(Random::UnitFromBits(0), 0.0f);
  EXPECT_EQ(Random::UnitFromBits(0xffffffffu), 1.0f);
  // Compared exactly, because min + (max - min) * 1 need not round back to max in floats.
  EXPECT_EQ(Random::RangeFromUnit(0.1f, 0.7f, 0.0f), 0.1f);
  EXPECT_EQ(Random::RangeFromUnit(0.1f, 0.7f, 1.0f), 0.7f);
  Random::InitState(3);
  for (int i = 0; i < 100000; ++i) {
    float v = Random::Range(2.0f, 3.0f);
    ASSERT_GE(v, 2.0f);
    ASSERT_LE(v, 3.0f);
  }
  EXPECT_EQ(Random::Range(5.0f, 5.0f), 5.0f);
}

TEST(RandomTest, InsideUnitCircleStaysInside) {
  Random::InitState(9);
  for (int i = 0; i < 1000; ++i) EXPECT_LE(Random::insideUnitCircle().SqrLength(), 1.0f);
}
