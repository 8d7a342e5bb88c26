/*
 * Computes the easing curves and passes tweens to the scheduler of the owner's scene, which
 * advances them.
 */
#include "engine/scene/tween.h"

#include "engine/scene/scene.h"
#include "engine/scene/scheduler.h"

namespace palun {

float Eased(Ease ease, float t) {
  constexpr float kOvershoot = 1.70158f;  // a tenth past the end
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2 - t);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    // Dips below zero first: t = 0.5 gives about -0.088, and OutBack mirrors that to 1.088.
    case Ease::InBack: return t * t * ((kOvershoot + 1) * t - kOvershoot);
    case Ease::OutBack: return 1 - Eased(Ease::InBack, 1 - t);
  }
  return t;
}

void Tween(Object& owner, float seconds, Ease ease, std::function<void(float)> apply,
           std::function<void()> done) {
  owner.GetScene().GetScheduler().AddTween({owner, seconds, ease, std::move(apply), std::move(done)});
}

void TweenScale(Object& owner, Vec3 to, float seconds, Ease ease, std::function<void()> done) {
  // The starting scale is read now, not at the first step. The captured reference relies on
  // AdvanceTweens checking the owner's handle before it calls apply.
  const auto apply = [&owner, from = owner.LocalScale(), to](float t) {
    owner.SetLocalScale(glm::mix(from, to, t));
  };
  Tween(owner, seconds, ease, apply, std::move(done));
}

void CancelTweens(Object& owner) { owner.GetScene().GetScheduler().CancelTweens(owner); }

}  // namespace palun
