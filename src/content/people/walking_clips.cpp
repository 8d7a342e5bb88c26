#include "content/people/walking_clips.h"

#include "content/people/person.h"

namespace palun {
namespace {

using enum HumanBone;
using Keys = std::vector<Vec3>;

constexpr float kLeastFlight = 0.3f;  // seconds

Keys Pitches(std::initializer_list<float> degrees, float roll = 0) {
  Keys keys;
  for (const float pitch : degrees) keys.emplace_back(pitch, 0, roll);
  return keys;
}

// Gives the right limb these keys, and the left one their mirror image `lag` keys later.
void AddPair(AnimationClip& clip, HumanBone right, HumanBone left, Keys keys, int lag = 0) {
  clip.tracks.push_back({right, keys});
  std::rotate(keys.begin(), keys.begin() + lag, keys.end());
  for (Vec3& key : keys) key *= Vec3(1, -1, -1);
  clip.tracks.push_back({left, std::move(keys)});
}

struct Gait {
  float seconds;  // for two steps
  float swing;    // of the thighs, degrees either way
  float knee;     // at its most bent
  float elbow;
  float lean;
  float squat = 0;  // degrees that the thighs are raised throughout
};

AnimationClip Stride(const Gait& gait) {
  const auto [seconds, swing, knee, elbow, lean, squat] = gait;
  const float drop = 0.82f * (1 - CosDeg(squat)), dip = 0.4f * (1 - CosDeg(swing));
  AnimationClip clip{
      .seconds = seconds,
      .tracks = {{Hips, {{0, -swing / 6, 0}, kZero, {0, swing / 6, 0}, kZero}},
                 {Spine, {{lean, swing / 3, 0}, {lean, 0, 0}, {lean, -swing / 3, 0}, {lean, 0, 0}}},
                 {Head, Pitches({-lean * 0.7f})}},
      .hipOffsets = {-kUp * (drop + dip), -kUp * drop, -kUp * (drop + dip), -kUp * drop}};
  AddPair(clip, RightUpperLeg, LeftUpperLeg,
          Pitches({-swing - squat, -squat, swing * 0.8f - squat, -swing * 0.6f - squat}), 2);
  AddPair(
      clip, RightLowerLeg, LeftLowerLeg,
      Pitches({knee * 0.1f + 2 * squat, knee * 0.15f + 2 * squat, knee * 0.4f + 2 * squat, knee + 2 * squat}),
      2);
  AddPair(clip, RightFoot, LeftFoot, Pitches({-squat}));
  AddPair(clip, RightUpperArm, LeftUpperArm, Pitches({swing, 0, -swing, 0}), 2);
  AddPair(clip, RightLowerArm, LeftLowerArm, Pitches({-elbow, -elbow - 15}));
  return clip;
}

AnimationClip Crawl(float reach) {
  AnimationClip clip{.seconds = 1.3f,
                     .tracks = {{Hips, Pitches({88})}, {Chest, Pitches({-22})}, {Head, Pitches({-45})}},
                     .hipOffsets = {{0, -0.8f, 0}}};
  AddPair(clip, RightUpperArm, LeftUpperArm, Pitches({-105 - reach, -105 + reach}, 20), 1);
  AddPair(clip, RightLowerArm, LeftLowerArm, Pitches({-55 + reach, -55 - reach}), 1);
  AddPair(clip, RightUpperLeg, LeftUpperLeg, {{0, 0, 6}, {0, 0, 6 + reach}}, 1);
  AddPair(clip, RightFoot, LeftFoot, Pitches({55}));
  return clip;
}

// Thighs raised by `degrees` and the knees bent twice as far, so the feet stay flat under the hips.
void Squat(AnimationClip& clip, const std::vector<float>& degrees) {
  Keys thighs, knees, feet;
  for (const float squat : degrees) {
    thighs.emplace_back(-squat, 0, 0);
    knees.emplace_back(2 * squat, 0, 0);
    feet.emplace_back(-squat, 0, 0);
    clip.hipOffsets.push_back(-kUp * 0.82f * (1 - CosDeg(squat)));
  }
  AddPair(clip, RightUpperLeg, LeftUpperLeg, thighs);
  AddPair(clip, RightLowerLeg, LeftLowerLeg, knees);
  AddPair(clip, RightFoot, LeftFoot, feet);
}

struct Flight {
  float lean;
  float leadThigh, leadKnee;    // the right leg
  float trailThigh, trailKnee;  // the left
  float toes;                   // pointed down
  float reach, spread, elbow;   // of both arms: forward, out to the side
};

// A pose in the air, held while the walker rises or falls.
AnimationClip InFlight(const Flight& pose) {
  const auto [lean, leadThigh, leadKnee, trailThigh, trailKnee, toes, reach, spread, elbow] = pose;
  AnimationClip clip{.seconds = 1,
                     .tracks = {{Spine, Pitches({lean})},
                                {Head, Pitches({-lean * 0.6f})},
                                {RightUpperLeg, Pitches({leadThigh})},
                                {RightLowerLeg, Pitches({leadKnee})},
                                {LeftUpperLeg, Pitches({trailThigh}, -4)},
                                {LeftLowerLeg, Pitches({trailKnee})}}};
  AddPair(clip, RightFoot, LeftFoot, Pitches({toes}));
  AddPair(clip, RightUpperArm, LeftUpperArm, Pitches({-reach}, spread));
  AddPair(clip, RightLowerArm, LeftLowerArm, Pitches({-elbow}));
  return clip;
}

// Along the walker's "climb", its upward speed: the push off with a knee driven up and the arms swung,
// the tuck at the top, and the legs let down to meet the ground, the arms out in front for balance.
std::vector<Animator::State::Stop> Leap() {
  return {{-4, InFlight({6, -30, 38, -14, 30, 18, 55, 22, 35})},
          {0, InFlight({14, -62, 92, -46, 84, 22, 38, 14, 60})},
          {3, InFlight({10, -72, 88, 14, 34, 38, 70, 10, 50})}};
}

// Knees give on touching down, and straighten.
AnimationClip Landing() {
  AnimationClip clip{.seconds = 0.5f,
                     .loops = false,
                     .tracks = {{Spine, Pitches({8, 24, 10, 0})}, {Head, Pitches({-6, -16, -6, 0})}}};
  Squat(clip, {22, 46, 18, 0});
  AddPair(clip, RightUpperArm, LeftUpperArm, {{-45, 0, 18}, {-35, 0, 14}, {-12, 0, 6}, kZero});
  AddPair(clip, RightLowerArm, LeftLowerArm, Pitches({-40, -55, -25, -10}));
  return clip;
}

AnimationClip Somersault() {
  AnimationClip clip{.seconds = 0.7f,
                     .tracks = {{Hips, Pitches({0, 90, 180, 270})},
                                {Spine, Pitches({40})},
                                {Chest, Pitches({30})},
                                {Head, Pitches({30})}},
                     .hipOffsets = {{0, -0.55f, 0}, {0, -0.3f, 0}, {0, -0.35f, 0}, {0, -0.7f, 0}}};
  AddPair(clip, RightUpperLeg, LeftUpperLeg, Pitches({-95}));
  AddPair(clip, RightLowerLeg, LeftLowerLeg, Pitches({125}));
  AddPair(clip, RightUpperArm, LeftUpperArm, Pitches({-50}));
  AddPair(clip, RightLowerArm, LeftLowerArm, Pitches({-70}));
  return clip;
}

// Both arms swung to one side, and the hips to the other.
AnimationClip SwayDance() {
  AnimationClip clip{.seconds = 0.7f,
                     .tracks = {{Hips, {{0, 0, 12}, {0, 0, -12}}}, {Spine, {{0, 15, -20}, {0, -15, 20}}}},
                     .hipOffsets = {{-0.07f, -0.03f, 0}, {0.07f, -0.03f, 0}}};
  AddPair(clip, RightUpperArm, LeftUpperArm, {{-20, 0, 160}, {-20, 0, 110}}, 1);
  AddPair(clip, RightLowerArm, LeftLowerArm, {{0, 0, 45}, {0, 0, 10}}, 1);
  AddPair(clip, RightUpperLeg, LeftUpperLeg, {{0, 0, -2}, {0, 0, 14}}, 1);
  return clip;
}

// High knees, and a punch at the sky with every one.
AnimationClip StompDance() {
  AnimationClip clip{
      .seconds = 0.9f,
      .tracks = {{Spine, {{8, 18, 0}, kZero, {8, -18, 0}, kZero}}, {Head, Pitches({10, -10, 10, -10})}},
      .hipOffsets = {{0, 0.04f, 0}, {0, -0.05f, 0}, {0, 0.04f, 0}, {0, -0.05f, 0}}};
  AddPair(clip, RightUpperLeg, LeftUpperLeg, Pitches({-80, -18, 0, -18}, 6), 2);
  AddPair(clip, RightLowerLeg, LeftLowerLeg, Pitches({95, 36, 0, 36}), 2);
  AddPair(clip, RightUpperArm, LeftUpperArm, Pitches({15, -50, -160, -50}, 8), 2);
  AddPair(clip, RightLowerArm, LeftLowerArm, Pitches({-90, -100, -10, -100}), 2);
  return clip;
}

// Takes over the standing clips' idle.
Animator::State Upright(Animator& animator, std::string parameter) {
  AddStandingClips(animator);
  return {"Neutral Idle",
          {animator.states.front().clips.front(),
           {1.5f, Stride({0.95f, 26, 55, 15, 2})},
           {4, Stride({0.66f, 42, 100, 75, 10})},
           {6.5f, Stride({0.52f, 55, 115, 85, 18})}},
          std::move(parameter)};
}

std::string_view StateAskedFor(const Animator& animator) {
  if (animator.Parameter("rolling") != 0) return "Roll";
  if (animator.Parameter("airborne") != 0) return "Jump";
  // A jump ends in a landing, played out unless a new jump or a roll cuts it short. A step off a kerb
  // is too short a flight for one.
  const std::string_view current = animator.CurrentState();
  if ((current == "Jump" && animator.Progress() > kLeastFlight) ||
      (current == "Land" && animator.Progress() < 1))
    return "Land";
  if (animator.Parameter("prone") != 0) return "Prone";
  if (animator.Parameter("crouched") != 0) return "Crouch";
  if (animator.Parameter("moving") != 0) return "Neutral Idle";
  // A copy in a room is told which dance its owner plays; the owner plays it itself.
  for (const char* dance : {"animroblox", "animpubg"}) {
    if (animator.Parameter(dance) != 0) return dance;
  }
  return animator.CurrentState().starts_with("anim") ? animator.CurrentState() : "Neutral Idle";
}

}  // namespace

void AddWalkerClips(Animator& animator) {
  animator.states = {
      Upright(animator, "pace"),
      {"Crouch", {{0, Stride({2, 0, 0, 50, 28, 55})}, {1.1f, Stride({1, 20, 22, 50, 32, 50})}}, "pace"},
      {"Prone", {{0, Crawl(0)}, {0.6f, Crawl(25)}}, "pace"},
      {"Jump", Leap(), "climb"},
      {"Land", {{0, Landing()}}},
      {"Roll", {{0, Somersault()}}},
      {"animroblox", {{0, SwayDance()}}},
      {"animpubg", {{0, StompDance()}}}};
  for (const Animator::State& state : animator.states) {
    animator.transitions.push_back(
        {"", state.name, [name = state.name](Animator& self) { return StateAskedFor(self) == name; }, 0.15f});
  }
}

void AddFollowerClips(Animator& animator) { animator.states = {Upright(animator, "Speed")}; }

void AddSeatedClip(Animator& animator) {
  AnimationClip clip{.seconds = 6, .tracks = {{Head, {{0, -10, 0}, {0, 12, 0}}}}};
  AddPair(clip, RightUpperLeg, LeftUpperLeg, Pitches({-92}));
  AddPair(clip, RightLowerLeg, LeftLowerLeg, Pitches({55}));
  AddPair(clip, RightUpperArm, LeftUpperArm, Pitches({-35}, -8));
  AddPair(clip, RightLowerArm, LeftLowerArm, Pitches({-60}));
  animator.states = {{"Seated", {{0, clip}}}};
}

}  // namespace palun
