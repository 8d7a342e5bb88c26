#pragma once

#include <string>

#include "engine/scene/object.h"

namespace palun {

// A camera that a drag on the screen turns.
class TurnableCamera : public Component {
 public:
  // Degrees. Dragging up lowers the camera.
  virtual void RotateCamera(float deltaX, float deltaY) = 0;
};

// Circles a target found by tag at an eased distance, turning with the target's heading.
class OrbitCamera : public TurnableCamera {
 public:
  void RotateCamera(float deltaX, float deltaY) override;
  virtual void SetZoom(float zoom) { targetDistance = std::clamp(zoom, minDistance, maxDistance); }
  void ZoomIn() { SetZoom(targetDistance - zoomSpeed); }
  void ZoomOut() { SetZoom(targetDistance + zoomSpeed); }
  float GetCurrentZoom() const { return distance; }

  void OnStart() override;
  void OnLateUpdate(float dt) override;

  float minYAngle = -20;
  float maxYAngle = 80;
  float heightOffset = 2;
  Handle<Object> lookAt;
  float distance = 5;
  float minDistance = 2;
  float maxDistance = 10;
  float zoomSpeed = 2;    // metres per step, and per notch of the wheel
  float smoothSpeed = 5;  // per second
  float currentX = 0;     // degrees of yaw from straight behind
  float currentY = 10;    // degrees of pitch
  float targetDistance = 0;

 protected:
  explicit OrbitCamera(std::string targetTag) : targetTag_(std::move(targetTag)) {}

  void EaseZoom(float dt);
  // Stands off `centre` at that yaw, and looks just over it.
  void Orbit(Vec3 centre, float yaw);

 private:
  std::string targetTag_;
};

// Round the bike.
class ThirdPersonCamera : public OrbitCamera {
 public:
  ThirdPersonCamera() : ThirdPersonCamera("Motor") {}

  void OnStart() override;

 protected:
  explicit ThirdPersonCamera(std::string targetTag);
};

// Round the bike while it is being pushed about.
class ThirdPersonCameraEditMode : public ThirdPersonCamera {
 public:
  ThirdPersonCameraEditMode() : ThirdPersonCamera("PlayerMotor") {}
};

class ThirdPersonCameraMobil : public OrbitCamera {
 public:
  ThirdPersonCameraMobil() : OrbitCamera("PlayerMobil") {}
};

// Stays behind its parent, and turns on the spot.
class ThirdPersonCameraWalkMode : public OrbitCamera {
 public:
  ThirdPersonCameraWalkMode();

  void OnStart() override;
  void OnUpdate(float dt) override;
  void OnLateUpdate(float dt) override;

  float rotationSensitivity = 3;  // degrees per unit of mouse motion, with the right button held
};

}  // namespace palun
