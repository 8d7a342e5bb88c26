// A soft dark patch on the ground under a bike or a person, for the night: the street lamps cast no
// shadows, and without one the bikes and the walkers float over the lit road.
#pragma once

#include "engine/scene/scene.h"

namespace palun {

class ContactShadow : public Component {
 public:
  // Across and along the object, in metres, at the ground; it spreads and fades as the object rises.
  Vec2 size{0.8f, 0.8f};
  float darkness = 0.6f;  // at its middle, in a full night

  void OnCreate() override;
  void OnLateUpdate(float dt) override;
  void OnDisable() override;

 private:
  Handle<Object> patch_;
};

// A shadow the size of a bike from wheel to wheel, or of a person's feet.
ContactShadow& AddBikeShadow(Object& bike, float wheelbase);
ContactShadow& AddFootShadow(Object& person);

}  // namespace palun
