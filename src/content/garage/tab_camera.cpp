#include "content/garage/tab_camera.h"

#include "content/garage/garage.h"
#include "engine/app.h"
#include "engine/ui/layout_pass.h"

namespace palun {

GarageCamera::GarageCamera() {
  fieldOfView = 36;
  nearPlane = 0.1f;
  farPlane = 60;
}

void GarageCamera::OnLateUpdate(float /*dt*/) {
  constexpr float kToolColumn = 76;
  const Vec2 screen = GetApp().screenSize;
  // On a screen squarer than 16:9 the picture shrinks with the controls.
  magnification = CanvasScale(screen) * Canvas::kReferenceSize.y / screen.y;
  lensShift = {-(Garage::kPanelWidth - kToolColumn) * CanvasScale(screen) / screen.x,
               lookDown * magnification};
}

void TabCamera::GlideFrom(const Pose& view) {
  from_ = view;
  to_ = goal();
  progress_ = 0;
  Self().SetWorldPose(view);
}

void TabCamera::OnLateUpdate(float dt) {
  constexpr float kGlideSeconds = 0.6f;
  GarageCamera::OnLateUpdate(dt);
  if (progress_ >= 1) return;
  progress_ += dt / kGlideSeconds;
  const float t = SmoothStep(progress_);
  // Round the bike rather than through it: the point looked at moves straight, the camera swings about it.
  constexpr float kArm = 2;
  const Quat rotation = Euler(LerpAngle(ToEuler(from_.rotation).x, ToEuler(to_.rotation).x, t),
                              LerpAngle(ToEuler(from_.rotation).y, ToEuler(to_.rotation).y, t), 0);
  const auto pivot = [](const Pose& pose) { return pose.position + pose.rotation * kForward * kArm; };
  Self().SetWorldPose({Lerp(pivot(from_), pivot(to_), t) - rotation * kForward * kArm, rotation});
}

}  // namespace palun
