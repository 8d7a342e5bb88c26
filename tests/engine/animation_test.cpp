/*
 * Runs the animator and the two-bone constraint in a test app and reads the bones back once frames
 * have passed. A test sets a parameter, trigger or target, lets time run, and then looks at the
 * scene. The steps of the first test build on each other, since the animator carries its state and
 * fade from one to the next.
 */
#include "engine/animation/animator.h"
#include "engine/animation/constraints.h"
#include "support/test_app.h"

namespace palun {
namespace {

AnimationClip Pitched(float degrees) { return {.tracks = {{HumanBone::Head, {{degrees, 0, 0}}}}}; }

TEST(Animation, BlendsAlongAParameterAndFadesOnATrigger) {
  const auto app = MakeTestApp();
  Object& head = app->GetScene().AddObject("Head");
  auto& animator = head.Add<Animator>();
  animator.bones[static_cast<size_t>(HumanBone::Head)] = head;
  animator.states = {{"Move", {{0, Pitched(10)}, {4, Pitched(30)}}, "Speed"}, {"Jump", {{0, Pitched(80)}}}};
  animator.transitions = {{"", "Jump", [](Animator& a) { return a.TakeTrigger("Jump"); }, 0.5f},
                          {"Jump", "Move", [](Animator& a) { return a.Progress() >= 1; }, 0}};
  const auto pitchAfter = [&](float seconds) {
    RunSeconds(*app, seconds);
    return ToEuler(head.LocalRotation()).x;
  };
  // Speeds between the clips at 0 and 4 blend by share, so 1 gives 10 + 20 / 4 = 15. Both -1 and 9
  // lie outside and take the nearest clip.
  for (const auto& [speed, pitch] : {std::pair{-1, 10}, {1, 15}, {9, 30}}) {
    animator.SetParameter("Speed", float(speed));
    EXPECT_NEAR(pitchAfter(0.1f), pitch, 0.1f);
  }
  animator.SetTrigger("Jump");
  // Half of the 0.5 s fade has passed, and halfway from 30 to 80 is 55.
  EXPECT_NEAR(pitchAfter(0.25f), 55, 1);
  EXPECT_NEAR(pitchAfter(0.5f), 80, 0.1f);
  EXPECT_NEAR(pitchAfter(0.5f), 30, 0.1f);
}

TEST(Animation, ALimbReachesItsTargetAndBendsTowardsItsHint) {
  const auto app = MakeTestApp();
  Scene& scene = app->GetScene();
  Object& knee = scene.AddObject("Hip").AddChild("Knee", {0, -0.4f, 0});
  auto& leg = scene.AddObject("Rig").Add<TwoBoneConstraint>();
  leg.bone = knee.AddChild("Foot", {0, -0.5f, 0});
  leg.hint = scene.AddObject("Hint", {0, 0, 5});
  leg.target = scene.AddObject("Target", {0.2f, -0.6f, 0});
  RunFrames(*app, 1);
  EXPECT_THAT(leg.bone->Position(), IsNear(leg.target->Position(), 1e-3f));
  // The target is 0.63 m from the hip and the leg is 0.9 m long, so the knee must stand about 0.32
  // m off the line between them, on the hint's side.
  EXPECT_GT(knee.Position().z, 0.2f);
  leg.target->SetPosition({0, -3, 0});
  RunFrames(*app, 1);
  // Out of reach, the leg stretches straight down to its full 0.4 + 0.5 m.
  EXPECT_THAT(leg.bone->Position(), IsNear(Vec3(0, -0.9f, 0), 0.005f));
}

TEST(Animation, ALimbWithoutLengthIsLeftAsItIs) {
  const auto app = MakeTestApp();
  Scene& scene = app->GetScene();
  auto& leg = scene.AddObject("Rig").Add<TwoBoneConstraint>();
  Object& hip = scene.AddObject("Hip");
  Object& knee = hip.AddChild("Knee", {0, -0.4f, 0});
  leg.bone = knee.AddChild("Foot", {0, -0.5f, 0});
  leg.hint = scene.AddObject("Hint", {0, 0, 5});
  leg.target = scene.AddObject("Target", {0.2f, -0.6f, 0});
  // Far out, a bone's length is below what a float there can tell apart; at home, the bones fold up.
  const std::pair<Vec3, Vec3> cases[] = {{Vec3(1e9f), kZero}, {kZero, {0, 0.5f, 0}}, {Vec3(NAN), kZero}};
  for (const auto& [place, footUp] : cases) {
    hip.SetPosition(place);
    // Raising the foot by 0.5 puts it right on the knee, which leaves a lower bone of no length.
    leg.bone->SetLocalPosition(Vec3(0, -0.5f, 0) + footUp);
    leg.target->SetPosition(place + Vec3(0.2f, -0.6f, 0));
    const Quat before = knee.Rotation();
    RunFrames(*app, 1);
    // A NaN from dividing by no length would also fail here, as it equals nothing.
    EXPECT_EQ(knee.Rotation(), before) << place.x;
  }
}

}  // namespace
}  // namespace palun
