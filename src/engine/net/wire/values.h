// How the wire checks single values, and packs the streams of a state small.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/net_types.h"
#include "engine/net/wire/limits.h"

namespace palun::wire {

bool IsUtf8(std::string_view text);
// False for NaN too.
inline bool IsSane(double number) { return number >= -kMaxMagnitude && number <= kMaxMagnitude; }
// Whatever is not a rotation would shear a model, or turn into NaN when it is normalised. A quaternion
// that is too short to have a direction reads as no rotation.
Quat AsRotation(Quat q);

// Positions and rotations take most of a state, so the streams of one travel packed: a count of streams,
// and for each a count of values, their kinds in four bits each, then the values. The first vector that
// is not small is written whole, as the anchor; the ones within 4 m or 32 m of it go as millimetres from
// it, in 5 or 6 bytes, and the ones within 32 m of the origin as millimetres from there. Each axis comes
// back within 0.5 mm, plus the float's own rounding (0.12 mm at 2 km). A rotation goes as the place of
// its largest component and the other three in 10 bits each, in 4 bytes: within 0.15 degrees, and 0.3
// once the relay has packed it again. A vector or rotation that the state has held before, written the
// same way, goes as its place among them in one byte. Every other value, and whatever is not finite,
// travels exactly.
std::string PackStreams(const std::vector<NetValues>& streams);
// Empty for bytes that are not streams packed that way, or hold a value that is not sane.
std::optional<std::vector<NetValues>> UnpackStreams(std::string_view bytes);

}  // namespace palun::wire
