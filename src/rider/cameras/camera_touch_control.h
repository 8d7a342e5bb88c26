#pragma once

#include "engine/ui/pointer.h"
#include "rider/cameras/orbit_camera.h"

namespace palun {

// An area of the screen where a drag turns the linked camera.
class CameraDragArea : public PointerHandler {
 public:
  void OnDrag(const PointerEvent& event) override;

  Handle<TurnableCamera> cameraControl;
  float touchSensitivity = 0.1f;  // degrees per pixel
};

// A drag area that also swaps its camera for the vlog camera, from the button "Switch_Camera".
class VlogCameraControl : public CameraDragArea {
 public:
  void PanggilKameraVlog();

  void OnStart() override;
  void OnDrag(const PointerEvent& event) override;

 protected:
  void ShowVlog(bool shown);

 private:
  Handle<Object> cameraVlog_;
  bool isVlogCameraActive_ = false;
};

using CameraTouchControlMotor = VlogCameraControl;

}  // namespace palun
