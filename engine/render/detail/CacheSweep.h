#pragma once
// The eviction the render caches share: entries unused for a while go only while the cache holds
// more texels than its budget, the longest unused first. What a tween or a screen made stays for
// its next showing, and a run of ever new entries cannot keep taking atlas room.
#include <algorithm>
#include <cstddef>

namespace engine::detail {

// `entries` maps keys to values with a `lastUsed` frame; `texels(value)` is what a value holds.
template <class Map, class TexelsOf>
void SweepOverBudget(Map& entries, long frame, long keepFrames, std::size_t budget, TexelsOf texels) {
  std::size_t held = 0;
  for (const auto& entry : entries) held += texels(entry.second);
  while (held > budget && !entries.empty()) {
    auto oldest = std::min_element(entries.begin(), entries.end(),
                                   [](const auto& a, const auto& b) { return a.second.lastUsed < b.second.lastUsed; });
    if (frame - oldest->second.lastUsed <= keepFrames) return;
    held -= texels(oldest->second);
    entries.erase(oldest);
  }
}

}  // namespace engine::detail
