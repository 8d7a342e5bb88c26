#pragma once

#include "engine/scene/object.h"

namespace palun {

class Button;
class CrashDetector;

// Offers the reset control while the player's bike lies crashed, and puts the bike back.
class ResetBike : public Component {
 public:
  // Upright and at rest, a metre above where it fell.
  void ResetCurrentBike();

  void OnStart() override;
  void OnUpdate(float dt) override;

  Handle<Button> UnRagdollBikeButton;
  Handle<Button> resetBikeButton;
  Handle<Object> TombolReset;
  Vec3 lastFallPosition = kZero;
  Quat lastFallRotation = kIdentity;
  Handle<Object> bikeObject;
  Handle<Object> KameraUtama;

 protected:
  CrashDetector* Detector() const;
  void RememberFall();
  void PlaceBike();

 private:
  void UnRagdoll();
};

}  // namespace palun
