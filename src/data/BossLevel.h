#pragma once
// A star level: sub-levels played one after another on the conveyor.
#include <memory>
#include <vector>

#include "data/Level.h"

namespace quorvin::mox {

class BossLevel final {
 public:
  std::vector<std::shared_ptr<const data::Level>> Levels;
};

// Equal sub-levels, compared by value.
bool operator==(const BossLevel& a, const BossLevel& b);

}  // namespace quorvin::mox
