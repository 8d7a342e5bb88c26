// Times as the store holds them: ISO 8601 with seven fraction digits.
#pragma once

#include <optional>
#include <string>

#include "engine/core/clock.h"

namespace palun {

// "2025-06-01T09:30:00.0000000Z"
std::string FormatUtcTime(Clock::WallTime time);
// "2025-06-01T16:30:00.0000000+07:00"
std::string FormatLocalTime(Clock::WallTime time);
// Either form; nothing for any other text.
std::optional<Clock::WallTime> ParseStoredTime(const std::string& text);

}  // namespace palun
