#include "content/test_grounds/test_grounds.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "riding/wheeled/companions.h"
#include "riding/wheeled/wheeled_bike.h"
#include "support/test_app.h"

namespace palun {
namespace {

constexpr float kStep = 0.02f;  // seconds; one physics step a frame at 50 frames a second

// A wheel-collider bike held still in the air over a wide slab, so that only its ground probe and its
// leveller act on it. Its wheels' contacts and its ground contact are set by hand.
class HeldBike : public testing::Test {
 protected:
  HeldBike() {
    Object& root = app->GetScene().AddObject("WheeledBike", kUp * 2.0f);
    BuildWheeledBike(root, false);
    bike = root.Get<WheeledBike>();
    RunFrames(*app, 1);
    bike->SetEnabled(false);
    for (WheelCollider* wheel : root.GetAllInChildren<WheelCollider>()) wheel->SetEnabled(false);
    root.Get<CrashSensor>()->SetEnabled(false);
    RigidBody& body = *bike->rb;
    body.useGravity = false;
    body.drag = body.angularDrag = 0;
    SetContacts(false, false, false);
    SetSlope(0);
  }

  // The slab climbs `slope` degrees towards +z, with its surface through the origin.
  void SetSlope(float slope) {
    if (ground) ground->Self().Destroy();
    Object& slab = app->GetScene().AddObject("Slab", kZero, Euler(-slope, 0, 0));
    slab.layer = Layer::Ground;
    ground = slab.Add<BoxCollider>(Vec3(200, 2, 200), -kUp);
  }
  // Nose up by `pitch` degrees, at rest.
  void Hold(Vec3 at, float pitch) {
    bike->Self().SetPosition(at);
    bike->Self().SetRotation(Euler(-pitch, 0, 0));
    bike->rb->Stop();
  }
  void SetContacts(bool rear, bool front, bool grounded) {
    bike->wheelColliders[WheeledBike::kRear]->isGrounded = rear;
    bike->wheelColliders[WheeledBike::kFront]->isGrounded = front;
    bike->isGrounded = grounded;
  }
  // The spin that one physics step adds, in rad/s² about the world axes, read from a spin of `spin` and
  // with the companions' readings taken from the state as it is now.
  Vec3 SpinAcceleration(Vec3 spin = kZero) {
    bike->rb->angularVelocity = spin;
    bike->Self().Get<GroundProbe>()->OnUpdate(0);
    bike->Self().Get<AutoLeveller>()->OnUpdate(0);
    RunFrames(*app, 1, 1 / kStep);
    return (bike->rb->angularVelocity - spin) / kStep;
  }

  std::unique_ptr<App> app = MakeTestApp();
  Handle<WheeledBike> bike;
  Handle<BoxCollider> ground;
};

// The rear ray's normal gives the slope, a shorter front ray says uphill, and the bike's pitch is read
// against the slope. Off the slab both rays miss, and the last slope stays.
TEST_F(HeldBike, TheProbeReadsTheSlopeAndWhetherTheBikeClimbsIt) {
  struct Case {
    float slope;  // degrees, climbing towards +z
    float pitch;  // degrees, nose up from the slope
    float forwardY;
  };
  for (const Case& test :
       {Case{0, 20, 0}, {10, 20, 10.0f / 45}, {30, 20, 0.5f}, {-10, 20, -10.0f / 45}, {-50, 60, -1}}) {
    SCOPED_TRACE(fmt::format("a slope of {} degrees", test.slope));
    SetSlope(test.slope);
    const Vec3 normal = Euler(-test.slope, 0, 0) * kUp;
    Hold(normal * 1.5f, test.slope + test.pitch);
    RunFrames(*app, 2);
    const GroundProbe& probe = *bike->Self().Get<GroundProbe>();
    EXPECT_NEAR(probe.surfaceAngle, 180 - std::abs(test.slope), 0.1f);
    EXPECT_NEAR(probe.actualAngle, std::abs(test.slope), 0.1f);
    EXPECT_NEAR(probe.forwardY, test.forwardY, 0.005f);
    EXPECT_NEAR(probe.wheelieAngleMinusSurfaceAngle, test.pitch, 0.2f);
    if (test.slope != 0) {
      EXPECT_EQ(probe.upHill, test.slope > 0);
    }
  }

  Hold({500, 1, 0}, 0);
  RunFrames(*app, 2);
  const GroundProbe& probe = *bike->Self().Get<GroundProbe>();
  EXPECT_FALSE(probe.upHill);
  EXPECT_NEAR(probe.surfaceAngle, 130, 0.1f) << "kept from the last slope";
}

// On a wheelie, rear down and front up, the leveller pushes the nose down by its strength times how far
// the bike's up leans back; a quarter harder past the highest wheelie. Nothing otherwise.
TEST_F(HeldBike, TheAntiLoopTorquePushesAWheelieDownAndHarderPastItsLimit) {
  auto& leveller = *bike->Self().Get<AutoLeveller>();
  leveller.autoLevelForce = 2;
  leveller.antiLoopStrength = 10;
  ASSERT_EQ(leveller.maxWheelieAngle, 45);
  ASSERT_EQ(leveller.maxAngleMultiplier, 1.25f);
  struct Case {
    float pitch;  // degrees, nose up
    bool rear, front, safeWheelies, crashed;
    float noseDown;  // rad/s², about the bike's right
  };
  const float sin30 = SinDeg(30), sin50 = SinDeg(50);
  for (const Case& test : {Case{30, true, false, true, false, 20 * sin30},
                           {50, true, false, true, false, 20 * sin50 * 1.25f},
                           {30, true, true, true, false, 0},
                           {30, false, false, true, false, 0},
                           {30, true, false, false, false, 0},
                           {30, true, false, true, true, 0}}) {
    SCOPED_TRACE(fmt::format("{} degrees, rear {} front {} safe {} crashed {}", test.pitch, test.rear,
                             test.front, test.safeWheelies, test.crashed));
    leveller.safeWheelies = test.safeWheelies;
    bike->isCrashed = test.crashed;
    SetContacts(test.rear, test.front, true);
    Hold(kUp * 2.0f, test.pitch);
    const Vec3 added = SpinAcceleration();
    EXPECT_NEAR(Dot(added, bike->Self().Right()), test.noseDown, 0.05f);
    EXPECT_NEAR(Dot(added, bike->Self().Up()), 0, 0.05f);
  }
}

// Grounded and travelling more than 45 degrees off its nose, the bike's spin about the vertical is
// braked by a fixed amount, crashed or not.
TEST_F(HeldBike, TheAntiSpinTorqueBrakesASpinWhenTheBikeSlidesSideways) {
  auto& leveller = *bike->Self().Get<AutoLeveller>();
  ASSERT_EQ(leveller.antiSpinTorque, 5);
  struct Case {
    float travel;  // degrees off the nose
    float spin;    // rad/s about world up
    bool grounded, crashed;
    float braking;  // rad/s² about world up
  };
  for (const Case& test : {Case{90, 2, true, false, -5},
                           {90, -2, true, false, 5},
                           {135, 2, true, true, -5},
                           {30, 2, true, false, 0},
                           {90, 2, false, false, 0},
                           {90, 0, true, false, 0}}) {
    SCOPED_TRACE(fmt::format("{} degrees off, spinning at {}, grounded {} crashed {}", test.travel, test.spin,
                             test.grounded, test.crashed));
    bike->isCrashed = test.crashed;
    SetContacts(true, true, test.grounded);
    Hold(kUp * 2.0f, 0);
    bike->rb->velocity = Euler(0, test.travel, 0) * kForward * 4.0f;
    EXPECT_NEAR(SpinAcceleration(kUp * test.spin).y, test.braking, 0.05f);
  }
}

}  // namespace
}  // namespace palun
