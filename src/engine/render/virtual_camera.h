#pragma once

#include "engine/render/camera.h"

namespace palun {

// A camera on a rig: it trails one object, aims at another, and can shake. Without a target to follow
// it stays where its parent takes it.
class VirtualCamera : public Camera {
 public:
  void OnEnable() override;
  void OnLateUpdate(float dt) override;

  Handle<Object> follow, lookAt;
  Vec3 followOffset{0, 2, -4};  // from the target, turned by its heading only
  Vec3 aimOffset{0, 1, 0};      // likewise
  float turnRate = 6;           // per second at which it swings round behind the target
  float amplitudeGain = 0;      // the shake: about half a degree at 1
  float frequencyGain = 0;

 private:
  float heading_ = 0;
  bool headingKnown_ = false;
  float shakePhase_ = 0;
};

}  // namespace palun
