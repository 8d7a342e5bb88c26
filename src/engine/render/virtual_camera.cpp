/*
 * Places the camera anew each frame, by its target or at its parent's origin, then aims it, then
 * adds the shake. The rotation starts from identity each time, so the last frame's shake does not
 * pile up.
 */
#include "engine/render/virtual_camera.h"

#include "engine/math/random.h"
#include "engine/scene/object.h"

namespace palun {
namespace {

constexpr float kShakeDegrees = 0.5f;
constexpr float kShakesPerSecond = 7;

}  // namespace

void VirtualCamera::OnEnable() {
  Camera::OnEnable();
  headingKnown_ = false;
}

void VirtualCamera::OnLateUpdate(float dt) {
  Self().SetLocalRotation(kIdentity);
  if (follow) {
    // Only the heading lags. Lagging in position would leave it far behind a fast bike.
    const float target = ToEuler(follow->Rotation()).y;
    // The first frame after OnEnable takes the target's heading outright, so the camera does not
    // swing in from an old one.
    heading_ =
        std::exchange(headingKnown_, true) ? LerpAngle(heading_, target, Damping(turnRate, dt)) : target;
    Self().SetPosition(follow->Position() + Euler(0, heading_, 0) * followOffset);
  } else {
    Self().SetLocalPosition(kZero);
  }
  if (lookAt) Self().LookAt(lookAt->Position() + Euler(0, heading_, 0) * aimOffset);

  shakePhase_ += frequencyGain * kShakesPerSecond * dt;
  const auto shake = [this](float row) {
    return (Noise({shakePhase_, row}) - 0.5f) * kShakeDegrees * amplitudeGain;
  };
  Self().SetLocalRotation(Self().LocalRotation() * Euler(shake(0), shake(7), shake(14)));
}

}  // namespace palun
