#pragma once
// Puts the game-wide random source in the state whose next draws read through value() as the given
// numbers (up to four, each rounded to the nearest the source can draw; an integer range takes the
// same fraction of its span), so a test can name a draw on either side of a threshold. The four words of xorshift128 decide its next four outputs one to one, so they can be
// solved for from the outputs wanted.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/Random.h"

namespace mox_test {

class FixedDraws final {
 public:
  static void Next(const std::vector<double>& units) {
    ASSERT_LE(units.size(), 4u);
    std::uint32_t o[4] = {0, 0, 0, 0};
    int n = 0;
    for (double u : units) o[n++] = static_cast<std::uint32_t>(std::lround(u * 16777215.0)) << 8;  // value() keeps 24 bits
    // output k = G(output k-1) ^ T(word k-1), and the fourth output goes back to the last word.
    engine::Random::State s;
    s.s[3] = InvertT(o[3] ^ G(o[2]));
    s.s[0] = InvertT(o[0] ^ G(s.s[3]));
    s.s[1] = InvertT(o[1] ^ G(o[0]));
    s.s[2] = InvertT(o[2] ^ G(o[1]));
    engine::Random::SetState(s);
  }

 private:
  static std::uint32_t G(std::uint32_t x) { return x ^ (x >> 19); }
  // T(x) = u ^ (u >> 8) with u = x ^ (x << 11).
  static std::uint32_t InvertT(std::uint32_t y) {
    std::uint32_t u = y ^ (y >> 8) ^ (y >> 16) ^ (y >> 24);
    return u ^ (u << 11) ^ (u << 22);
  }
};

}  // namespace mox_test
