/*
 * Shows or hides a stand and tilts objects along with it. OnCreate records their local rotations,
 * which every later toggle needs to undo the tilt.
 */
#include "appearance/accessories/standar_padock.h"

#include "engine/scene/scene.h"

namespace palun {

void StandarPadock::OnCreate() {
  if (GetScene().Instance<StandarPadock>()) return Destroy();
  GetScene().SetInstance(this);
  SetActive(_standarPaddock, false);
  for (Object* object : _tiltParent ? std::vector{_tiltParent} : _objectsToTilt) {
    if (object && _enableTilt) _originalRotations.emplace_back(object, object->LocalRotation());
  }
}

void StandarPadock::TogglePaddock(bool isActive) {
  SetActive(_standarPaddock, isActive);
  for (const auto& [object, original] : _originalRotations) {
    // The angle replaces the local rotation, so repeated toggles do not add up.
    if (object) object->SetLocalRotation(isActive ? Euler(0, 0, _tiltAngle) : original);
  }
}

}  // namespace palun
