/*
 * Reads one track of a clip at a given phase, on a smooth curve through its keys.
 */
#include "engine/animation/animation_clip.h"

#include <glm/gtx/spline.hpp>

namespace palun {

Vec3 AnimationClip::Sample(const Keys& keys, float phase) const {
  const int count = int(keys.size());
  if (count == 0) return kZero;
  // With four keys, phase 0.5 gives place 2 in a loop and 1.5 otherwise.
  const float place = loops ? Repeat(phase, 1) * count : Clamp01(phase) * (count - 1);
  const int index = int(place);
  const auto key = [&](int i) { return keys[loops ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
  return glm::catmullRom(key(index - 1), key(index), key(index + 1), key(index + 2), place - index);
}

}  // namespace palun
