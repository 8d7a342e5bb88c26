#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/scene/component.h"

namespace palun {

// Names a humanoid's bones and plays clips on them. It starts in its first state; without states it
// leaves the bones alone.
class Animator : public Component {
 public:
  // One clip, or several blended in step by where a parameter lies between their thresholds.
  struct State {
    struct Motion {
      AnimationClipPtr clip;
      float threshold = 0;  // rising
    };

    std::string name;
    std::vector<Motion> motions;
    std::string blendParameter;
  };

  enum class Test { IsSet, IsClear, Greater, Less, Equals };
  struct Condition {
    std::string parameter;
    Test test = Test::IsSet;
    float value = 0;
  };
  // The first one whose conditions all hold is taken.
  struct Transition {
    std::string from;  // empty: any other state
    std::string to;
    std::vector<Condition> conditions;
    float fadeSeconds = kDefaultFade;
    float exitPhase = 0;  // clip lengths that must have played
  };

  static constexpr float kDefaultFade = 0.2f;

  // Null for a bone that this skeleton lacks.
  Object* GetBone(HumanBone bone) const { return bones_[size_t(bone)].object; }
  // The object's present pose is its rest pose.
  void SetBone(HumanBone bone, Object& object);

  // A parameter that was never set reads as 0.
  void SetFloat(std::string_view name, float value) { Find(name).value = value; }
  void SetInteger(std::string_view name, int value) { SetFloat(name, float(value)); }
  void SetBool(std::string_view name, bool value) { SetFloat(name, value); }
  // Stays set until a transition uses it.
  void SetTrigger(std::string_view name) { Find(name) = {1, true}; }
  void ResetTrigger(std::string_view name) { SetFloat(name, 0); }
  float GetFloat(std::string_view name) const;
  int GetInteger(std::string_view name) const { return int(GetFloat(name)); }
  bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }

  // Both start the state from its beginning. An unknown name is logged and changes nothing.
  void Play(std::string_view state) { CrossFade(state, 0); }
  void CrossFade(std::string_view state, float seconds = kDefaultFade);
  std::string_view CurrentState() const;

  void OnAnimate(float dt) override;

  std::vector<State> states;
  std::vector<Transition> transitions;
  float speed = 1;

 private:
  struct Bone {
    Handle<Object> object;
    Pose rest;
    Pose fadeFrom;
  };
  struct Parameter {
    float value = 0;
    bool isTrigger = false;
  };

  Parameter& Find(std::string_view name);
  bool Holds(const Condition& condition) const;
  void TakeTransition();

  std::array<Bone, kHumanBoneCount> bones_;
  std::map<std::string, Parameter, std::less<>> parameters_;
  size_t current_ = 0;
  float phase_ = 0;
  float fadeSeconds_ = 0;
  float fadeLeft_ = 0;
};

}  // namespace palun
