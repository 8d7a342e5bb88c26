#include "rider/cameras/camera_touch_control.h"

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"

namespace palun {

void CameraDragArea::OnDrag(const PointerEvent& event) {
  if (cameraControl)
    cameraControl->RotateCamera(event.delta.x * touchSensitivity, event.delta.y * touchSensitivity);
}

void VlogCameraControl::OnStart() {
  cameraVlog_ = GetScene().Find("CameraVlog", Include::Hidden);
  if (!cameraVlog_) GetLog().Error("Camera Vlog tidak ditemukan sebagai child dari Camera Controller!");
  SetActive(cameraVlog_, false);

  // It may sit in a drawer that is closed.
  const Object* toggle = GetScene().Find("Switch_Camera", Include::Hidden);
  auto* button = toggle ? toggle->Get<Button>() : nullptr;
  if (!button) return GetLog().Error("Tombol Switch_Camera tidak ditemukan!");
  button->onClick.Add(*this, &VlogCameraControl::PanggilKameraVlog);
}

void VlogCameraControl::OnDrag(const PointerEvent& event) {
  if (!isVlogCameraActive_) CameraDragArea::OnDrag(event);
}

void VlogCameraControl::PanggilKameraVlog() {
  if (!cameraVlog_) return GetLog().Error("Camera Vlog tidak ditemukan di scene!");
  ShowVlog(!isVlogCameraActive_);
}

void VlogCameraControl::ShowVlog(bool shown) {
  isVlogCameraActive_ = shown;
  SetActive(cameraControl, !shown);
  cameraVlog_->SetActive(shown);
  if (auto* camera = cameraVlog_->Get<Camera>()) camera->SetEnabled(shown);
}

}  // namespace palun
