/*
 * Tests the player's rider on a bike: its pose, its grip on the bike, when it crashes, how a reset
 * undoes that, and how the camera follows. Most tests spawn a bike, then either ride it through
 * simulated physics or set its state by hand to reach an exact edge. Tests that need a fresh world
 * per case replace the app and spawn again. The helpers therefore look up bones and the crash
 * detector at each call and keep no reference to them.
 */
#include "content/people/anatomy.h"
#include "engine/render/virtual_camera.h"
#include "rider/cameras/camera_controller.h"
#include "rider/crash/ragdoll_activator.h"
#include "rider/crash/reset_bike.h"
#include "rider/pose/rider_pose.h"
#include "support/riding_test.h"

namespace palun {
namespace {

class Rider : public PlainTest {
 protected:
  Object& Bone(HumanBone bone) {
    return *app->GetScene().FindWithTag("Tpose")->Get<Animator>()->GetBone(bone);
  }
  CrashDetector& Detector() { return *bike->Self().Get<CrashDetector>(); }
  // The wall is 1 m deep and centred at z = 3.5, so its near face is at z = 3. It rises from the
  // ground to 6 m, which lets it touch the bike above its middle. Rolling resistance is off so
  // that the bike does not lose speed to it before the hit.
  void HitWallAt(float speed) {
    app->GetScene().AddObject("Wall", {0, 3, 3.5f}).Add<BoxCollider>(Vec3(30, 6, 1));
    bike->bikeSettings.rollingResistance = 0;
    Body().velocity = kForward * speed;
    Ride(1);
  }
};

// The hip takes the pose for the bike's speed: idle below 1 m/s, normal from 1, high from 10, the
// reverse pose only when backing up faster than 0.5 m/s without a burnout, and the air pose off the ground.
TEST_F(Rider, TheHipTakesThePoseThatFitsTheBikesSpeedAndContact) {
  Spawn();
  RiderPose& pose = *app->GetScene().FindOfType<RiderPose>();
  bike->SetEnabled(false);  // its state is set by hand below
  pose.normalSpeedThreshold = 1;
  pose.highSpeedThreshold = 10;  // the bikes' own riders change up later
  struct Case {
    float speed;  // m/s
    bool burnout, grounded, reverseLegs;
    Object* expected;
  };
  // The pairs 0.99 and 1, 9.99 and 10, and -0.5 and -0.51 stand on either side of each threshold.
  // The last row shows that being off the ground wins over speed: 20 m/s would otherwise give the
  // high-speed pose.
  for (const Case& test : {Case{0.99f, false, true, true, pose.hipIdleTarget},
                           {1, false, true, true, pose.hipNormalSpeedTarget},
                           {9.99f, false, true, true, pose.hipNormalSpeedTarget},
                           {10, false, true, true, pose.hipHighSpeedTarget},
                           {-0.5f, false, true, true, pose.hipIdleTarget},
                           {-0.51f, false, true, true, pose.hipReverseTarget},
                           {-0.51f, true, true, true, pose.hipIdleTarget},
                           {-0.51f, false, true, false, pose.hipIdleTarget},
                           {0, false, false, true, pose.hipInAirTarget},
                           {20, false, false, true, pose.hipInAirTarget}}) {
    SCOPED_TRACE(fmt::format("{} m/s burnout {} grounded {}", test.speed, test.burnout, test.grounded));
    bike->localBikeVelocity = {0, 0, test.speed};
    bike->isDoingBurnout = test.burnout;
    bike->bikeIsGrounded = test.grounded;
    pose.useReverseLegAnimation = test.reverseLegs;
    // The hip gets time to reach its target before it is compared. The cases share one rider, so
    // each starts from the pose that the one before it left.
    RunSeconds(*app, 2);
    EXPECT_THAT(pose.hipTarget_rig->Position(), IsNear(test.expected->Position(), 0.005f));
  }
}

TEST_F(Rider, EveryBikeStandsRidesAndKeepsItsRidersHandsAndFeetInPlace) {
  for (int model = 0; model < std::ssize(BikeDesigns()); ++model) {
    SCOPED_TRACE(BikeDesigns()[model].name);
    app = MakeTestApp();
    Spawn(model);
    EXPECT_NEAR(bike->Self().Position().y, 0, 0.02f);
    const BikeLayout layout = LayoutOfBike(model);
    const Object& frame = *Part("Posisi Joki").Parent();
    // The four rides follow one another on the same bike, 8 s in all. The wheelie comes last
    // because the front wheel must be off the ground at the end, and the speed check relies on the
    // whole run.
    for (BikeControls controls : {BikeControls{.accelerate = true},
                                  {.accelerate = true, .left = true},
                                  {.accelerate = true, .right = true},
                                  {.accelerate = true, .wheelie = true}}) {
      Ride(2, controls);
      for (const auto& [hand, foot, pose, side] :
           {std::tuple{HumanBone::LeftHand, HumanBone::LeftFoot, "LeftHandPose", -1},
            {HumanBone::RightHand, HumanBone::RightFoot, "RightHandPose", 1}}) {
        EXPECT_THAT(Bone(hand).ToWorldPoint(anatomy::kPalm), IsNear(Part(pose).Parent()->Position(), 0.03f));
        // The side mirrors the peg across the bike: a peg at x = 0.2 is expected at -0.2 for the
        // left foot and at 0.2 for the right.
        EXPECT_THAT(Bone(foot).ToWorldPoint(anatomy::kSole),
                    IsNear(frame.ToWorldPoint(layout.peg * Vec3(side, 1, 1)), 0.03f));
      }
    }
    EXPECT_GT(bike->localBikeVelocity.z, 40);
    EXPECT_FALSE(bike->frontWheelIsGrounded);
  }
}

TEST_F(Rider, OnlyAHardHitAboveTheMiddleCrashes) {
  // The speeds lie on either side of the detector's threshold of 10 m/s, with some margin because
  // a simulated hit does not change the speed by an exact amount.
  for (const auto& [speed, crashes] : {std::pair{9.0f, false}, {11.5f, true}}) {
    app = MakeTestApp();
    Spawn();
    HitWallAt(speed);
    EXPECT_EQ(Detector().HasCrashed(), crashes) << speed;
  }
  app = MakeTestApp();
  Spawn();
  // At 9.81 m/s² a fall of 30 m takes about 2.5 s and ends at about 24 m/s. That is far above the
  // threshold, but the knock comes from below, so it must not crash.
  bike->Self().SetPosition(kUp * 30.0f);
  Ride(4);
  EXPECT_FALSE(Detector().HasCrashed());
  EXPECT_NEAR(bike->Self().Position().y, 0, 0.02f);
}

// A change of speed above the threshold crashes, one equal to it does not; a knock at or below the
// collider's middle crashes only when the bottom is not ignored.
TEST_F(Rider, TheCrashRuleAtItsEdges) {
  struct Case {
    float speedChange;  // m/s
    float height;       // of the contact above the collider's middle, metres
    bool ignoreBottom, crashes;
  };
  for (const Case& test : {Case{10, 0.3f, true, false},
                           {10.1f, 0.3f, true, true},
                           {30, -0.2f, true, false},
                           {30, -0.2f, false, true},
                           {30, 0, true, false}}) {
    SCOPED_TRACE(fmt::format("{} m/s at {} m, ignoring the bottom {}", test.speedChange, test.height,
                             test.ignoreBottom));
    app = MakeTestApp();
    Spawn();
    CrashDetector& detector = Detector();
    // The cases are written around this value; with another threshold they would test nothing at
    // the edge.
    ASSERT_EQ(detector.impactThreshold, 10);
    detector.IgnoreBottomCollision = test.ignoreBottom;
    const Object& frame = *bike->bikeReferences.LeanTransform;
    const Vec3 middle = bike->bikeReferences.collider->WorldBounds().Centre();
    const Vec3 point = middle + frame.Up() * test.height + frame.Forward() * 0.5f;
    Collider& wall = app->GetScene().AddObject("Wall", kForward * 3.0f).Add<BoxCollider>(Vec3(1));
    // The handler is called directly, since physics could not deliver exactly 10 m/s. The impulse
    // is the speed change times the mass, so a case means the same whatever the bike weighs. The
    // wall only serves as the other collider.
    detector.OnCollisionEnter({wall, -kForward * (test.speedChange * Body().mass), {{point, -kForward}}});
    EXPECT_EQ(detector.HasCrashed(), test.crashes);
  }
}

// Without a crash the reset and the re-enabling leave the bike as it is.
TEST_F(Rider, WithoutACrashResettingChangesNothing) {
  Spawn();
  auto& reset = app->GetScene().AddObject("Reset").Add<ResetBike>();
  Ride(0.5f, {.accelerate = true});
  const Vec3 at = bike->Self().Position();
  // A ragdoll or wreck made by mistake would raise this count. No frame runs between here and the
  // checks, so the position can be compared exactly.
  const size_t objects = app->GetScene().ObjectCount();
  reset.ResetCurrentBike();
  Detector().ReEnableBike();
  EXPECT_EQ(bike->Self().Position(), at);
  EXPECT_EQ(app->GetScene().ObjectCount(), objects);
  EXPECT_FALSE(Detector().HasCrashed());
}

TEST_F(Rider, ACrashStaysInViewAndTheResetPutsTheBikeBack) {
  Spawn();
  auto& reset = app->GetScene().AddObject("Reset").Add<ResetBike>();
  Ride(0.1f);
  const size_t objects = app->GetScene().ObjectCount();
  // The speed is set before the ragdoll is made, so the body should fly on with it; the hips must
  // be past z = 15 after the 3 s of the loop.
  Body().velocity = kForward * 40.0f;
  Detector().ForceActivateRagdoll();
  const Object& hips = *Detector().CharacterRagdollInstance()->FindChild("Hips");
  for (int i = 0; i < 12; ++i) {
    Ride(0.25f);
    // Checked every quarter of a second, so the camera may not lose the body on the way and find
    // it again later.
    const Vec3 onScreen = Camera::Current(app->GetScene())->WorldToScreen(hips.Position());
    EXPECT_LT(Distance(Vec2(onScreen), app->screenSize / 2.0f), 250);
    EXPECT_LT(Distance(hips.FindDescendant("LeftFoot")->Position(), hips.Position()), 1.2f)
        << "the body holds together";
  }
  EXPECT_GT(hips.Position().z, 15);

  app->GetScene().AddObject("Car", kRight * 2.0f).SetTag("mobil").Add<BoxCollider>();
  reset.ResetCurrentBike();
  EXPECT_THAT(bike->Self().Position(), IsNear(kUp * 3.0f, 0.05f));
  Ride(2, {.accelerate = true});
  EXPECT_GT(bike->localBikeVelocity.z, 5);
  // The car is the one object added since the count, so whatever the crash made must be gone after
  // the reset.
  EXPECT_EQ(app->GetScene().ObjectCount(), objects + 1);
}

TEST_F(Rider, TheCameraIsSteadyAtAnyFrameRate) {
  for (float rate : {30.0f, 60.0f, 100.0f}) {
    app = MakeTestApp();
    Spawn();
    // With a low top speed the bike should be circling steadily after 7 s, so equal frames ought
    // to move the camera by equal amounts.
    bike->bikeSettings.maxSpeed = 20;
    Ride(7, {.accelerate = true, .right = true});
    const Object& camera = Camera::Current(app->GetScene())->Self();
    // A few frames at the tested rate come first, so that the change of frame length is not
    // measured.
    RunFrames(*app, 3, rate);
    std::vector<float> steps, turns;
    for (int frame = 0; frame < 40; ++frame) {
      const Pose before = camera.WorldPose();
      RunFrames(*app, 1, rate);
      steps.push_back(Distance(before.position, camera.Position()));
      turns.push_back(Angle(before.rotation, camera.Rotation()));
    }
    // A ratio suits every rate, while the step itself does not: at 20 m/s it is about 0.67 m at 30
    // frames a second and 0.2 m at 100. Steps of 0.20 and 0.21 m would give 1.05 and fail.
    EXPECT_LT(std::ranges::max(steps) / std::ranges::min(steps), 1.02f) << rate;
    EXPECT_LT(std::ranges::max(turns) / std::ranges::min(turns), 1.02f) << rate;
  }
}

TEST_F(Rider, TheCameraSetZoomsWithinLimitsAndShakesWithSpeed) {
  Spawn();
  auto& set = *app->GetScene().FindOfType<CameraController>();
  for (int i = 0; i < 9; ++i) set.ZoomIn();
  Body().velocity = kForward * 100.0f;
  Ride(3, {.accelerate = true});
  EXPECT_NEAR(set.cameras[0]->fieldOfView, set.minFOV, 0.01f);
  EXPECT_NEAR(set.cameras[0]->amplitudeGain, 1.2f, 0.05f);
  // As many switches as there are cameras lead back to the first: with three, 0, 1, 2, 0. It must
  // then be current again and have its widest view, although it was zoomed in fully before.
  for (size_t i = 0; i < set.cameras.size(); ++i) set.SwitchCamera();
  EXPECT_EQ(Camera::Current(app->GetScene()), set.cameras[0].Get());
  EXPECT_EQ(set.cameras[0]->fieldOfView, set.maxFOV);
  Detector().ForceActivateRagdoll();
  Ride(0.1f);
  // A crash must stop the shaking that the speed caused.
  EXPECT_EQ(set.cameras[0]->amplitudeGain, 0);
}

}  // namespace
}  // namespace palun
