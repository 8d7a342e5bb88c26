#include "rider/wheeled/standing_pose.h"
#include "riding/wheeled/input_manager.h"
#include "support/test_app.h"

namespace palun {
namespace {

// Controls that stay where a test puts them.
class HeldControls : public WheeledInputs {
 public:
  void OnUpdate(float /*dt*/) override {}
};

// A rider's body over a bike whose lean and wheelie controls are set by hand. The default body lean: 0.5 m
// forward, 0.3 m back, 0.45 m to either side, each from one end to the other in 0.5 s.
class BodyLean : public testing::Test {
 protected:
  BodyLean() {
    Object& bike = app->GetScene().AddObject("Bike");
    controls = bike.Add<HeldControls>();
    body = bike.AddChild("Body", kBodyAt);
    lean = body->Add<PlayerLeaning>();
  }
  void Hold(float side, float forward, float seconds) {
    controls->leanInput = side;
    controls->wheelieInput = forward;
    RunSeconds(*app, seconds);
  }
  // Sideways and forwards, in metres.
  float Side() const { return body->LocalPosition().x; }
  float Forward() const { return body->LocalPosition().z; }

  static constexpr Vec3 kBodyAt{0, 0.7f, 0.1f};
  // The most that one frame at 60 frames a second moves the body sideways, and forwards.
  static constexpr float kSideStep = 0.9f / 0.5f / 60, kForwardStep = 0.8f / 0.5f / 60;

  std::unique_ptr<App> app = MakeTestApp();
  Handle<HeldControls> controls;
  Handle<Object> body;
  Handle<PlayerLeaning> lean;
};

// Held, a control takes the body to its limit and keeps it there, without winding up: let go, the body is
// back in the middle within 0.4 s and stays within a frame's step of it.
TEST_F(BodyLean, TheBodyLeansWithTheControlsToItsLimitsAndComesBackToTheMiddle) {
  struct Case {
    float sideInput, forwardInput;
    float side, forward;  // metres, once held
  };
  Hold(0, 0, 1);
  for (const Case& test : {Case{1, 0, 0.45f, 0}, {-1, 0, -0.45f, 0}, {0, 1, 0, 0.5f}, {0, -1, 0, -0.3f}}) {
    SCOPED_TRACE(fmt::format("side {} forward {}", test.sideInput, test.forwardInput));
    Hold(test.sideInput, test.forwardInput, 1.5f);
    EXPECT_NEAR(Side(), test.side, test.side == 0 ? kSideStep : 1e-4f);
    EXPECT_NEAR(Forward(), test.forward, test.forward == 0 ? kForwardStep : 1e-4f);
    Hold(0, 0, 0.4f);
    for (int frame = 0; frame < 30; ++frame) {
      RunFrames(*app, 1);
      ASSERT_LE(std::abs(Side()), kSideStep);
      ASSERT_LE(std::abs(Forward()), kForwardStep);
    }
    EXPECT_EQ(body->LocalPosition().y, kBodyAt.y) << "it keeps its height";
  }
}

// Full left to full right takes the side's smooth time, full back to full forward the forward one; half
// a control moves at half the pace.
TEST_F(BodyLean, TheBodyCrossesFromEndToEndInItsSmoothTime) {
  Hold(-1, -1, 1);
  ASSERT_NEAR(Side(), -0.45f, 1e-4f);
  ASSERT_NEAR(Forward(), -0.3f, 1e-4f);
  Hold(1, 1, 0.25f);
  EXPECT_NEAR(Side(), 0, 1e-3f);
  EXPECT_NEAR(Forward(), 0.1f, 1e-3f);
  Hold(0.5f, 0.5f, 0.25f);
  EXPECT_NEAR(Side(), 0.225f, 1e-3f);
  EXPECT_NEAR(Forward(), 0.3f, 1e-3f);
  Hold(1, 1, 0.125f);
  EXPECT_NEAR(Side(), 0.45f, 1e-3f);
  EXPECT_NEAR(Forward(), 0.5f, 1e-3f);
}

// The first ten frames settle, and the body moves from the eleventh on.
TEST_F(BodyLean, TheBodyStaysPutForTenFrames) {
  controls->leanInput = controls->wheelieInput = 1;
  for (int frame = 0; frame < 10; ++frame) {
    RunFrames(*app, 1);
    ASSERT_EQ(body->LocalPosition(), kBodyAt) << "frame " << frame + 1;
  }
  RunFrames(*app, 1);
  EXPECT_NE(Side(), 0);
  EXPECT_NE(Forward(), kBodyAt.z);
}

// A smooth time of 0 pins its axis at the back or the left, whatever the controls say.
TEST_F(BodyLean, AZeroSmoothTimePinsTheBodyAtTheBackAndTheLeft) {
  lean->forwardLeanSmoothTime = lean->rightLeanSmoothTime = 0;
  for (const float input : {1.0f, 0.0f, -1.0f}) {
    Hold(input, input, 0.5f);
    EXPECT_EQ(Side(), -0.45f) << input;
    EXPECT_EQ(Forward(), -0.3f) << input;
  }
}

}  // namespace
}  // namespace palun
