#include "content/people/person.h"
#include "engine/animation/animator.h"
#include "rider/crash/ragdoll_activator.h"
#include "support/riding_test.h"

namespace palun {
namespace {

// A computer rival on an empty plain, facing +z, with no route to follow.
class RivalCrash : public testing::Test {
 protected:
  RivalCrash() { Reset(); }
  void Reset() {
    app = MakeTestApp();
    AddPlain(app->GetScene());
    rival = BuildRivalBike(app->GetScene().AddObject("Rival"), {"Rival", 0, kWhite, {}});
    rival->bikeSettings.rollingResistance = 0;
    RunSeconds(*app, 0.5f);
  }
  RagdollActivatorAI& Detector() { return *rival->Self().Get<RagdollActivatorAI>(); }
  RigidBody& Body() { return *rival->bikeReferences.BikeRb; }

  std::unique_ptr<App> app;
  Handle<ArcadeBikeControllerProAI> rival;
};

// A hit is a crash when it changes the bike's speed by more than 10 m/s, and a knock no higher than the
// middle of its hull never is. A crashed rival is gone from the road, leaves its wreck and its rider, and
// stays so: no reset service looks after it.
TEST_F(RivalCrash, ARivalCrashesOnlyOnAHardHitAboveItsMiddleAndStaysDown) {
  struct Case {
    float speed;   // m/s, towards a block 3.5 m ahead
    float height;  // of the block, metres; the hull's middle is 0.74 m up
    bool crashes;
  };
  for (const Case& test : {Case{9, 6, false}, {11.5f, 6, true}, {20, 0.6f, false}}) {
    SCOPED_TRACE(fmt::format("{} m/s into a block {} m high", test.speed, test.height));
    Reset();
    const Vec3 ahead = rival->Self().Position() + Vec3(0, test.height / 2, 3.5f);
    app->GetScene().AddObject("Block", ahead).Add<BoxCollider>(Vec3(30, test.height, 1));
    Body().velocity = rival->Self().Forward() * test.speed;
    RunSeconds(*app, 2);
    EXPECT_EQ(Detector().HasCrashed(), test.crashes);
    EXPECT_EQ(rival->Self().IsActive(), !test.crashes);
    EXPECT_EQ(Detector().CharacterRagdollInstance() != nullptr, test.crashes);
    if (!test.crashes) continue;
    RunSeconds(*app, 5);
    EXPECT_TRUE(Detector().HasCrashed());
    EXPECT_FALSE(rival->Self().IsActive());
  }
}

// The rival's rider is the animator that the scene gave its detector, never whoever carries the player's
// "Tpose" tag, and there is nothing to look for or warn about.
TEST_F(RivalCrash, TheRivalsRagdollIsPosedAsItsOwnRiderSat) {
  const Person decoy = BuildPerson(app->GetScene().AddObject("Player's rider", kRight * 5.0f));
  decoy.animator->Self().SetTag("Tpose");
  for (int id = 0; id < kHumanBoneCount; ++id) {
    if (Object* bone = decoy.animator->GetBone(static_cast<HumanBone>(id)))
      bone->SetRotation(Euler(0, 0, 80));
  }
  RunSeconds(*app, 0.5f);
  RagdollActivatorAI& detector = Detector();
  const Animator& rider = *detector.characterAnimator;
  ASSERT_NE(&rider, decoy.animator.Get());

  detector.ForceActivateRagdoll();
  const Animator& limp = *detector.CharacterRagdollInstance()->Get<Animator>();
  int posed = 0;
  for (int id = 0; id < kHumanBoneCount; ++id) {
    const auto bone = static_cast<HumanBone>(id);
    if (!rider.GetBone(bone) || !limp.GetBone(bone)) continue;
    EXPECT_LT(Angle(limp.GetBone(bone)->Rotation(), rider.GetBone(bone)->Rotation()), 0.1f) << id;
    ++posed;
  }
  EXPECT_GT(posed, 15);
  EXPECT_FALSE(app->GetLog().Contains("Tpose"));
}

}  // namespace
}  // namespace palun
