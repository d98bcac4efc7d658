/*
 * Keeps the next due time on a steady clock and sleeps until it.
 */
#include "engine/platform/FrameLimiter.h"

#include <thread>

namespace engine {

FrameLimiter::FrameLimiter(double framesPerSecond)
    : m_Period(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / framesPerSecond))),
      m_Due(Clock::now() + m_Period) {}

void FrameLimiter::Wait() {
  Clock::time_point now = Clock::now();
  if (now < m_Due) {
    std::this_thread::sleep_until(m_Due);
    // Counting from the old due time keeps oversleep from adding up: due at 100 ms with a 10 ms
    // period, waking at 101 still gives 110.
    m_Due += m_Period;
  } else {
    m_Due = now + m_Period;
  }
}

void FrameLimiter::Restart() { m_Due = Clock::now() + m_Period; }

}  // namespace engine
