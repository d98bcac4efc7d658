#pragma once
// Holds the window's frames to the display's pace where vertical sync does not (a virtual display,
// a driver that ignores it): Wait() sleeps until the next frame is due. Where vsync already waited,
// the frame is due and nothing sleeps.
#include <chrono>

namespace engine {

class FrameLimiter final {
 public:
  using Clock = std::chrono::steady_clock;

  explicit FrameLimiter(double framesPerSecond);

  // Returns once a period has passed since the previous frame was due; a frame that ran late
  // starts the count again instead of being followed by a burst of catch-up frames.
  void Wait();
  // Forgets the pace: after a pause, the next frame is due now.
  void Restart();
  Clock::duration Period() const { return m_Period; }

 private:
  Clock::duration m_Period;
  Clock::time_point m_Due;
};

}  // namespace engine
