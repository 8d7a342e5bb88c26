/*
 * Draws the minimap by moving a window over one fixed picture. Each late update takes the live
 * camera's position and yaw, sets the picture's texture transform from them, then places the route
 * dots and the flag in the same turned frame. SetDestination supplies the goal; without one, dots
 * and flag are hidden by their opacity.
 */
#include "modes/world/minimap.h"

#include "engine/render/camera.h"
#include "engine/ui/image.h"

namespace palun {

void Minimap::SetDestination(Object* destination) {
  destinationPoint_ = destination;
  // The roads get the position as it is now, while the flag reads it anew each frame, so a
  // destination that moves needs another call.
  if (destination) roads.SetGoal(destination->Position());
}

void Minimap::OnLateUpdate(float /*dt*/) {
  const Camera* camera = Camera::Current(GetScene());
  if (!camera) return;
  const Vec3 centre = camera->Self().Position();
  const Quat heading = Euler(0, ToEuler(camera->Self().Rotation()).y, 0);

  // Turns metres into fractions of the picture; z is negated because the picture runs down from
  // +z.
  const auto toPicture = [&](Vec3 offset) {
    return Vec2(offset.x, -offset.z) / Vec2(area.Size().x, area.Size().z);
  };
  const Vec3 topLeft = centre + heading * Vec3(-range, 0, range) - Vec3(area.min.x, 0, area.max.z);
  Self().Get<UiImage>()->uvTransform = {Vec3(toPicture(heading * kRight * 2.0f * range), 0),
                                        Vec3(toPicture(heading * -kForward * 2.0f * range), 0),
                                        Vec3(toPicture(topLeft), 1)};

  // In radii from the middle.
  const auto onMap = [&](Vec3 point) {
    // A point range metres straight ahead gives (0, 0, 1), the top of the rim; height is dropped.
    return Inverse(heading) * ((point - centre) * Vec3(1, 0, 1)) / range;
  };
  const float radius = Self().Get<RectTransform>()->sizeDelta.x / 2;
  const auto put = [&](RectTransform& mark, Vec3 at) { mark.anchoredPosition = Vec2(at.x, at.z) * radius; };
  constexpr float kRim = 0.9f;
  const std::vector<Vec3> route = destinationPoint_ ? roads.Route(centre, 2 * range) : std::vector<Vec3>();
  for (size_t i = 0; i < dots.size(); ++i) {
    const bool shown = i < route.size() && Length(onMap(route[i])) < kRim;
    dots[i]->opacity = shown ? 1 : 0;
    if (shown) put(*dots[i], onMap(route[i]));
  }
  flag->opacity = destinationPoint_ ? 1 : 0;
  if (destinationPoint_) put(*flag, ClampLength(onMap(destinationPoint_->Position()), kRim));
}

}  // namespace palun
