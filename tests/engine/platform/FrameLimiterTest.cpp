// The limiter's promise is about the clock: frames never come faster than its pace, and a late frame
// is not followed by a burst of catch-up frames.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/platform/FrameLimiter.h"

namespace {

using engine::FrameLimiter;
using namespace std::chrono_literals;

TEST(FrameLimiter, FramesNeverComeFasterThanThePaceAndALateOneStartsTheCountAgain) {
  FrameLimiter limiter(200);  // 5 ms
  const auto start = FrameLimiter::Clock::now();
  for (int i = 0; i < 10; ++i) limiter.Wait();
  EXPECT_GE(FrameLimiter::Clock::now() - start, 50ms);

  std::this_thread::sleep_for(30ms);  // a frame six periods late
  const auto late = FrameLimiter::Clock::now();
  limiter.Wait();  // due already: no sleep
  limiter.Wait();
  limiter.Wait();
  EXPECT_GE(FrameLimiter::Clock::now() - late, 10ms) << "the frames after a late one caught up in a burst";
}

}  // namespace
