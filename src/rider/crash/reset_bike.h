#pragma once

#include "engine/scene/object.h"

namespace palun {

class Button;
class CrashDetector;

// Offers the reset control while the player's bike lies crashed, and puts the bike back.
class ResetBike : public Component {
 public:
  // Upright and at rest, a metre above where it fell.
  virtual void ResetCurrentBike();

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
  void WireButtons();
  void RememberFall();
  void PlaceBike();
  // A sound still playing after the reset is stopped, with the warning.
  void SilenceBike(std::string_view warning);
  // Back on its wheels where it lies, neither raised nor set upright.
  virtual void UnRagdoll();
};

// The online reset: it watches the local player's bike, and shows the control once per crash in place of
// the vlog camera's switch.
class ResetBikePhoton : public ResetBike {
 public:
  void ResetCurrentBike() override;

  void OnStart() override;
  void OnUpdate(float dt) override;

  Handle<Object> ButtonKamera;
  bool isResetButtonVisible = false;

 private:
  bool IsLocalBike() const;
  void UnRagdoll() override;
};

}  // namespace palun
