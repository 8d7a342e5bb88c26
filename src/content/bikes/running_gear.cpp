/*
 * Moves the sliders to the front wheel and turns and stretches each strut towards the rear axle,
 * once a frame.
 */
#include "content/bikes/running_gear.h"

namespace palun::bikes {

void RunningGear::OnLateUpdate(float) {
  if (!frontWheel || !rearWheel || !sliders) return;
  sliders->SetPosition(frontWheel->Position());
  const Vec3 axle = Self().ToLocalPoint(rearWheel->Position());
  for (const Strut& strut : struts) {
    if (!strut.hinge) continue;
    // The x part is dropped because StrutRotation turns about x only.
    const Vec3 reach = ProjectOnPlane(axle + strut.fromAxle - strut.hinge->LocalPosition(), kRight);
    strut.hinge->SetLocalRotation(StrutRotation(reach)).SetLocalScale({1, 1, Length(reach) / strut.length});
  }
}

}  // namespace palun::bikes
