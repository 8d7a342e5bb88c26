// Rank titles, earned by EXP in ranked races.
#pragma once

#include <array>
#include <string_view>

namespace palun {

struct RankStep {
  int fromExp;
  std::string_view title;
};

// In rising order. Anything below the second step, negative EXP too, is the first title.
inline constexpr std::array<RankStep, 6> kRankSteps{{{0, "Joki Pemula"},
                                                     {5000, "Joki Musiman"},
                                                     {10000, "Joki Suhu"},
                                                     {15000, "Joki Legend"},
                                                     {20000, "Joki Immortal"},
                                                     {25000, "Joki Master"}}};

constexpr std::string_view RankTitle(int exp) {
  std::string_view title = kRankSteps.front().title;
  for (const RankStep& step : kRankSteps) {
    if (exp >= step.fromExp) title = step.title;
  }
  return title;
}

}  // namespace palun
