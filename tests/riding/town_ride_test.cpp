/*
 * Drives the arcade bike through the town with simulated buttons and checks money, a lap of the
 * ring road, the ramp, runs at full tune and long random play. The fixture takes the town's layout
 * from a second app, starts the offline ride in the game under test and keeps a handle to its
 * bike. The tests then hold controls or launch the bike from a chosen pose, step frames and read
 * its state. Hold sets the buttons and time passes only in the Run calls, so a new Hold has no
 * effect until frames follow it.
 */
#include "catalogue/money.h"
#include "content/places/town.h"
#include "engine/ui/text.h"
#include "rider/crash/ragdoll_activator.h"
#include "rider/crash/reset_bike.h"
#include "riding/riding_hud.h"
#include "support/game_test.h"
#include "support/riding_test.h"

namespace palun {
namespace {

class TownRide : public GameTest {
 protected:
  // The ride must start before the bike can be looked up. The layout comes from the survey app's
  // own scene, so building it adds nothing to the scene that is ridden.
  void SetUp() override {
    town = BuildTown(survey->GetScene());
    Play("start InGameOffline");
    bike = The<ArcadeBikeControllerPro>();
  }
  // A crashed bike is enabled again before it is moved. The rotator carries its own heading under
  // the bike, so it is set back too; otherwise the bike would point one way and travel another.
  void Launch(const Pose& from, float speed) {
    if (Crashed()) The<CrashDetector>().ReEnableBike();
    bike->Self().SetWorldPose(from);
    bike->bikeReferences.Rotator->SetLocalRotation(kIdentity);
    bike->bikeReferences.BikeRb->velocity = from.rotation * kForward * speed;
  }
  bool Crashed() { return bike->Self().Get<CrashDetector>()->HasCrashed(); }
  Vec3 Position() { return bike->Self().Position(); }
  // The point is lifted or lowered to the height of the limits' centre, so the distance is purely
  // horizontal, with 1 m of grace outside. Height has only a floor: 50 m up over the middle
  // passes, -4 does not.
  bool IsInTown(Vec3 point) {
    return point.y > -4 && town.limits.DistanceTo({point.x, town.limits.Centre().y, point.z}) < 1;
  }

  std::unique_ptr<App> survey = MakeTestApp();  // holds a second town, for its layout
  TownLayout town;
  Handle<ArcadeBikeControllerPro> bike;
};

TEST_F(TownRide, MoneyThatTheScreenAddsIsShownAndKeptAtOnce) {
  FungsiMobileMotor& screen = The<FungsiMobileMotor>();
  const int before = GetMoney(Game().Store());
  screen.AddMoney(0);
  EXPECT_EQ(GetMoney(Game().Store()), before);
  screen.AddMoney(250);
  EXPECT_EQ(screen.moneyText->GetText(), std::to_string(before + 250));
  Play(fmt::format("kill\nstart InGameOffline\nexpect store Money == {}", before + 250));
}

TEST_F(TownRide, ARiderWithOnlyButtonsLapsTheRingRoadAtSpeed) {
  const Path& ring = town.ring.centreLine;
  // Indices run past the end of the ring and wrap, so one lap is simply the start index plus the
  // ring's size: in a ring of 100 points, 103 reads point 3.
  const auto at = [&](size_t i) { return ring[i % ring.size()]; };
  size_t nearest =
      std::ranges::min_element(ring, {}, [&](Vec3 p) { return Distance(p, Position()); }) - ring.begin();
  Hold(Game(), {.accelerate = true});
  RunSeconds(Game(), 3.5f);
  for (size_t end = nearest + ring.size(), frame = 0; nearest < end; ++frame) {
    while (Distance(at(nearest + 1), Position()) < Distance(at(nearest), Position())) ++nearest;
    // Steering aims three points ahead of the nearest one. Within 4 degrees either way neither
    // button is held, which keeps the bike from weaving.
    const float offCourse =
        SignedAngle(bike->bikeReferences.Rotator->Forward(), at(nearest + 3) - Position(), kUp);
    const float kmh = bike->localBikeVelocity.z * kKmhPerMs;
    Hold(Game(), {.accelerate = kmh < 95, .left = offCourse<-4, .right = offCourse> 4});
    RunFrames(Game(), 6);  // a person's thumbs are no quicker
    // Taking out the part along the road and then the height leaves the sideways distance from the
    // centre line.
    const Vec3 offLine = ProjectOnPlane(Position() - at(nearest), at(nearest + 1) - at(nearest));
    ASSERT_LT(Length(offLine * Vec3(1, 0, 1)), town.ring.width / 2) << "left the road at point " << nearest;
    ASSERT_GE(kmh, 80);
    ASSERT_FALSE(Crashed());
    // Each count is six frames, so a bike that makes no progress fails after 30,000 frames instead
    // of looping for ever.
    ASSERT_LT(frame, 5000u);
  }
}

TEST_F(TownRide, TheRampThrowsTheBikeAndTheLandingDoesNotCrashIt) {
  for (float speed : {14.0f, 22.0f, 30.0f}) {
    Launch({town.ramp.position - town.ramp.rotation * kForward * 15.0f, town.ramp.rotation}, speed);
    bike->bikeSettings.maxSpeed = speed;
    Hold(Game(), {.accelerate = true});
    ASSERT_TRUE(RunUntil(Game(), 3, [&] { return !bike->bikeIsGrounded && Position().y > 1; })) << speed;
    ASSERT_TRUE(RunUntil(Game(), 4, [&] { return bike->bikeIsGrounded; }));
    Hold(Game(), {.handBrake = true});
    RunSeconds(Game(), 0.7f);
    Hold(Game(), {});
    EXPECT_FALSE(Crashed()) << speed;
    EXPECT_GT(Position().y, -0.3f);
  }
}

TEST_F(TownRide, AtFullTuneNothingFallsThroughTheGroundOrLeavesTheWorld) {
  bike->bikeSettings.maxSpeed = 450;
  Hold(Game(), {.accelerate = true});
  Random random;
  for (int run = 0; run < 40; ++run) {
    const Vec3 from = town.ring.centreLine[random.Int(0, int(town.ring.centreLine.size()))];
    const Pose atRamp{town.ramp.position - town.ramp.rotation * kForward * 30.0f, town.ramp.rotation};
    // The first run takes the ramp at full speed; the other 39 start on the ring road with a
    // random heading.
    Launch(run == 0 ? atRamp : Pose{from, Euler(0, random.Float(0, 360), 0)}, 450);
    for (int frame = 0; frame < 300; ++frame) {
      RunFrames(Game(), 1);
      const Object* ragdoll = bike->Self().Get<CrashDetector>()->CharacterRagdollInstance();
      // After a crash the rider's body flies apart from the bike, so its hips are followed
      // instead.
      const Vec3 where = ragdoll ? ragdoll->FindChild("Hips")->Position() : Position();
      ASSERT_TRUE(IsInTown(where)) << "run " << run << (ragdoll ? ", ragdoll at " : " at ")
                                   << testing::PrintToString(where);
    }
  }
}

TEST_F(TownRide, TwentyMinutesOfRandomInputLeaveNothingThatTheResetCannotMend) {
  Random random(7);
  // 2,400 bursts of half a second make the twenty minutes. Only about half of the crashed bursts
  // end in a reset, so input also reaches a bike that is still crashed.
  for (int burst = 0; burst < 20 * 60 * 2; ++burst) {
    Hold(Game(), {random.Chance(0.8f), random.Chance(0.15f), random.Chance(0.1f), random.Chance(0.3f),
                  random.Chance(0.3f), random.Chance(0.15f)});
    RunSeconds(Game(), 0.5f);
    if (Crashed() && random.Chance(0.5f)) {
      RunFrames(Game(), 1);
      The<ResetBike>().ResetCurrentBike();
    }
    ASSERT_TRUE(IsFinite(bike->localBikeVelocity) && IsInTown(Position()))
        << testing::PrintToString(Position());
  }
  Hold(Game(), {});
  RunSeconds(Game(), 12);
  The<ResetBike>().ResetCurrentBike();
  EXPECT_TRUE(RunUntil(Game(), 3,
                       [&] { return bike->bikeIsGrounded && bike->bikeReferences.Rotator->Up().y > 0.8f; }));
}

}  // namespace
}  // namespace palun
