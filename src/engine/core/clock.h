#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>

namespace palun {

inline constexpr float kPhysicsStep = 0.02f;  // seconds

// An App's sense of time. It moves only when the App runs a frame, so tests can run it at any speed.
struct Clock {
  using WallTime = std::chrono::system_clock::time_point;

  float timeScale = 1;
  int targetFrameRate = 60;  // a request to the window's loop; the last one wins

  uint64_t frame = 0;
  double time = 0;      // game seconds since launch
  double realTime = 0;  // the same, ignoring timeScale
  float frameTime = 0;  // game seconds in this frame
  float realFrameTime = 0;
  WallTime wallTime;  // the date and time of day
};

// The processor time of the calling thread so far, for profiling.
inline double ThreadMilliseconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
}

}  // namespace palun
