#pragma once

#include <functional>

#include "engine/math/math.h"

namespace palun {

class Object;

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InBack, OutBack };

// The eased fraction for t in 0..1. The back easings leave that range on the way.
float Eased(Ease ease, float t);

// Calls `apply` with the eased fraction once a frame for `seconds` of game time, last with 1, and
// then `done`. Tweens run in the order started, also while the owner is hidden, and end with it.
void Tween(Object& owner, float seconds, Ease ease, std::function<void(float)> apply,
           std::function<void()> done = {});
void TweenScale(Object& owner, Vec3 to, float seconds, Ease ease, std::function<void()> done = {});
void CancelTweens(Object& owner);

}  // namespace palun
