#pragma once
// Processor time of the calling thread: on a machine shared with other programs the wall clock also
// counts the time they take, this clock only the time the measured code takes.
#include <ctime>

namespace bench {

// Milliseconds of processor time this thread has used so far.
inline double ThreadMilliseconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

}  // namespace bench
