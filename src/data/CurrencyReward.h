#pragma once

namespace quorvin::mox::data {

// One row of the chest room's coin table. A chest pays the last row whose Probability lies
// strictly below a uniform draw in [0, 1], so the rows go by ascending Probability.
struct CurrencyReward {
  float Probability = 0;  // a threshold on the draw, not a chance of its own
  int Value = 0;          // coins
  int Tier = 0;           // 0 to 2: the opened chest shows Tier + 1 piles of coins

  bool operator==(const CurrencyReward&) const = default;
};

}  // namespace quorvin::mox::data
