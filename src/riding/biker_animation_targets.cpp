#include "riding/biker_animation_targets.h"

#include "engine/app.h"

namespace palun {
namespace {

struct TaggedPose {
  void Find(BikerPoses& poses, const Scene& scene) const {
    poses.*link = scene.FindWithTag(tag);
    if (!(poses.*link)) scene.GetApp().GetLog().Warning("{} not found in the scene.", tag);
  }

  Handle<Object> BikerPoses::*link;
  const char* tag;
};

constexpr TaggedPose kTaggedPoses[] = {{&BikerPoses::hipIdleTarget, kHipIdleTag},
                                       {&BikerPoses::rightHandTarget, kRightHandTag},
                                       {&BikerPoses::spineIdleTarget, kSpineIdleTag}};

}  // namespace

std::array<Handle<Object>, 19> BikerPoses::AllPoses() const {
  return {hipIdleTarget,      hipNormalSpeedTarget,   hipHighSpeedTarget,     hipInAirTarget,
          hipReverseTarget,   spineIdleTarget,        spineNormalSpeedTarget, spineHighSpeedTarget,
          spineReverseTarget, leftlegIdleTarget,      leftlegInMotionTarget,  leftlegReverseTarget,
          rightlegIdleTarget, rightlegInMotionTarget, rightlegReverseTarget,  leftHandTarget,
          rightHandTarget,    leftHandReverseTarget,  rightHandReverseTarget};
}

void BikerPoses::FindTargetsByTag(const Scene& scene) {
  for (const TaggedPose& pose : kTaggedPoses) pose.Find(*this, scene);
}

void BikerPoses::UpdateTargetsIfHidden(const Scene& scene) {
  for (const TaggedPose& pose : kTaggedPoses) {
    if (const Object* object = this->*pose.link; object && !object->IsActive()) pose.Find(*this, scene);
  }
}

}  // namespace palun
