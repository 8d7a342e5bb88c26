#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "rider/cameras/orbit_camera.h"
#include "rider/cameras/walk_camera.h"
#include "rider/walker/character_controller.h"
#include "support/game_test.h"

namespace palun {
namespace {

class Walker : public GameTest {
 protected:
  void SetUp() override { Play("start InGameOffline\nwait 2\ntap Turun\nwait 0.5"); }
};

// The walker is hurt from 25 and thrown down from 10, by 0.8 x speed / 20 x mass, and only by
// something that is coming at it.
TEST_F(Walker, OnlyAHardEnoughBodyComingAtTheWalkerHurtsOrFellsIt) {
  struct Case {
    float speed;  // m/s, towards the walker when positive
    const char* tag;
    bool hurt, felled;
  };
  for (const Case& test : {Case{30, "Untagged", true, true},
                           {20, "Untagged", false, true},
                           {10, "Untagged", false, false},
                           {-30, "Untagged", false, false},
                           {30, "Wall", false, false}}) {
    SCOPED_TRACE(fmt::format("{} {}", test.speed, test.tag));
    Play("restart InGameOffline\nwait 2\ntap Turun\nwait 0.5");
    auto& walker = The<JUCharacterController>();
    const Vec3 at = walker.Self().Position() + Vec3(0, 1, 0);
    Object& rock = Game().GetScene().AddObject("Rock", at + kForward * 2.0f);
    rock.SetTag(test.tag);
    auto& body = rock.Add<RigidBody>();
    body.mass = 25;  // so the damage is the speed
    body.velocity = -kForward * test.speed;
    const float health = walker.health;
    walker.OnCollisionEnter({rock.Add<SphereCollider>(0.5f), kZero, {{at + kForward * 0.3f, -kForward}}});
    EXPECT_EQ(walker.health < health, test.hurt);
    EXPECT_EQ(walker.IsRagdolled, test.felled);
  }
}

// Past half way the stick runs, and the run button then walks; set up to, the run button sprints at
// once; on its own it sets off straight ahead, at a walk unless it sprints.
TEST_F(Walker, TheStickAndTheRunButtonChooseTheWalkersPace) {
  struct Case {
    std::vector<Key> keys;
    bool sprintOnRunButton;
    bool running, sprinting;
  };
  for (const Case& test : {Case{{Key::W}, false, true, false},
                           {{Key::W, Key::LeftShift}, false, false, false},
                           {{Key::W, Key::LeftShift}, true, true, true},
                           {{Key::LeftShift}, false, false, false},
                           {{Key::LeftShift}, true, true, true},
                           {{}, true, false, false}}) {
    SCOPED_TRACE(fmt::format("{} keys, sprint on run {}", test.keys.size(), test.sprintOnRunButton));
    Play("restart InGameOffline\nwait 2\ntap Turun\nwait 0.5");
    auto& walker = The<JUCharacterController>();
    walker.SprintOnRunButton = test.sprintOnRunButton;
    const Vec3 from = walker.Self().Position();
    for (const Key key : test.keys) Game().GetInput().ReportKey(key, true);
    Play("wait 0.5");
    EXPECT_EQ(walker.IsRunning, test.running);
    EXPECT_EQ(walker.IsSprinting, test.sprinting);
    EXPECT_EQ(Distance(walker.Self().Position(), from) > 0.2f, !test.keys.empty());
    for (const Key key : test.keys) Game().GetInput().ReportKey(key, false);
  }
}

// The walking camera's arrows stop at its pitch limits and its zoom at 2 and 10 metres.
TEST_F(Walker, TheWalkingCameraStopsAtItsLimits) {
  auto& camera = The<ThirdPersonCameraWalk>();
  camera.RotateUpHold(true);
  Play("wait 2");
  EXPECT_EQ(camera.currentY, 80);
  camera.RotateUpHold(false);
  camera.RotateDownHold(true);
  Play("wait 3");
  EXPECT_EQ(camera.currentY, -12);
  for (int i = 0; i < 30; ++i) camera.ZoomOut();
  EXPECT_EQ(camera.targetDistance, 10);
  for (int i = 0; i < 30; ++i) camera.ZoomIn();
  EXPECT_EQ(camera.targetDistance, 2);
}

// Held, the right button turns the photo camera with the mouse, a tenth of a pixel times three per
// degree, and not below or above its pitch limits.
TEST_F(Walker, TheRightButtonTurnsThePhotoCamera) {
  struct Case {
    bool held;
    Vec2 motion;  // pixels in one frame
    float yaw, pitch;
  };
  for (const Case& test : {Case{true, {100, 0}, 30, 0},
                           {false, {100, 0}, 0, 0},
                           {true, {0, 20}, 0, -6},
                           {true, {0, 1000}, 0, -12},
                           {true, {0, -1000}, 0, 80}}) {
    SCOPED_TRACE(fmt::format("held {} motion {} {}", test.held, test.motion.x, test.motion.y));
    Play("restart InGameOffline\nwait 2\ntap Turun\nwait 0.5\ntap Foto\nwait 0.2");
    auto& lens = The<ThirdPersonCameraWalkMode>();
    Input& input = Game().GetInput();
    const Vec2 at{400, 300};
    input.ReportMouse(at);
    Play("wait 0.1");
    input.ReportRightButton(test.held);
    input.ReportMouse(at + test.motion);
    Play("wait 0.05");
    input.ReportRightButton(false);
    EXPECT_NEAR(lens.currentX, test.yaw, 0.01f);
    EXPECT_NEAR(lens.currentY, test.pitch, 0.01f);
  }
}

// Spreading two fingers narrows the photo camera's view by 0.05 degrees a pixel, down to 5 degrees;
// pinching widens it again, up to 20.
TEST_F(Walker, APinchZoomsThePhotoCameraWithinItsLimits) {
  Play("tap Foto\nwait 0.2");
  const Camera& lens = *Find("KameraFoto").Get<Camera>();
  ASSERT_EQ(lens.fieldOfView, 20);
  for (const auto& [pinch, fieldOfView] :
       {std::pair{"100 300", 10.0f}, {"100 600", 5.0f}, {"600 100", 20.0f}}) {
    Play(fmt::format("pinch {} 0.3\nwait 0.1", pinch));
    EXPECT_NEAR(lens.fieldOfView, fieldOfView, 0.3f) << pinch;
  }
}

// Through a jump the legs go from tucked at the top to reaching down for the ground as the walker falls;
// on landing the knees give, and the walker then stands as before.
TEST_F(Walker, AJumpTucksReachesDownAndLandsOnBentKnees) {
  auto& walker = The<JUCharacterController>();
  const auto bone = [&](HumanBone id) { return walker.animator->GetBone(id)->Position().y; };
  const auto hipsUp = [&] { return bone(HumanBone::Hips) - walker.Self().Position().y; };
  const auto legReach = [&] {
    return bone(HumanBone::Hips) - std::min(bone(HumanBone::LeftFoot), bone(HumanBone::RightFoot));
  };
  const float standing = hipsUp(), standingReach = legReach();
  Play("tap Lompat");
  float reachAtTop = 0, reachFalling = 0, lowestHips = standing;
  int landed = 0;  // frames since
  for (int frame = 0; frame < 120 && landed < 30; ++frame) {
    Play("wait 0.0167");
    const float climb = walker.rb->velocity.y;
    if (landed > 0 || (walker.IsGrounded && frame > 10)) ++landed;
    if (!landed && std::abs(climb) < 0.5f) reachAtTop = legReach();
    if (!landed && climb < -2.5f) reachFalling = legReach();
    if (landed) lowestHips = std::min(lowestHips, hipsUp());
  }
  ASSERT_GT(landed, 0);
  EXPECT_LT(reachAtTop, standingReach - 0.15f) << "tucked at the top";
  EXPECT_GT(reachFalling, reachAtTop + 0.1f) << "legs let down to land";
  EXPECT_LT(lowestHips, standing - 0.12f) << "knees give on landing";
  Play("wait 0.5");
  EXPECT_EQ(walker.animator->CurrentState(), "Neutral Idle");
  EXPECT_NEAR(hipsUp(), standing, 0.02f);
}

}  // namespace
}  // namespace palun
