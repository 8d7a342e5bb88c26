#include "appearance/accessories/standar_padock.h"

#include "engine/scene/scene.h"

namespace palun {

void StandarPadock::OnCreate() {
  if (GetScene().Instance<StandarPadock>()) return Destroy();
  GetScene().SetInstance(this);
  SetActive(standarPaddock, false);
  for (Object* object : tiltParent ? std::vector{tiltParent} : objectsToTilt) {
    if (object && enableTilt) originalRotations_.emplace_back(object, object->LocalRotation());
  }
}

void StandarPadock::TogglePaddock(bool isActive) {
  SetActive(standarPaddock, isActive);
  for (const auto& [object, original] : originalRotations_) {
    if (object) object->SetLocalRotation(isActive ? Euler(0, 0, tiltAngle) : original);
  }
}

}  // namespace palun
