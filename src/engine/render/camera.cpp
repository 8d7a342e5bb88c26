/*
 * Picks the camera for a scene and turns world points into pixels and pixels into rays.
 * WorldToScreen and ScreenPointToRay share one projection, so lens shift and magnification hold
 * both ways.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/app.h"

namespace palun {

Camera* Camera::Current(Scene& scene) {
  // Priority decides first, then the frame of enabling; `>=` below lets the camera visited last
  // win between two enabled in the same frame.
  const auto rank = [](const Camera& camera) { return std::pair(camera.priority, camera.enabledFrame_); };
  Camera* best = nullptr;
  scene.ForEachLive<Camera>([&](Camera& camera) {
    if (!best || rank(camera) >= rank(*best)) best = &camera;
  });
  return best;
}

void Camera::OnEnable() { enabledFrame_ = GetClock().frame; }

Mat4 Camera::ViewMatrix() const {
  const Quat undo = Inverse(Self().Rotation());
  return Compose(undo * -Self().Position(), undo);
}

Mat4 Camera::ProjectionMatrix() const {
  const Vec2 screen = GetApp().screenSize;
  Mat4 projection = glm::perspectiveLH_NO(fieldOfView * kDegToRad, screen.x / screen.y, nearPlane, farPlane);
  projection[0].x *= magnification;
  projection[1].y *= magnification;
  // Depth multiplies this column and the divide by w cancels it, so a shift of 1 moves the picture
  // half a screen at any distance.
  projection[2].x = lensShift.x;
  projection[2].y = lensShift.y;
  return projection;
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
  const Mat4 projection = ProjectionMatrix();
  const Vec2 onLens = point / GetApp().screenSize * 2.0f - 1.0f - lensShift;
  const Vec3 direction{onLens.x / projection[0].x, onLens.y / projection[1].y, 1};
  return {Self().Position(), Self().ToWorldDirection(Normalize(direction))};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
  const Vec4 clip = ProjectionMatrix() * ViewMatrix() * Vec4(point, 1);
  if (clip.w == 0) return kZero;
  return {(Vec2(clip) / clip.w + 1.0f) * 0.5f * GetApp().screenSize, clip.w};
}

}  // namespace palun
