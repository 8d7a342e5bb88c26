#include "rider/cameras/orbit_camera.h"

#include "engine/input/input.h"
#include "engine/scene/scene.h"

namespace palun {

void OrbitCamera::OnStart() {
  lookAt = GetScene().FindWithTag(targetTag_);
  if (!lookAt) GetLog().Warning("Player dengan tag '{}' tidak ditemukan.", targetTag_);
  targetDistance_ = distance;
}

void OrbitCamera::RotateCamera(float deltaX, float deltaY) {
  currentX_ += deltaX;
  currentY_ = std::clamp(currentY_ - deltaY, minYAngle, maxYAngle);
}

void OrbitCamera::EaseZoom(float dt) {
  if (const float wheel = GetInput().Wheel(); wheel != 0) SetZoom(targetDistance_ - wheel * zoomSpeed);
  distance = Lerp(distance, targetDistance_, dt * smoothSpeed);
}

void OrbitCamera::OnLateUpdate(float dt) {
  if (!lookAt) return;
  EaseZoom(dt);
  Orbit(lookAt->Position(), ToEuler(lookAt->Rotation()).y + currentX_);
}

void OrbitCamera::Orbit(Vec3 centre, float yaw) {
  Self().SetPosition(centre + Euler(currentY_, yaw, 0) * Vec3(0, heightOffset, -distance));
  Self().LookAt(centre + kUp * heightOffset);
}

ThirdPersonCamera::ThirdPersonCamera(std::string targetTag) : OrbitCamera(std::move(targetTag)) {
  minYAngle = -12;
  heightOffset = 0.8f;
  minDistance = 1;
  maxDistance = 8;
  zoomSpeed = 0.8f;
}

void ThirdPersonCamera::OnStart() {
  minYAngle = -8;
  smoothSpeed = 0.4f;
  OrbitCamera::OnStart();
}

ThirdPersonCameraWalkMode::ThirdPersonCameraWalkMode() : OrbitCamera("") {
  minYAngle = -12;
  heightOffset = 0.8f;
  currentY_ = 0;
  zoomSpeed = 1;
  smoothSpeed = 10;
}

void ThirdPersonCameraWalkMode::OnStart() {
  targetDistance_ = distance;
  Self().SetLocalPosition({0, heightOffset, -distance});
}

void ThirdPersonCameraWalkMode::OnLateUpdate(float dt) {
  EaseZoom(dt);
  Self().SetLocalPose({Lerp(Self().LocalPosition(), {0, heightOffset, -distance}, dt * smoothSpeed),
                       Slerp(Self().LocalRotation(), Euler(currentY_, currentX_, 0), dt * smoothSpeed)});
}

}  // namespace palun
