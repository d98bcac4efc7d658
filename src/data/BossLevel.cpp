/*
 * Compares boss levels pairwise through their sub-level pointers, none of which may be null.
 */
#include "data/BossLevel.h"

#include <algorithm>

namespace quorvin::mox {

bool operator==(const BossLevel& a, const BossLevel& b) {
  return std::equal(a.Levels.begin(), a.Levels.end(), b.Levels.begin(), b.Levels.end(),
                    [](const auto& x, const auto& y) { return *x == *y; });
}

}  // namespace quorvin::mox
