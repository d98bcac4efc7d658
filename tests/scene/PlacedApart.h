#pragma once
// For screens whose buttons do not all stand in the canvas's own safe area (a page that slides in,
// a page roll, the publisher's canvas): the pieces measured by the caller, each inside `area` and
// no two on top of each other.
#include <string>
#include <vector>

#include "scene/LayoutRules.h"

namespace mox_test {

inline void ExpectPlacedApart(const std::vector<Placed_>& placed, const Rect& area, const std::string& context) {
  ASSERT_FALSE(placed.empty()) << context;
  for (std::size_t i = 0; i < placed.size(); ++i) {
    EXPECT_TRUE(Inside(placed[i].rect, area))
        << context << ": " << placed[i].name << " at " << Describe(placed[i].rect) << " leaves " << Describe(area);
    for (std::size_t j = i + 1; j < placed.size(); ++j)
      EXPECT_FALSE(Overlap(placed[i].rect, placed[j].rect))
          << context << ": " << placed[i].name << " and " << placed[j].name << " overlap";
  }
}

}  // namespace mox_test
