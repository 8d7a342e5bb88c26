#pragma once

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/result.h"
#include "engine/net/net_types.h"

namespace palun {

// "100,30,5": milliseconds of delay, of jitter, and the percentage of states lost, for a poor line.
inline Result<SimulatedLag> ParseLag(const std::string& text) {
  double delay = 0, jitter = 0, loss = 0;
  int used = 0;
  const bool whole =
      std::sscanf(text.c_str(), "%lf,%lf,%lf%n", &delay, &jitter, &loss, &used) == 3 && text[used] == '\0';
  const auto within = [](double value, double most) { return value >= 0 && value <= most; };
  if (whole && within(delay, 10'000) && within(jitter, 10'000) && within(loss, 100)) {
    return SimulatedLag{.delay = delay / 1000, .jitter = jitter / 1000, .loss = loss / 100};
  }
  return Failure{"'" + text + "' is no lag. Give DELAY_MS,JITTER_MS,LOSS_PERCENT, such as 100,30,5."};
}

}  // namespace palun
