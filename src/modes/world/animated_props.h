#pragma once

#include "engine/scene/object.h"

namespace palun {

class Animator;

// A figure that walks after the player on foot.
class FollowPlayer : public Component {
 public:
  void OnStart() override;
  void OnUpdate(float dt) override;

  float followSpeed = 1;
  float stoppingDistance = 2;

 private:
  Handle<Object> player_;
  Handle<Animator> animator_;
};

// Keeps upright and turns its -z side to the live camera.
class HadapPlayer : public Component {
 public:
  void OnUpdate(float dt) override;

  bool lookToCamera = true;
};

// Scrolls its renderer's texture.
class WaterScroller : public Component {
 public:
  void OnUpdate(float dt) override;

  float scrollSpeed = 0.1f;
};

}  // namespace palun
