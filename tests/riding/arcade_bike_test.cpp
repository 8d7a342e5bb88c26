/*
 * Spawns one bike on a plain, works its keys on a simulated clock and compares its motion, events,
 * sounds and tyre marks with fixed figures. Hold sets keys that stay down while RunUntil or
 * RunFrames advances the game, and Ride runs for a given time with the keys it is handed. Tests
 * often write the body's velocity or the bike's position directly, which skips the run-up to the
 * state they need. Tuning has to be in the store before Spawn. Lengths are in metres, speeds in
 * metres a second, and Heading grows to the right.
 */
#include "engine/audio/audio_source.h"
#include "engine/render/particles.h"
#include "riding/skidmarks.h"
#include "support/riding_test.h"

namespace palun {
namespace {

using Riding = PlainTest;

TEST_F(Riding, TheStockBikeCoversTheStripInItsTimeAndStopsDead) {
  Spawn();
  EXPECT_NEAR(bike->Self().Position().y, 0, 0.02f);
  Hold(*app, {.accelerate = true});
  const double start = app->GetClock().time;
  ASSERT_TRUE(RunUntil(*app, 30, [&] { return bike->Self().Position().z >= 1200; }));
  EXPECT_NEAR(app->GetClock().time - start, 19.4, 0.3);
  // The top speed of 100 lies between the gear speeds 80 and 120, so the strip ends in gear 2.
  EXPECT_EQ(bike->currentGear, 2);

  Hold(*app, {.handBrake = true});
  ASSERT_TRUE(RunUntil(*app, 15, [&] { return bike->localBikeVelocity.z < 0.05f; }));
  Ride(2);
  EXPECT_LT(Length(Body().velocity), 0.01f);
}

TEST_F(Riding, ThrottleAndReverseStopAtTheirTopSpeeds) {
  Spawn();
  Ride(4, {.reverse = true});
  EXPECT_NEAR(bike->localBikeVelocity.z, -bike->bikeSettings.reverseMaxSpeed, 0.05f);
  // 130 is above the top speed, so this shows that a bike going too fast is brought down to 100,
  // not merely kept from accelerating past it.
  Body().velocity = kForward * 130.0f;
  Ride(1, {.accelerate = true});
  EXPECT_NEAR(bike->localBikeVelocity.z, 100, 0.5f);
}

TEST_F(Riding, SteeringFadesWithSpeedAndLeftWins) {
  Spawn();
  // With the stock top speed of 100 the bike would lose speed while it steers; with 200 it stays
  // fast throughout. At 120 m/s, which is 432 km/h, the heading may change by only 0.1 degrees in
  // a second although the bike leans over by more than 20.
  bike->bikeSettings.maxSpeed = 200;
  Body().velocity = kForward * 120.0f;  // over 400 km/h
  Ride(1, {.accelerate = true, .right = true});
  EXPECT_NEAR(Heading(), 0, 0.1f);
  EXPECT_LT(bike->currentLeanAngle, -20);
  Ride(1);
  Body().velocity = kForward * 20.0f;
  Ride(1, {.left = true, .right = true});
  EXPECT_THAT(Heading(), testing::AllOf(testing::Lt(-40), testing::Gt(-80)));
}

TEST_F(Riding, TheHandBrakeLetsTheTailSlideAndLeavesMarks) {
  Spawn();
  const auto slideWith = [&](bool handBrake) {
    // Starting each run along the way the bike now points clears the side slip of the run before,
    // so the two slides can be compared.
    Body().velocity = bike->bikeReferences.Rotator->Forward() * 25.0f;
    Ride(0.7f, {.handBrake = handBrake, .right = true});
    return std::abs(bike->localBikeVelocity.x);
  };
  const float gripping = slideWith(false);
  EXPECT_GT(slideWith(true), gripping * 3);
  // The count is in indices, six for each piece of a mark, so more than 60 means more than ten
  // pieces.
  EXPECT_GT(bike->skidmarkController->marksMesh->sections[0].count, 60u);
}

TEST_F(Riding, ABurnoutSpinsTheBikeWhereItStands) {
  Spawn();
  Ride(2, {.accelerate = true, .reverse = true, .right = true});
  EXPECT_TRUE(bike->isDoingBurnout);
  EXPECT_GT(Heading(), 60);
  EXPECT_LT(Length(bike->Self().Position()), 1.5f);
}

TEST_F(Riding, OnlyAStronglyTunedBikeRearsAtTheLaunchAndItComesDownAgain) {
  for (float topSpeed : {239.0f, 240.0f}) {
    // Each speed gets a new game, so the second bike starts from rest with its own tuning in the
    // store.
    app = MakeTestApp();
    app->Store().SetFloat("MotorSpeed_Motor_0", topSpeed);
    Spawn();
    float highest = 0;
    for (int frame = 0; frame < 300; ++frame) {
      Ride(1 / 60.0f, {.accelerate = true});
      highest = std::max(highest, bike->bikeReferences.FrontWheel->Position().y);
    }
    // One comparison checks both sides of the limit: at 239 the front wheel may not rise above
    // 0.42 m, at 240 it must.
    EXPECT_EQ(highest > 0.42f, topSpeed >= 240) << highest;
    EXPECT_LT(highest, 1);
    EXPECT_TRUE(bike->frontWheelIsGrounded);
  }
}

TEST_F(Riding, BothWaysOfLoweringDropTheBodyAndLeaveTheTyresOnTheRoad) {
  Spawn();
  // Copied before the radii change below, so both ways of lowering are measured against the same
  // stock height.
  const float tyre = bike->bikeGeometry.RearWheelRadius;
  const auto expectLowered = [&] {
    Ride(2);
    EXPECT_LT(bike->Self().Position().y, -0.04f);
    EXPECT_NEAR(bike->bikeReferences.RearWheel->Position().y, tyre, 0.06f);
  };
  bike->ToggleSuspension();
  expectLowered();
  // The second toggle undoes the first, so the next drop comes from the smaller radii alone.
  bike->ToggleSuspension();
  bike->bikeGeometry.FrontWheelRadius = bike->bikeGeometry.RearWheelRadius = 0.37f;
  expectLowered();
}

TEST_F(Riding, NonsenseTuningFallsBackToStock) {
  app->Store().SetFloat("MotorSpeed_Motor_0", 0);
  app->Store().SetFloat("MotorAcceleration_Motor_0", 1e30f);
  Spawn();
  Ride(1, {.accelerate = true});
  EXPECT_NEAR(bike->localBikeVelocity.z, 8, 0.5f);
}

TEST_F(Riding, ProgressCountsPointsWithinFiveMetresAndWraps) {
  Spawn();
  Route route;
  for (float z : {0.0f, 10.0f, 20.0f}) route.emplace_back(app->GetScene().AddObject("Point", kForward * z));
  bike->Self().SetPosition(kForward * -15.0f);
  bike->UpdateProgress(route);
  EXPECT_EQ(bike->GetProgress(), 0) << "a bike further behind than the first leg is long";
  bike->currentWaypointIndex = 1;
  // With point 1 next and the bike at 4, 6 of the leg's 10 metres remain, which gives 1 + 0.4. At
  // 6 it is 4 m from the point: the progress still reads 1.6 while the index already moves to 2.
  // At 16 it is near the last point, which adds no share of a leg, and the index wraps to 0.
  for (const auto& [z, progress, next] : {std::tuple{4.0f, 1.4f, 1}, {6.0f, 1.6f, 2}, {16.0f, 2.0f, 0}}) {
    bike->Self().SetPosition(kForward * z);
    bike->UpdateProgress(route);
    EXPECT_NEAR(bike->GetProgress(), progress, 1e-4f);
    EXPECT_EQ(bike->currentWaypointIndex, next);
  }
}

TEST_F(Riding, ADropTellsTheTakeOffAndTheLandingOnceEach) {
  Spawn();
  int takeOffs = 0, landings = 0;
  bike->bikeEvents.OnTakeOff.Add(*bike, [&] { ++takeOffs; });
  bike->bikeEvents.OnGrounded.Add(*bike, [&] { ++landings; });
  Ride(1);
  EXPECT_EQ(takeOffs + landings, 0) << "standing still";
  bike->Self().SetPosition(kUp * 3.0f);
  // Three seconds leave time to land and settle, so a bounce that raised either event again would
  // show in the counts.
  Ride(3);
  EXPECT_EQ(takeOffs, 1);
  EXPECT_EQ(landings, 1);
  EXPECT_TRUE(bike->bikeIsGrounded);
}

TEST(FreshBike, StartsInFirstGearFreeToDriveWithItsStockCurves) {
  const ArcadeBikeControllerPro bike;
  EXPECT_EQ(bike.currentGear, 1);
  EXPECT_TRUE(bike.canAccelerate);
  EXPECT_EQ(bike.gearSpeeds, (std::vector<int>{40, 80, 120, 160, 220}));
  const BikeCurves& curves = bike.bikeCurves;
  for (const Curve* curve : {&curves.AccelerationCurve, &curves.ReverseAccelerationCurve,
                             &curves.SteeringCurve, &curves.FrictionCurve}) {
    EXPECT_EQ(curve->Evaluate(0), 1);
  }
  EXPECT_FLOAT_EQ(curves.LeanCurve.Evaluate(0), 0.2f);
  EXPECT_FLOAT_EQ(curves.AccelerationCurve.Evaluate(3), 0.5f) << "past the last key";
  EXPECT_FLOAT_EQ(curves.FrictionCurve.Evaluate(-1), 1) << "before the first key";
}

TEST_F(Riding, EachSoundedGearChangeCutsTheDriveForAThirdOfASecond) {
  Spawn();
  int changes = 0;
  bike->bikeEvents.OnGearChange.Add(*bike, [&] { ++changes; });
  Hold(*app, {.accelerate = true});
  ASSERT_TRUE(RunUntil(*app, 30, [&] { return bike->currentGear == 2; }));
  EXPECT_EQ(changes, 1);
  EXPECT_FALSE(bike->canAccelerate);
  EXPECT_TRUE(bike->bikeAudio.gearShiftSound->IsPlaying());
  // At 0.25 s the drive is still cut; 0.1 s later, at 0.35 s, the third of a second is over.
  Ride(0.25f, {.accelerate = true});
  EXPECT_FALSE(bike->canAccelerate);
  Ride(0.1f, {.accelerate = true});
  EXPECT_TRUE(bike->canAccelerate);
  EXPECT_EQ(changes, 1);
}

// The streaks show above 80 km/h: at 22.3 m/s, not at 22.2.
TEST_F(Riding, TheHighSpeedStreaksShowAboveEightyKilometresAnHour) {
  Spawn();
  const ParticleSystem& streaks = *bike->bikeReferences.highSpeedParticle;
  // 22.3 m/s is 80.28 km/h and 22.2 is 79.92. The order alternates, so the streaks must also stop
  // again, not just start.
  for (const auto& [speed, shown] : {std::pair{22.3f, true}, {22.2f, false}, {30.0f, true}, {0.0f, false}}) {
    Body().velocity = kForward * speed;
    RunFrames(*app, 1, 50);  // one physics step
    EXPECT_EQ(streaks.IsPlaying(), shown) << speed;
  }
}

// Revving on the spot the pitch climbs a unit a second until it nears the top, then stutters down by
// 0.2 and climbs again; it never passes the top.
TEST_F(Riding, RevvingOnTheSpotHitsTheLimiter) {
  Spawn();
  const AudioSource& engine = *bike->bikeAudio.engineSound;
  const float top = bike->bikeAudio.maxPitch;
  Hold(*app, {.accelerate = true, .handBrake = true});
  int stutters = 0;
  float highest = 0, last = engine.pitch;
  for (int step = 0; step < 250; ++step) {
    RunFrames(*app, 1, 50);
    // A climb adds only about 0.02 a step, so a fall of more than 0.15 can only be a stutter.
    if (last - engine.pitch > 0.15f) ++stutters;
    highest = std::max(highest, engine.pitch);
    last = engine.pitch;
  }
  // The limiter acts from 0.05 below the top, and one step's climb of 0.02 may overshoot that. A
  // stutter of 0.2 from there leaves the pitch about 0.25 below the top, hence the 0.3 further
  // down.
  EXPECT_LE(highest, top - 0.05f + 0.02f);
  EXPECT_GE(stutters, 5);
  EXPECT_GT(engine.pitch, top - 0.3f);
  EXPECT_LT(Length(Body().velocity), 5) << "still on the spot";
}

// The hand brake's pull is clamped for the step: a crawling bike stops, and does not roll back.
TEST_F(Riding, TheHandBrakeStopsACrawlingBikeWithoutRollingItBack) {
  Spawn();
  for (const float speed : {0.1f, 0.05f, 1.0f}) {
    Body().velocity = bike->bikeReferences.Rotator->Forward() * speed;
    Hold(*app, {.handBrake = true});
    float slowest = speed;
    for (int step = 0; step < 50; ++step) {
      RunFrames(*app, 1, 50);
      // The lowest speed of all steps is kept, because a short roll backwards could be over by the
      // last one.
      slowest = std::min(slowest, bike->localBikeVelocity.z);
    }
    EXPECT_GT(slowest, -0.01f) << speed;
    EXPECT_LT(bike->localBikeVelocity.z, 0.01f) << speed;
  }
}

// Let go in the air, a wheelie lasts until the front wheel lands, while the nose already comes down.
TEST_F(Riding, AWheelieLetGoInTheAirLastsUntilTheFrontWheelLands) {
  Spawn();
  Ride(1, {.wheelie = true});
  ASSERT_TRUE(bike->isDoingWheelie);
  const auto pitch = [&] {
    // DeltaAngle brings the angle to the short way round, so 350 degrees counts as 10.
    return std::abs(DeltaAngle(0, ToEuler(bike->bikeReferences.WheelieTransform->LocalRotation()).x));
  };
  const float raised = pitch();
  ASSERT_GT(raised, 10);
  bike->Self().SetPosition(kUp * 4.0f);
  Ride(0.3f);
  EXPECT_FALSE(bike->frontWheelIsGrounded);
  EXPECT_TRUE(bike->isDoingWheelie) << "in the air";
  EXPECT_LT(pitch(), raised / 2) << "coming down";
  Ride(2);
  EXPECT_TRUE(bike->frontWheelIsGrounded);
  EXPECT_FALSE(bike->isDoingWheelie);
}

TEST(Speedometer, RoundsHalvesToEven) {
  EXPECT_EQ(SpeedometerText(42.5f) + SpeedometerText(43.5f) + SpeedometerText(42.6f), "42/Kmh44/Kmh43/Kmh");
}

TEST(Skidmarks, JoinBreakAndWrapAsARing) {
  const auto app = MakeTestApp();
  auto& marks = app->GetScene().AddObject("Marks").Add<SkidmarkController>();
  RunFrames(*app, 1);
  const auto add = [&](float z, int last, float opacity = 1) {
    return marks.AddSkidMark(kForward * z, kUp, opacity, last);
  };
  const auto drawn = [&] { return marks.marksMesh->sections[0].count; };
  // A mark this faint is not stored, and -1 says that there is nothing to join the next one to.
  EXPECT_EQ(add(0, -1, 0.003f), -1);
  EXPECT_EQ(add(0, -1), 0);
  EXPECT_EQ(add(0.2f, 0), 0) << "too close";
  EXPECT_EQ(add(0.8f, 0), 1) << "too far: a new strip";
  EXPECT_EQ(drawn(), 0u);
  int last = 1;
  // Marks lie 0.5 m apart, near enough to join: the first goes to 1.3, after the one at 0.8. The
  // ring holds 2048, so the mark for i = 2048 lands in place 0 again. From then on the whole ring
  // is drawn, also the place of mark 1, which joins nothing.
  for (int i = 2; i <= 2048; ++i) last = add(0.3f + 0.5f * float(i), last);
  EXPECT_EQ(last, 0);
  EXPECT_EQ(drawn(), 2048u * 6);
}

}  // namespace
}  // namespace palun
