/*
 * Three small behaviours that act each frame on the object they sit on and share no state.
 * FollowPlayer looks up its target and animator once, in OnStart; without a target it does
 * nothing, without an animator it still walks but sets no Speed. HadapPlayer works from the live
 * camera and WaterScroller from the clock.
 */
#include "modes/world/animated_props.h"

#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/render/camera.h"
#include "engine/render/renderers.h"
#include "engine/scene/scene.h"

namespace palun {

void FollowPlayer::OnStart() {
  player_ = GetScene().FindWithTag("PlayerWalk");
  if (!player_) GetLog().Error("Objek dengan tag 'PlayerWalk' tidak ditemukan.");
  animator_ = Self().Get<Animator>();
  if (!animator_) return GetLog().Error("Animator tidak ditemukan.");
  if (std::ranges::count(animator_->states, "Speed", &Animator::State::parameter) > 0) {
    GetLog().Info("Parameter 'Speed' ditemukan di Animator.");
  } else {
    GetLog().Error("Parameter 'Speed' tidak ditemukan di Animator.");
  }
}

void FollowPlayer::OnUpdate(float dt) {
  if (!player_) return;
  const Vec3 toPlayer = player_->Position() - Self().Position();
  const float speed = Length(toPlayer) > stoppingDistance ? followSpeed : 0;
  if (speed > 0) {
    Self().SetWorldPose({MoveTowards(Self().Position(), player_->Position(), speed * dt),
                         Slerp(Self().Rotation(), LookRotation(toPlayer), dt * 5)});
  }
  // Eased, or the legs would flicker between two clips while it keeps pace with a slow walker.
  if (animator_) animator_->SetParameter("Speed", MoveTowards(animator_->Parameter("Speed"), speed, dt * 12));
  GetLog().Info("Speed: {}", speed);
}

void HadapPlayer::OnUpdate(float /*dt*/) {
  const Camera* camera = Camera::Current(GetScene());
  if (!lookToCamera || !camera) return;
  Self().LookAt(camera->Self().Position());
  // LookAt also tilts, so only the yaw is kept; the half turn brings -z to the camera.
  Self().SetLocalRotation(Euler(0, ToEuler(Self().LocalRotation()).y + 180, 0));
}

void WaterScroller::OnUpdate(float /*dt*/) {
  const double flow = GetClock().time * scrollSpeed;
  // Wrapped below 1 in double precision, so the offset stays fine-grained however long the clock
  // runs. At speed 0.1, v repeats every 10 s and u every 100 s.
  Self().Get<MeshRenderer>()->OwnMaterial()->uvOffset = {std::fmod(flow / 10, 1), std::fmod(flow, 1)};
}

}  // namespace palun
