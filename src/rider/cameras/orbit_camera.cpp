/*
 * Places a camera from a yaw, a pitch and an eased distance. Input changes only the angles and
 * targetDistance; OnLateUpdate then eases the distance and sets the pose. Most variants circle a
 * target with Orbit, while the walk mode moves in its parent's space and needs no target.
 */
#include "rider/cameras/orbit_camera.h"

#include "engine/input/input.h"
#include "engine/scene/scene.h"

namespace palun {
namespace {

constexpr float kMouseAxisPerPixel = 0.1f;  // a mouse axis is a tenth of the pixels it moved

}  // namespace

void OrbitCamera::OnStart() {
  lookAt = GetScene().FindWithTag(targetTag_);
  if (!lookAt) GetLog().Warning("Player dengan tag '{}' tidak ditemukan.", targetTag_);
  // Left at 0, targetDistance would draw the camera into its target.
  targetDistance = distance;
}

void OrbitCamera::RotateCamera(float deltaX, float deltaY) {
  currentX += deltaX;
  // Only the pitch is limited: from 10 degrees, a deltaY of 40 gives -30, which is held at the
  // default minimum of -20.
  currentY = std::clamp(currentY - deltaY, minYAngle, maxYAngle);
}

void OrbitCamera::EaseZoom(float dt) {
  // The wheel moves the target, not the distance itself. With the defaults, one notch at 5 m sets
  // the target to 3, and a frame of 0.02 s covers a tenth of the gap, to 4.8.
  if (const float wheel = GetInput().Wheel(); wheel != 0) SetZoom(targetDistance - wheel * zoomSpeed);
  distance = Lerp(distance, targetDistance, dt * smoothSpeed);
}

void OrbitCamera::OnLateUpdate(float dt) {
  if (!lookAt) return;
  EaseZoom(dt);
  Orbit(lookAt->Position(), ToEuler(lookAt->Rotation()).y + currentX);
}

void OrbitCamera::Orbit(Vec3 centre, float yaw) {
  // The position comes first, because LookAt turns the camera from where it stands.
  Self().SetPosition(centre + Euler(currentY, yaw, 0) * Vec3(0, heightOffset, -distance));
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
  currentY = 0;
  zoomSpeed = 1;
  smoothSpeed = 10;
}

void ThirdPersonCameraWalkMode::OnStart() {
  targetDistance = distance;
  Self().SetLocalPosition({0, heightOffset, -distance});
}

// Held, the right button turns the camera with the mouse.
void ThirdPersonCameraWalkMode::OnUpdate(float /*dt*/) {
  if (!GetInput().IsRightButtonHeld()) return;
  const Vec2 axes = GetInput().MouseMotion() * kMouseAxisPerPixel;
  RotateCamera(axes.x * rotationSensitivity, axes.y * rotationSensitivity);
}

void ThirdPersonCameraWalkMode::OnLateUpdate(float dt) {
  EaseZoom(dt);
  Self().SetLocalPose({Lerp(Self().LocalPosition(), {0, heightOffset, -distance}, dt * smoothSpeed),
                       Slerp(Self().LocalRotation(), Euler(currentY, currentX, 0), dt * smoothSpeed)});
}

}  // namespace palun
