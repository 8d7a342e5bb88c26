#pragma once

#include <functional>

#include "engine/render/camera.h"

namespace palun {

// A garage camera that keeps its subject in the middle of what the side panel leaves free, however wide
// the screen is.
class GarageCamera : public Camera {
 public:
  GarageCamera();

  void OnLateUpdate(float dt) override;

  float lookDown = 0;  // for a level camera: shows the picture from this much lower, in half screens
};

// Glides from the player's last view to wherever `goal` says, whenever its tab is opened.
class TabCamera : public GarageCamera {
 public:
  // From the view of the frame before.
  void GlideFrom(const Pose& view);

  void OnLateUpdate(float dt) override;

  std::function<Pose()> goal;

 private:
  Pose from_, to_;
  float progress_ = 1;
};

}  // namespace palun
