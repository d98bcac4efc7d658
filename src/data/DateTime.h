#pragma once
// An instant, to the microsecond: what the player record keeps for "when the level was set up".
#include <chrono>

namespace quorvin::mox::data {

using DateTime = std::chrono::sys_time<std::chrono::microseconds>;

// The value of a time that was never set (0001-01-01T00:00:00).
inline constexpr DateTime MIN_DATE_TIME{std::chrono::sys_days{std::chrono::year{1} / 1 / 1}};

}  // namespace quorvin::mox::data
