#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace palun {

// Parents come before their children. The ids from here up to kHumanBoneCount are for fingers and the
// face, which a skeleton may lack.
// clang-format off
enum class HumanBone {
  Hips, Spine, Chest, Neck, Head,
  LeftUpperArm, LeftLowerArm, LeftHand, RightUpperArm, RightLowerArm, RightHand,
  LeftUpperLeg, LeftLowerLeg, LeftFoot, RightUpperLeg, RightLowerLeg, RightFoot,
};
// clang-format on
inline constexpr int kHumanBoneCount = 55;

// Keys are evenly spaced in time; a looping clip runs on from its last key to its first.
struct AnimationClip {
  struct Track {
    HumanBone bone;
    std::vector<Vec3> angles;  // Euler, from the rest pose
  };

  float seconds = 1;
  bool loops = true;
  std::vector<Track> tracks;
  std::vector<Vec3> hipOffsets;
};

// A humanoid's bones, and a state machine that poses them. Without states it leaves them alone.
class Animator : public Component {
 public:
  struct State {
    struct Stop {
      float value;
      AnimationClip clip;
    };

    std::string name;
    std::vector<Stop> clips;  // several are blended along `parameter`, by ascending value
    std::string parameter;
  };
  struct Transition {
    std::string from;  // empty: any other state
    std::string to;
    std::function<bool(Animator&)> when;
    float fadeSeconds = 0.2f;
  };

  Object* GetBone(HumanBone bone) const { return bones[static_cast<size_t>(bone)]; }

  // Ints and flags are numbers too. An unset parameter is 0.
  void SetParameter(std::string_view name, float value) { parameters_[std::string(name)] = value; }
  float Parameter(std::string_view name) const;
  void SetTrigger(std::string_view name) { SetParameter(name, 1); }
  // Whether it was set; it is cleared by being taken.
  bool TakeTrigger(std::string_view name);

  // The first state plays until another is asked for.
  void Play(std::string_view state, float fadeSeconds = 0);
  std::string_view CurrentState() const;
  // How many times through its clip the state has run.
  float Progress() const { return progress_; }

  void OnCreate() override;
  void OnAnimate(float dt) override;

  std::array<Handle<Object>, kHumanBoneCount> bones;
  std::vector<State> states;
  std::vector<Transition> transitions;

 private:
  struct Posture {
    Posture() { rotations.fill(kIdentity); }
    void Blend(const Posture& other, float weight);

    std::array<Quat, kHumanBoneCount> rotations;
    Vec3 hipOffset = kZero;
  };

  static Posture Sample(const AnimationClip& clip, float progress);
  Posture Advance(const State& state, float dt);

  std::map<std::string, float, std::less<>> parameters_;
  size_t state_ = 0;
  float progress_ = 0;
  Posture shown_, fadingFrom_;
  float fadeLeft_ = 0, fadeSeconds_ = 0;
  Vec3 restingHips_ = kZero;
};

}  // namespace palun
