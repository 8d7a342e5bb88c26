/*
 * Turns wall-clock times into fixed-layout text and back, in steps of 100 nanoseconds. Both
 * writers share one formatter and differ in the calendar fields and zone suffix they hand it; the
 * parser takes either suffix and returns UTC.
 */
#include "shell/rewards/stored_time.h"

#include <fmt/chrono.h>

namespace palun {
namespace {

using namespace std::chrono;
using Ticks = duration<int64_t, std::ratio<1, 10'000'000>>;

// The clock counts nanoseconds in 64 bits, which ends in 2262.
constexpr int kFirstYear = 1970, kLastYear = 2200;

std::string Format(Clock::WallTime time, const std::tm& fields, std::string_view zone) {
  // The calendar fields stop at whole seconds, so the fraction comes from the time itself: 0.0123
  // s is 123000 ticks, written as 0123000.
  return fmt::format("{:%Y-%m-%dT%H:%M:%S}.{:07}{}", fields,
                     floor<Ticks>(time - floor<seconds>(time)).count(), zone);
}

std::optional<minutes> ParseZone(const char* text) {
  if (std::string_view(text) == "Z") return minutes(0);
  char sign = 0;
  int hour = 0, minute = 0, used = 0;
  // The end position is compared with the terminator, so text after the offset is refused.
  if (std::sscanf(text, "%c%2d:%2d%n", &sign, &hour, &minute, &used) != 3 || text[used] != '\0') return {};
  if (sign != '+' && sign != '-') return {};
  return (hours(hour) + minutes(minute)) * (sign == '-' ? -1 : 1);
}

}  // namespace

std::string FormatUtcTime(Clock::WallTime time) {
  return Format(time, fmt::gmtime(system_clock::to_time_t(time)), "Z");
}

std::string FormatLocalTime(Clock::WallTime time) {
  const std::tm local = fmt::localtime(system_clock::to_time_t(time));
  const long offset = std::abs(local.tm_gmtoff) / 60;
  return Format(time, local,
                fmt::format("{}{:02}:{:02}", local.tm_gmtoff < 0 ? '-' : '+', offset / 60, offset % 60));
}

std::optional<Clock::WallTime> ParseStoredTime(const std::string& text) {
  int y = 0, used = 0;
  unsigned m = 0, d = 0, hour = 0, minute = 0, second = 0, ticks = 0;
  const int fields = std::sscanf(text.c_str(), "%4d-%2u-%2uT%2u:%2u:%2u.%7u%n", &y, &m, &d, &hour, &minute,
                                 &second, &ticks, &used);
  const year_month_day date{year(y), month(m), day(d)};
  // The count is 7 because %n is not counted. The position it stores is used only after this
  // check, since a match that stops early never sets it.
  const bool valid = fields == 7 && date.ok() && y >= kFirstYear && y <= kLastYear && hour < 24 &&
                     minute < 60 && second < 60 && Ticks(ticks) < 1s;
  const std::optional<minutes> zone = valid ? ParseZone(text.c_str() + used) : std::nullopt;
  if (!zone) return {};
  // A local time is its offset ahead of UTC, so the offset is subtracted: 16:30 at +07:00 becomes
  // 09:30.
  return sys_days(date) + hours(hour) + minutes(minute) + seconds(second) + Ticks(ticks) - *zone;
}

}  // namespace palun
