#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace palun {

// Looks along its object's forward axis. The live camera of highest priority draws the scene.
class Camera : public Component {
 public:
  // Null when none is live. Among equals, the one enabled last wins.
  static Camera* Current(Scene& scene);

  Mat4 ViewMatrix() const;
  Mat4 ProjectionMatrix() const;
  // Screen points are pixels from the bottom left.
  Ray ScreenPointToRay(Vec2 point) const;
  // z is the distance in front of the camera; negative behind it.
  Vec3 WorldToScreen(Vec3 point) const;

  void OnEnable() override;

  int priority = 0;
  float fieldOfView = 60;  // vertical, degrees
  float nearPlane = 0.2f;
  float farPlane = 3000;
  // Moves the picture without turning the camera, in half screens: makes room for a side panel.
  Vec2 lensShift{0};
  float magnification = 1;  // of the picture, on top of the field of view

 private:
  uint64_t enabledFrame_ = 0;
};

}  // namespace palun
