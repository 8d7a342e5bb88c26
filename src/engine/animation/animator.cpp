/*
 * Plays named states on a character's bones. On each OnAnimate at most one transition calls Play;
 * then the current state's clips are sampled into a posture, what is left of the old one is
 * blended in, and the result is written to the bones. Transitions are handed the animator, so
 * their conditions can read its parameters and take its triggers.
 */
#include "engine/animation/animator.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

namespace palun {
namespace {

Vec3 Evaluate(const std::vector<Vec3>& keys, float progress, bool loops) {
  if (keys.empty()) return kZero;
  const int count = static_cast<int>(keys.size());
  // A loop has one more stretch, from the last key back to the first. With four keys, progress 0.9
  // gives 3.6 in a loop, between keys 3 and 0, and 2.7 otherwise.
  const float position = loops ? Repeat(progress, 1) * float(count) : Clamp01(progress) * float(count - 1);
  const int index = static_cast<int>(position);
  const auto key = [&](int i) { return keys[loops ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
  return glm::catmullRom(key(index - 1), key(index), key(index + 1), key(index + 2), position - float(index));
}

}  // namespace

float Animator::Parameter(std::string_view name) const {
  const auto found = parameters_.find(name);
  return found == parameters_.end() ? 0 : found->second;
}

bool Animator::TakeTrigger(std::string_view name) {
  const auto found = parameters_.find(name);
  // Reading a trigger also clears it, so it fires once; an unknown name counts as not set.
  return found != parameters_.end() && std::exchange(found->second, 0) != 0;
}

void Animator::Play(std::string_view state, float fadeSeconds) {
  const auto found = std::ranges::find(states, state, &State::name);
  if (found == states.end()) return GetLog().Error("{} has no animation '{}'.", Self().Name(), state);
  state_ = found - states.begin();
  progress_ = 0;
  // The fade starts from the posture last shown, even one in mid-fade, so an interrupted fade does
  // not jump.
  fadingFrom_ = shown_;
  fadeLeft_ = fadeSeconds_ = fadeSeconds;
}

std::string_view Animator::CurrentState() const {
  return state_ < states.size() ? states[state_].name : std::string_view();
}

void Animator::OnCreate() {
  // Kept because OnAnimate overwrites the hips' position, and offsets added to that would pile up.
  if (const Object* hips = GetBone(HumanBone::Hips)) restingHips_ = hips->LocalPosition();
}

void Animator::OnAnimate(float dt) {
  if (state_ >= states.size()) return;
  for (const Transition& transition : transitions) {
    const bool leadsOn =
        transition.from.empty() ? transition.to != CurrentState() : transition.from == CurrentState();
    // The state is checked first, so a transition that does not apply here cannot use up a
    // trigger.
    if (!leadsOn || !transition.when(*this)) continue;
    Play(transition.to, transition.fadeSeconds);
    break;
  }
  shown_ = Advance(states[state_], dt);
  fadeLeft_ -= dt;
  // The old posture's share falls from 1 to 0. A fade of zero seconds never gets here, so nothing
  // is divided by zero.
  if (fadeLeft_ > 0) shown_.Blend(fadingFrom_, SmoothStep(fadeLeft_ / fadeSeconds_));
  for (size_t id = 0; id < bones.size(); ++id) {
    if (bones[id]) bones[id]->SetLocalRotation(shown_.rotations[id]);
  }
  if (Object* hips = GetBone(HumanBone::Hips)) hips->SetLocalPosition(restingHips_ + shown_.hipOffset);
}

// Blended clips run in step, so that a walk's left foot and a run's come down together.
Animator::Posture Animator::Advance(const State& state, float dt) {
  const float value = Parameter(state.parameter);
  // The stops must be in rising order and there must be at least one. With stops at 2 and 6, a
  // value of 3 blends in a quarter of the higher clip; beyond either end, both are the same stop.
  const auto above = std::ranges::upper_bound(state.clips, value, {}, &State::Stop::value);
  const State::Stop& low = above == state.clips.begin() ? *above : *(above - 1);
  const State::Stop& high = above == state.clips.end() ? low : *above;
  const float weight = InverseLerp(low.value, high.value, value);
  progress_ += dt / Lerp(low.clip.seconds, high.clip.seconds, weight);
  Posture posture = Sample(low.clip, progress_);
  if (weight > 0) posture.Blend(Sample(high.clip, progress_), weight);
  return posture;
}

Animator::Posture Animator::Sample(const AnimationClip& clip, float progress) {
  Posture posture;
  for (const auto& [bone, angles] : clip.tracks) {
    posture.rotations[static_cast<size_t>(bone)] = Euler(Evaluate(angles, progress, clip.loops));
  }
  posture.hipOffset = Evaluate(clip.hipOffsets, progress, clip.loops);
  return posture;
}

void Animator::Posture::Blend(const Posture& other, float weight) {
  for (size_t id = 0; id < rotations.size(); ++id)
    rotations[id] = Slerp(rotations[id], other.rotations[id], weight);
  hipOffset = Lerp(hipOffset, other.hipOffset, weight);
}

}  // namespace palun
