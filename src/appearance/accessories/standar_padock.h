#pragma once

#include "engine/scene/object.h"

namespace palun {

// The paddock stand: shown, with the bike tilted on it, while the rider is off the bike.
class StandarPadock : public Component {
 public:
  void SetPaddockPositionAndRotation() { TogglePaddock(true); }
  void SetPaddockNonaktif() { TogglePaddock(false); }
  void TogglePaddock(bool isActive);

  void OnCreate() override;

  Handle<Object> _standarPaddock;
  bool _enableTilt = true;
  std::vector<Handle<Object>> _objectsToTilt;
  Handle<Object> _tiltParent;  // when set, it is tilted in place of the list
  float _tiltAngle = 8;

 private:
  std::vector<std::pair<Handle<Object>, Quat>> _originalRotations;
};

}  // namespace palun
