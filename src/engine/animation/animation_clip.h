#pragma once

#include <memory>
#include <vector>

#include "engine/math/math.h"

namespace palun {

// The bones that a humanoid may have. A parent's id is lower than its children's; the ids from 22 on
// are free for fingers and the face.
// clang-format off
enum class HumanBone : uint8_t {
  Hips, Spine, Chest, UpperChest, Neck, Head,
  LeftShoulder, LeftUpperArm, LeftLowerArm, LeftHand,
  RightShoulder, RightUpperArm, RightLowerArm, RightHand,
  LeftUpperLeg, LeftLowerLeg, LeftFoot, LeftToes,
  RightUpperLeg, RightLowerLeg, RightFoot, RightToes,
};
// clang-format on

inline constexpr int kHumanBoneCount = 55;

// Motion of a humanoid, away from its rest pose. A track's keys are spread evenly over the clip and
// joined by a smooth curve; in a loop the last one leads back to the first. One key holds still.
struct AnimationClip {
  using Keys = std::vector<Vec3>;
  struct Track {
    HumanBone bone;
    Keys angles;  // Euler
  };

  // `phase` counts clip lengths.
  Vec3 Sample(const Keys& keys, float phase) const;

  float seconds = 1;
  bool loops = true;
  Keys hipsOffset;
  std::vector<Track> tracks;
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

}  // namespace palun
