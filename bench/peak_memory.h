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

// A process's resident set now and the part of it that is files' pages (libraries above all), in
// kilobytes. How much of a library is resident depends on how the system holds the file in its
// cache as well as on what the process reads of it: the same build's peak can differ by 10 MB or
// more with it alone.
struct Resident {
  long total = 0, files = 0;
};
inline Resident ResidentKilobytes() {
  std::ifstream status("/proc/self/status");
  Resident now;
  for (std::string word; status >> word;) {
    if (word == "VmRSS:") status >> now.total;
    if (word == "RssFile:") status >> now.files;
  }
  return now;
}

}  // namespace palun
