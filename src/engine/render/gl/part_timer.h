// What each part of a frame costs the game's thread, for the frame log.
#pragma once

#include "engine/core/clock.h"
#include "engine/platform/display.h"

namespace palun {

// Adds what the frame's code from here to the end of the scope costs to one part of it.
class PartTimer {
 public:
  PartTimer(FrameStats& stats, FrameStats::Part& part)
      : stats_(stats), part_(part), start_(ThreadMilliseconds()), triangles_(stats.triangles) {}
  ~PartTimer() {
    part_.threadMs += ThreadMilliseconds() - start_;
    part_.triangles += stats_.triangles - triangles_;
  }
  PartTimer(const PartTimer&) = delete;
  PartTimer& operator=(const PartTimer&) = delete;

 private:
  FrameStats& stats_;
  FrameStats::Part& part_;
  double start_;
  size_t triangles_;
};

}  // namespace palun
