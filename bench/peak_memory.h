#pragma once

#include <sys/types.h>

#include <fstream>
#include <string>

namespace palun {

// The high-water mark of a process's own resident set, in kilobytes: its VmHWM, which starts anew when
// the process execs. getrusage's ru_maxrss does not: a process spawned from a big one carries the big
// one's peak with it. 0 when the process is gone.
inline long PeakKilobytes(pid_t process = 0) {
  std::ifstream status(process ? "/proc/" + std::to_string(process) + "/status" : "/proc/self/status");
  long kilobytes = 0;
  for (std::string word; status >> word;) {
    if (word == "VmHWM:") status >> kilobytes;
  }
  return kilobytes;
}

}  // namespace palun
