/*
 * Turns touch input into camera and player movement. Drags rotate the camera control, a button
 * swaps that control for a separate vlog camera, and a joystick walks the player relative to where
 * the camera looks. A further mode adds pinch zoom on top of the walking.
 */
#include "rider/cameras/camera_touch_control.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "rider/walker/joystick_virtual.h"

namespace palun {

void CameraDragArea::OnDrag(const PointerEvent& event) {
  if (cameraControl)
    cameraControl->RotateCamera(event.delta.x * touchSensitivity, event.delta.y * touchSensitivity);
}

void VlogCameraControl::OnStart() { SetUpVlog(); }

void VlogCameraControl::SetUpVlog() {
  // Hidden objects are searched as well, because the vlog camera is itself hidden from here on
  // until the button shows it.
  if (!cameraVlog) cameraVlog = GetScene().Find("CameraVlog", Include::Hidden);
  if (!cameraVlog) GetLog().Error("Camera Vlog tidak ditemukan sebagai child dari Camera Controller!");
  SetActive(cameraVlog, false);
  if (auto* camera = cameraVlog ? cameraVlog->Get<Camera>() : nullptr) camera->SetEnabled(false);

  // It may sit in a drawer that is closed.
  const Object* named = GetScene().Find("Switch_Camera", Include::Hidden);
  if (!switchCameraButton && named) switchCameraButton = named->Get<Button>();
  // Without a button there is nothing to bind, so setup ends here with the vlog camera already
  // hidden.
  if (!switchCameraButton) return GetLog().Error("Tombol Switch_Camera tidak ditemukan!");
  switchCameraButton->onClick.Add(*this, &VlogCameraControl::PanggilKameraVlog);
}

// By the button's own way, so that a room hears of it too.
void VlogCameraControl::LeaveVlog() {
  // The call is a toggle, so without this check leaving twice would switch the vlog camera back
  // on.
  if (isVlogCameraActive_) PanggilKameraVlog();
}

void VlogCameraControl::OnDrag(const PointerEvent& event) {
  // Drags are ignored while the vlog camera shows, so the hidden camera control keeps its angle
  // for the return.
  if (!isVlogCameraActive_) CameraDragArea::OnDrag(event);
}

void VlogCameraControl::PanggilKameraVlog() {
  if (!cameraVlog) return GetLog().Error("Camera Vlog tidak ditemukan di scene!");
  ShowVlog(!isVlogCameraActive_);
}

// Needs cameraVlog to be set, which PanggilKameraVlog checks first. Control and vlog camera are
// switched oppositely, so one gives way to the other.
void VlogCameraControl::ShowVlog(bool shown) {
  isVlogCameraActive_ = shown;
  SetActive(cameraControl, !shown);
  cameraVlog->SetActive(shown);
  if (auto* camera = cameraVlog->Get<Camera>()) camera->SetEnabled(shown);
}

void CameraTouchControl::OnStart() {
  player_ = GetScene().FindWithTag(playerTag_);
  const Object* joystick = GetScene().Find("Joystick");
  joystick_ = joystick ? joystick->Get<JoystickVirtual>() : nullptr;
}

void CameraTouchControl::OnUpdate(float dt) { Walk(dt); }

void CameraTouchControl::Walk(float dt) {
  // A joystick at rest ends it here, which leaves the player facing the way they last walked; a
  // zero step would give no direction to look in.
  if (!joystick_ || !player_ || !cameraControl || joystick_->InputVector == kZero) return;
  // Not scaled back up once it is level, so a camera that looks down walks slower.
  const Vec3 step = cameraControl->Self().ToWorldDirection(joystick_->InputVector) * Vec3(1, 0, 1);
  // With a moveSpeed of 0 the player still turns with the joystick but stays in place.
  if (moveSpeed != 0) player_->SetPosition(player_->Position() + step * moveSpeed * dt);
  // Turns by a share of the remaining angle each frame: at a dt of 0.02, a fifth of it.
  player_->SetRotation(Slerp(player_->Rotation(), LookRotation(step), dt * 10));
}

void CameraTouchControlMode::OnUpdate(float dt) {
  CameraTouchControl::OnUpdate(dt);
  const std::vector<Touch>& touches = GetInput().Touches();
  Camera* camera = mainCamera ? mainCamera.Get() : Camera::Current(GetScene());
  if (touches.size() != 2 || !camera) return;
  // Taking each finger's delta off its position gives the distance between them before this
  // frame's movement.
  const float before =
      Distance(touches[0].position - touches[0].delta, touches[1].position - touches[1].delta);
  const float now = Distance(touches[0].position, touches[1].position);
  // Fingers moving apart make the difference negative: from 200 to 250 it is -50, which for a
  // positive zoomSpeed narrows the view and so zooms in. The clamp holds however fast the pinch
  // is.
  camera->fieldOfView = std::clamp(camera->fieldOfView + (before - now) * zoomSpeed, minZoom, maxZoom);
}

}  // namespace palun
