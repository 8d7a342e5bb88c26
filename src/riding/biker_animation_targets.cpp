/*
 * Links three of a rider's poses to tagged scene objects and replaces them when they are hidden.
 * Online, the bike's owner writes all its poses to the stream in a fixed order, and the other side
 * reads them off without applying them.
 */
#include "riding/biker_animation_targets.h"

#include "engine/app.h"

namespace palun {
namespace {

// Member pointers let the first search and the later refresh walk the same list.
constexpr std::array kTagged{std::pair{&RiderPoses::hipIdleTarget, "HipIdleTarget"},
                             std::pair{&RiderPoses::rightHandTarget, "RightHandTarget"},
                             std::pair{&RiderPoses::spineIdleTarget, "SpineIdleTarget"}};

Object* Find(const Scene& scene, const char* tag) {
  Object* found = scene.FindWithTag(tag);
  if (!found) scene.GetApp().GetLog().Warning("{} not found in the scene.", tag);
  return found;
}

}  // namespace

void RiderPoses::FindTargetsByTag(const Scene& scene) {
  for (const auto& [link, tag] : kTagged) this->*link = Find(scene, tag);
}

void RiderPoses::UpdateTargetsIfHidden(const Scene& scene) {
  for (const auto& [link, tag] : kTagged) {
    // A link that is already null is not searched for again here.
    if (this->*link && !(this->*link)->IsActive()) this->*link = Find(scene, tag);
  }
}

void BikerAnimationTargetsPhoton::WriteStream(NetStream& stream) {
  if (!IsMine()) return;
  for (const Object* pose :
       {hipIdleTarget, hipNormalSpeedTarget, hipHighSpeedTarget, hipInAirTarget, hipReverseTarget,
        spineIdleTarget, spineNormalSpeedTarget, spineHighSpeedTarget, spineReverseTarget, leftlegIdleTarget,
        leftlegInMotionTarget, leftlegReverseTarget, rightlegIdleTarget, rightlegInMotionTarget,
        rightlegReverseTarget, leftHandTarget, rightHandTarget, leftHandReverseTarget,
        rightHandReverseTarget}) {
    // An unset link still sends a default pose, keeping the count at the kStreamed pairs that
    // ReadStream asks for.
    const Pose world = pose ? pose->WorldPose() : Pose{};
    stream.Write(world.position, world.rotation);
  }
}

void BikerAnimationTargetsPhoton::ReadStream(const NetStream& stream) {
  std::vector<Pose> received(kStreamed);
  if (!stream.Read(received)) GetLog().Warning("Dropped a damaged pose list on '{}'.", Self().Name());
}

}  // namespace palun
