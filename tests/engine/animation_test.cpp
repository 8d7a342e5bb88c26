#include "engine/animation/animator.h"
#include "engine/animation/constraints.h"
#include "support/test_app.h"

namespace palun {
namespace {

AnimationClipPtr Nod(AnimationClip::Keys keys, bool loops = true) {
  return std::make_shared<AnimationClip>(AnimationClip{.loops = loops, .tracks = {{HumanBone::Head, keys}}});
}

struct AnimationTest : testing::Test {
  AnimationTest() { animator.SetBone(HumanBone::Head, head); }
  float Pitch() const { return DeltaAngle(0, ToEuler(head.LocalRotation()).x); }

  std::unique_ptr<App> app = MakeTestApp();
  Object& root = app->GetScene().AddObject("Root", {3, 1, 2}, Euler(0, 70, 0));
  Object& head = root.AddChild("Head");
  Animator& animator = root.Add<Animator>();
};

TEST_F(AnimationTest, BlendsNeighbouringClipsAndHoldsTheEnds) {
  animator.states = {{"Move", {{Nod({kZero}), 0}, {Nod({{20, 0, 0}}), 2}, {Nod({{60, 0, 0}}), 6}}, "Speed"}};
  for (const auto& [speed, pitch] : {std::pair{-1, 0}, {1, 10}, {2, 20}, {5, 50}, {9, 60}}) {
    animator.SetInteger("Speed", speed);
    RunFrames(*app, 1);
    EXPECT_NEAR(Pitch(), pitch, 0.01f) << speed;
  }
}

TEST_F(AnimationTest, ATriggerFadesToAClipThatPlaysOnceAndReturns) {
  animator.states = {{"Idle", {{Nod({kZero})}}},
                     {"Bow", {{Nod({{40, 0, 0}, {40, 0, 0}, {10, 0, 0}}, false)}}}};
  animator.transitions = {{"", "Bow", {{"Bow"}}, 0.2f}, {"Bow", "Idle", {}, 0, 1.5f}};
  animator.SetTrigger("Bow");
  RunSeconds(*app, 0.1f);
  EXPECT_NEAR(Pitch(), 20, 1);
  RunSeconds(*app, 1.2f);
  EXPECT_NEAR(Pitch(), 10, 0.01f);
  RunSeconds(*app, 0.5f);
  animator.Play("Unknown");
  EXPECT_EQ(animator.CurrentState(), "Idle");
}

TEST_F(AnimationTest, APartialWeightDoesNotCreepOnAnUnanimatedBone) {
  root.Add<RotationConstraint>(head, root.AddChild("Target", kZero, Euler(60, 0, 0))).weight = 0.25f;
  RunFrames(*app, 30);
  EXPECT_NEAR(Pitch(), 15, 0.1f);
}

TEST_F(AnimationTest, ALimbReachesItsTargetWithTheJointTowardsTheHint) {
  Object& knee = root.AddChild("Thigh").AddChild("Knee", {0, -0.5f, 0});
  Object& foot = knee.AddChild("Foot", {0, -0.5f, 0});
  Object& target = root.AddChild("Target", {0, -0.6f, 0});
  root.Add<TwoBoneConstraint>(foot, target, root.AddChild("Hint", kRight), kForward);
  RunFrames(*app, 1);
  EXPECT_THAT(foot.Position(), IsNear(target.Position(), 1e-3f));
  EXPECT_THAT(root.ToLocalPoint(knee.Position()), IsNear(Vec3(0.4f, -0.3f, 0), 1e-3f));
  EXPECT_GT(Dot(knee.Forward(), root.Right()), 0.5f);

  target.SetLocalPosition({0, 0, 5});
  RunFrames(*app, 1);
  EXPECT_THAT(root.ToLocalPoint(foot.Position()), IsNear(kForward, 1e-3f));
}

}  // namespace
}  // namespace palun
