/*
 * Checks the wheel-collider bike on its test track, its networked copy in a second player's game,
 * and the limb solver. The offline tests write inputs, rotation or velocity straight into the
 * bike, step frames and read what the bike and its companions made of them. In the online test one
 * script switches between two players, and Game() and the lookups then mean the player named last.
 * The solver test needs no bike, only a chain of objects in an app of its own.
 */
#include "riding/wheeled/wheeled_bike.h"

#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "rider/wheeled/standing_pose.h"
#include "riding/arcade/bike_switcher.h"
#include "riding/wheeled/companions.h"
#include "riding/wheeled/input_manager.h"
#include "riding/wheeled/limb_solver.h"
#include "support/game_test.h"
#include "support/test_app.h"

namespace palun {
namespace {

class TestTrack : public GameTest {
 protected:
  void SetUp() override { Play("start TestTrack\nwait 1"); }
  WheeledBike& Bike() { return The<WheeledBike>(); }
};

TEST_F(TestTrack, TheThrottleSettlesNearAHalfAndTheBikeStaysUprightInATurn) {
  Play("place tag:Motor -200 0 0 0\nkey W down\nwait 4\nkey A down");
  EXPECT_NEAR(Bike().inputs->vInput, 0.49, 0.01);
  // Checked in every frame, so a fall that rights itself still fails. An up of 0.8 allows a tilt
  // of about 37 degrees.
  for (int frame = 0; frame < 300; ++frame) {
    RunFrames(Game(), 1);
    ASSERT_GT(Bike().Self().Up().y, 0.8f);
  }
  // The right side being raised means a lean to the left; 0.2 is the sine of about 11.5 degrees.
  EXPECT_GT(Bike().Self().Right().y, 0.2f) << "it leans into the turn";
}

TEST_F(TestTrack, StandingLiftsAtOnceAndAReleasedControlSettlesAtExactlyZero) {
  WheeledInputs& in = *Bike().inputs;
  in.OnPointerDownStanding();
  EXPECT_FLOAT_EQ(in.WheelieInput(), -1.1f) << "in the press itself, before a frame";
  in.OnPointerUpStanding();
  in.OnPointerDownBelokKanan();
  RunFrames(Game(), 60);
  EXPECT_GT(in.HzInput(), 0.5f);
  in.OnPointerUpBelokKanan();
  RunFrames(Game(), 120);
  // Compared exactly, since a small leftover would go on steering a bike that nobody touches.
  EXPECT_EQ(in.HzInput(), 0);
  EXPECT_EQ(in.WheelieInput(), 0);

  in.combineLeanAndSteering = true;
  in.OnPointerDownBelokKiri();
  RunFrames(Game(), 30);
  EXPECT_LT(in.HzInput(), 0);
  EXPECT_EQ(in.LeanInput(), in.HzInput());
}

// Standing is a nose up between 5 and 60 degrees, at 2.05 m/s or more.
TEST_F(TestTrack, StandingIsANoseUpWithinItsWindowAtWalkingPaceOrMore) {
  struct Case {
    float pitch;  // degrees, nose up
    float speed;  // m/s
    bool standing;
  };
  WheeledBike& bike = Bike();
  for (const Case& test : {Case{60.1f, 3, false},
                           {60, 3, true},
                           {5.1f, 3, true},
                           {5, 3, false},
                           {30, 2.05f, false},
                           {30, 2.06f, true}}) {
    // A positive turn about x lowers the nose, hence the minus. No frame runs before IsStanding is
    // asked, so physics cannot alter the pitch or speed under test.
    bike.Self().SetRotation(Euler(-test.pitch, 0, 0));
    bike.rb->velocity = kForward * test.speed;
    EXPECT_EQ(bike.IsStanding(), test.standing) << test.pitch << " degrees at " << test.speed;
  }
}

// Above its top speed of 70 mph, 31.29 m/s, the engine gives no torque. Faster each time: a sudden
// drop would be a crash.
TEST_F(TestTrack, NoDriveAboveTheTopSpeed) {
  WheeledBike& bike = Bike();
  for (const auto& [speed, drives] : {std::pair{20.0f, true}, {31.0f, true}, {31.6f, false}}) {
    for (int frame = 0; frame < 3; ++frame) {
      // The speed is written again before each frame, so that drag or the engine cannot carry it
      // over the limit or back. At 50 frames a second each frame is one physics step.
      bike.rb->velocity = bike.Self().Forward() * speed;
      RunFrames(Game(), 1, 50);
    }
    EXPECT_EQ(bike.firstGearTorque > 0, drives) << speed;
  }
}

TEST_F(TestTrack, OnlyAHardStopIsACrash) {
  // The harmless stop comes first, because nothing here clears isCrashed between the two rounds.
  for (const auto& [loss, crashes] : {std::pair{4.4f, false}, {5.2f, true}}) {
    Bike().rb->velocity = kForward * 20.0f;
    RunFrames(Game(), 9);
    // Into the next window, so that it samples one speed before the stop and one after.
    for (const float sampled = The<CrashSensor>().rbSpeed; The<CrashSensor>().rbSpeed == sampled;)
      RunFrames(Game(), 1);
    // The drop is measured from the sensor's own last sample, not from 20, as the bike may have
    // slowed since. From a sample of 19.8, a loss of 5.2 leaves 14.6.
    Bike().rb->velocity = kForward * (The<CrashSensor>().rbSpeed - loss);
    RunFrames(Game(), 8);
    EXPECT_EQ(Bike().isCrashed, crashes) << loss;
  }
}

TEST_F(TestTrack, OneShotNitrousBurnsAWholeTankAndRefillsIt) {
  auto& nitrous = The<Nitrous>();
  nitrous.saveNitrous = false;
  // A tank lasts 150 steps of 0.02 s, or 3 s. This stops 2.8 s after the press, with the key long
  // released: still boosting, with the tank not yet counted off. The next half second must take
  // it.
  Play("key \"Left Alt\" down\nwait 0.1\nkey \"Left Alt\" up\nwait 2.7");
  EXPECT_TRUE(nitrous.isBoosting);
  EXPECT_EQ(nitrous.numberOfTanks, 3);
  EXPECT_TRUE(RunUntil(Game(), 0.5f, [&] { return nitrous.numberOfTanks == 2; }));
  // A refill takes 250 steps, or 5 s, so 6 s is enough.
  EXPECT_TRUE(RunUntil(Game(), 6, [&] { return nitrous.numberOfTanks == 3; }));
  EXPECT_FALSE(nitrous.isBoosting);
}

// Held, nitrous burns 150 physics steps a tank, three tanks in a row, and then nothing shows; let go,
// a tank refills in 250 steps, up to three.
TEST_F(TestTrack, HeldNitrousBurnsTankAfterTankAndRefillsWhenLetGo) {
  auto& nitrous = The<Nitrous>();
  ASSERT_TRUE(nitrous.saveNitrous);
  // The cap of 1,000 steps ends the wait if the count never arrives, and the number returned then
  // fails the timing check.
  const auto stepsUntil = [&](int tanks) {
    int steps = 0;
    for (; nitrous.numberOfTanks != tanks && steps < 1000; ++steps) RunFrames(Game(), 1, 50);
    return steps;
  };
  Play("key \"Left Alt\" down");
  for (int tanks = 2; tanks >= 0; --tanks) EXPECT_NEAR(stepsUntil(tanks), 150, 2) << tanks << " left";
  Play("wait 0.5");
  EXPECT_FALSE(nitrous.isBoosting);
  EXPECT_FALSE(nitrous.vfx->IsActiveSelf());
  Play("key \"Left Alt\" up");
  // This refill is not timed, since it began at no known step. It only lines the count up with the
  // moment a tank comes in, so the next two are measured whole.
  stepsUntil(1);
  for (int tanks = 2; tanks <= 3; ++tanks) EXPECT_NEAR(stepsUntil(tanks), 250, 2) << tanks << " in hand";
  RunSeconds(Game(), 6);
  EXPECT_EQ(nitrous.numberOfTanks, 3) << "no more than three";
}

TEST_F(TestTrack, NoPosesAndNoBikesDoNothing) {
  The<PoseManagerFix>().poses.clear();
  Play(
      "press Gas\nwait 2\npress Standing\nexpect within 2 log Standing\nwait 0.5\nexpect not log \"Selected "
      "Pose\"");
  // The new switcher is given no bikes, so next and previous have nothing to step to and must
  // leave the current bike null.
  auto& switcher = Game().GetScene().AddObject("Switcher").Add<BikeSwitcher>();
  switcher.SwitchToNextBike();
  switcher.SwitchToPreviousBike();
  EXPECT_EQ(switcher.GetCurrentBike(), nullptr);
}

class TestTrackOnline : public GameTest {
 protected:
  // Finds the other player's bike as the current player's game shows it. It searches anew on each
  // call, because the current player changes, and needs both players in the room, as the search
  // result is used unchecked.
  Object& Copy() {
    const auto bikes = Game().GetScene().FindAllOfType<RB_ControllerPhoton>();
    return (*std::ranges::find_if(bikes, [](auto* bike) { return !bike->IsMine(); }))->Self();
  }
};

TEST_F(TestTrackOnline, TheCopyFollowsWithItsHandsOnTheBarsAndCrashesWithItsOwner) {
  Play(R"(player Budi
          start TestTrackMabar
          player Ani
          start TestTrackMabar
          expect within 2 count tag:Motor == 2
          expect within 1 shown Gas)");
  Object& own = *Game().GetScene().FindWithTag("Motor");
  own.SetPosition(kForward * 520.0f);
  Play("press Rebah\nwait 0.2\nplayer Budi");
  EXPECT_TRUE(Copy().Get<Input_ManagerPhoton>()->isLeanBack);
  Play("player Ani\nrelease Rebah\npress Gas\nwait 4");
  // Taken as a value before the switch, as Ani's bike may move on while Budi's game is looked at.
  // The copy may trail it by up to 3 m.
  const Vec3 owner = own.Position();
  Play("player Budi");
  EXPECT_FALSE(Copy().Get<Input_ManagerPhoton>()->isLeanBack);
  EXPECT_THAT(Copy().Position(), IsNear(owner, 3));
  for (const IK* limb : Copy().GetAllInChildren<IK>()) {
    EXPECT_THAT(limb->Self().Position(), IsNear(limb->target->Position(), 0.03f)) << limb->Self().Name();
  }

  // Looked up on each call, like the copy itself. A kinematic pelvis is not moved by forces; once
  // it stops being kinematic, physics throws the body about, which is how the copy shows the
  // crash.
  const auto hips = [&] { return Copy().FindDescendant("pelvis")->Get<RigidBody>(); };
  ASSERT_TRUE(hips()->isKinematic);
  Play("player Ani\nexpect within 8 shown Reset\nrelease Gas\nwait 1\nplayer Budi");
  EXPECT_FALSE(hips()->isKinematic);
  Play("player Ani\ntap Reset\nwait 2\nplayer Budi");
  EXPECT_TRUE(hips()->isKinematic);
  EXPECT_GT(Copy().Up().y, 0.95f);
}

TEST(LimbSolver, ReachesWhatItCanKeepsItsLengthsAndBendsTowardsThePole) {
  const auto app = MakeTestApp();
  Scene& scene = app->GetScene();
  // The body is turned about all three axes, so a solver that mixed up local and world space would
  // miss.
  Object& top = scene.AddObject("Body", {1, 2, 3}, Euler(20, 70, 10)).AddChild("Top");
  Object& middle = top.AddChild("Middle", {0, -0.4f, 0.02f});
  Object& end = middle.AddChild("End", {0, -0.3f, 0});
  auto& solver = end.Add<IK>();
  solver.iterations = 50;
  solver.pole = scene.AddObject("Pole", top.Position() + kUp * 5.0f);
  const float upper = Distance(top.Position(), middle.Position());
  // The chain is about 0.7 long. The first three targets lie within reach; the last, 3 away, must
  // leave the limb stretched straight towards it.
  for (const Vec3& offset : {Vec3(0.4f, 0, 0), Vec3(-0.2f, 0, 0.5f), Vec3(0, 0, -0.3f), Vec3(3, 0, 0)}) {
    solver.target->SetPosition(top.Position() + offset);
    solver.DoIK();
    EXPECT_THAT(end.Position(), IsNear(top.Position() + ClampLength(offset, upper + 0.3f), solver.delta));
    EXPECT_NEAR(Distance(top.Position(), middle.Position()), upper, 1e-4);
    EXPECT_NEAR(Distance(middle.Position(), end.Position()), 0.3, 1e-4);
    // With the pole overhead, a bent limb must lift its middle joint by at least 0.1. Stretched
    // out level it has no bend left, so the joint may only be level with the top, give or take a
    // millimetre.
    EXPECT_GE(middle.Position().y, top.Position().y + (Length(offset) < 0.7f ? 0.1f : -1e-3f));
  }

  solver.chainLength = 9;
  solver.DoIK();
  EXPECT_TRUE(IsFinite(end.Position())) << "a chain longer than its ancestors is refused";
}

}  // namespace
}  // namespace palun
