#pragma once

#include "rider/cameras/orbit_camera.h"

namespace palun {

// The camera on foot. It has three views, each with its own controls: round the walker, round the
// parked bike, and from the walker's head. Its yaw is its own: it does not turn with the target.
class ThirdPersonCameraWalk : public OrbitCamera {
 public:
  ThirdPersonCameraWalk();

  // The next view.
  void KameraMotor();
  void SetZoom(float zoom) override;
  void RotateLeftHold(bool state) { rotating_.left = state; }
  void RotateRightHold(bool state) { rotating_.right = state; }
  void RotateUpHold(bool state) { rotating_.up = state; }
  void RotateDownHold(bool state) { rotating_.down = state; }
  void PanLeftHold(bool state) { panning_.left = state; }
  void PanRightHold(bool state) { panning_.right = state; }
  void PanUpHold(bool state) { panning_.up = state; }
  void PanDownHold(bool state) { panning_.down = state; }
  // Hands the screen to another camera and its controls, and takes it back.
  void ModeEdit();
  void ModeEditNonaktif();

  void OnStart() override;
  void OnUpdate(float dt) override;
  void OnLateUpdate(float dt) override;

  float rotationStep = 60;                                                  // degrees per second
  float panStep = 2;                                                        // metres per second
  Handle<Object> canvasTombolSine, canvasTurunMotor, canvasHeadCameraMode;  // by view
  Handle<Object> canvasModeEdit;

 private:
  struct Arrows {
    Vec2 Direction() const { return {int{right} - int{left}, int{up} - int{down}}; }

    bool left = false, right = false, up = false, down = false;
  };

  bool IsOn(const Object* target) const { return target && lookAt.Get() == target; }
  void ShowControls();

  Handle<Object> playerWalk, playerMotor_, playerHead_;
  Arrows rotating_, panning_;
  Vec3 cameraOffset = kZero;
  bool editing_ = false;
};

}  // namespace palun
