#include "engine/animation/animator.h"

#include "engine/scene/object.h"

namespace palun {
namespace {

// The weighted sum of clips.
struct Mix {
  void Add(const AnimationClip& clip, float phase, float weight) {
    if (weight == 0) return;
    hipsOffset += clip.Sample(clip.hipsOffset, phase) * weight;
    for (const auto& [bone, keys] : clip.tracks) angles[size_t(bone)] += clip.Sample(keys, phase) * weight;
  }

  Vec3 hipsOffset = kZero;
  std::array<Vec3, kHumanBoneCount> angles{};
};

}  // namespace

void Animator::SetBone(HumanBone bone, Object& object) {
  bones_[size_t(bone)] = {object, object.LocalPose(), object.LocalPose()};
}

Animator::Parameter& Animator::Find(std::string_view name) {
  const auto found = parameters_.find(name);
  return found != parameters_.end() ? found->second : parameters_[std::string(name)];
}

float Animator::GetFloat(std::string_view name) const {
  const auto found = parameters_.find(name);
  return found != parameters_.end() ? found->second.value : 0;
}

std::string_view Animator::CurrentState() const {
  return current_ < states.size() ? states[current_].name : std::string_view();
}

void Animator::CrossFade(std::string_view state, float seconds) {
  const auto found = std::ranges::find(states, state, &State::name);
  if (found == states.end()) {
    GetLog().Warning("'{}' has no animation state '{}'.", Self().Name(), state);
    return;
  }
  current_ = found - states.begin();
  phase_ = 0;
  fadeSeconds_ = fadeLeft_ = seconds;
  // Fading from the pose as it stands lets one fade interrupt another without a jump.
  for (Bone& bone : bones_) {
    if (bone.object) bone.fadeFrom = bone.object->LocalPose();
  }
}

bool Animator::Holds(const Condition& condition) const {
  const float value = GetFloat(condition.parameter);
  switch (condition.test) {
    case Test::IsSet: return value != 0;
    case Test::IsClear: return value == 0;
    case Test::Greater: return value > condition.value;
    case Test::Less: return value < condition.value;
    case Test::Equals: return value == condition.value;
  }
  return false;
}

void Animator::TakeTransition() {
  for (const Transition& transition : transitions) {
    const bool leadsOn =
        transition.from.empty() ? transition.to != CurrentState() : transition.from == CurrentState();
    if (!leadsOn || phase_ < transition.exitPhase) continue;
    if (!std::ranges::all_of(transition.conditions, [&](const Condition& c) { return Holds(c); })) continue;
    for (const Condition& condition : transition.conditions) {
      if (Find(condition.parameter).isTrigger) ResetTrigger(condition.parameter);
    }
    CrossFade(transition.to, transition.fadeSeconds);
    return;
  }
}

void Animator::OnAnimate(float dt) {
  if (current_ >= states.size()) return;
  TakeTransition();
  const State& state = states[current_];
  if (state.motions.empty()) return;

  const float value = GetFloat(state.blendParameter);
  size_t upper = 0;
  while (upper + 1 < state.motions.size() && state.motions[upper].threshold < value) ++upper;
  const State::Motion &low = state.motions[upper > 0 ? upper - 1 : 0], &high = state.motions[upper];
  const float share = InverseLerp(low.threshold, high.threshold, value);
  phase_ += dt * speed * Lerp(1 / low.clip->seconds, 1 / high.clip->seconds, share);
  Mix mix;
  mix.Add(*low.clip, phase_, 1 - share);
  mix.Add(*high.clip, phase_, share);

  fadeLeft_ = std::max(0.0f, fadeLeft_ - dt);
  const float old = fadeLeft_ > 0 ? SmoothStep(fadeLeft_ / fadeSeconds_) : 0;
  for (size_t i = 0; i < bones_.size(); ++i) {
    const Bone& bone = bones_[i];
    if (!bone.object) continue;
    Pose pose{bone.rest.position, bone.rest.rotation * Euler(mix.angles[i])};
    if (HumanBone(i) == HumanBone::Hips) pose.position += mix.hipsOffset;
    if (old > 0) {
      pose = {Lerp(pose.position, bone.fadeFrom.position, old),
              Slerp(pose.rotation, bone.fadeFrom.rotation, old)};
    }
    bone.object->SetLocalPose(pose);
  }
}

}  // namespace palun
