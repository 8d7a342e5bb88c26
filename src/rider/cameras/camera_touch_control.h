#pragma once

#include "engine/ui/pointer.h"
#include "rider/cameras/orbit_camera.h"

namespace palun {

class Button;
class Camera;
class JoystickVirtual;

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
  virtual void PanggilKameraVlog();
  // Back to the usual camera, if the vlog is showing, as the button would.
  void LeaveVlog();

  void OnStart() override;
  void OnDrag(const PointerEvent& event) override;

  // Found by name unless they are linked.
  Handle<Object> cameraVlog;
  Handle<Button> switchCameraButton;

 protected:
  // The button and the vlog camera, when they are not linked.
  void SetUpVlog();
  void ShowVlog(bool shown);

  bool isVlogCameraActive_ = false;
};

using CameraTouchControlMotor = VlogCameraControl;
using CameraTouchControlMobil = VlogCameraControl;

// A drag area that also moves the walker by the joystick, relative to its camera.
class CameraTouchControl : public CameraDragArea {
 public:
  void OnStart() override;
  void OnUpdate(float dt) override;

  float moveSpeed = 5;  // 0 leaves the moving to the player's own controller

 protected:
  // Along the camera's heading, and turned to face the way it goes.
  void Walk(float dt);

  const char* playerTag_ = "PlayerWalk";
  Handle<Object> player_;
  Handle<JoystickVirtual> joystick_;
};

// The same for the parked bike.
class CameraTouchControlEditMode : public CameraTouchControl {
 public:
  CameraTouchControlEditMode() { playerTag_ = "PlayerMotor"; }
};

// The same, and a pinch changes the field of view.
class CameraTouchControlMode : public CameraTouchControl {
 public:
  void OnUpdate(float dt) override;

  Handle<Camera> mainCamera;  // unset, whichever is live
  float zoomSpeed = 0.05f;    // degrees per pixel
  float minZoom = 5, maxZoom = 20;
};

}  // namespace palun
