/*
 * Rides, walks and spends money in the offline world, then reads the scene back to check the
 * outcome. The fixture starts the scene before each test, so a test may leave the bike, the money
 * or the hour changed. Script text presses controls and lets time pass, while other steps call
 * components directly. The road network test stands apart: it builds its own roads and starts no
 * game.
 */
#include "engine/physics/rigid_body.h"
#include "modes/world/day_night_cycle.h"
#include "modes/world/places_to_visit.h"
#include "modes/world/road_network.h"
#include "rider/walker/character_controller.h"
#include "support/game_test.h"
#include "support/riding_test.h"

namespace palun {
namespace {

class FreeRide : public GameTest {
 protected:
  void SetUp() override { Play("start InGameOffline\nwait 1"); }

  // Where two seconds of gas and half a second of steering take the bike, from a fixed spot.
  Vec3 TrialRun() {
    Play(
        "place tag:PlayerMotor 0 0 240 0\nwait 1\nkey W down\nwait 1.5\nkey D down\nwait 0.5\nkey D up\nkey "
        "W up");
    const Vec3 reached = Find("tag:PlayerMotor").Position();
    // The position was read first, so the bike can go back to the start and have two seconds to
    // come to rest.
    Play("place tag:PlayerMotor 0 0 240 0\nwait 2");
    return reached;
  }
};

TEST_F(FreeRide, TheBikeHandlesTheSameAfterARideInThePickup) {
  const Vec3 before = TrialRun();
  Play(R"script(
    tap Turun
    place PlayerWalk -13 0 7.6 0
    expect within 1 shown NaikMobil
    tap NaikMobil
    wait 0.5
    tap TurunMobil
    expect within 1 shown "Enter The Vehicle Button (1)"
    tap "Enter The Vehicle Button (1)"
    wait 0.5)script");
  EXPECT_FALSE(Find("tag:PlayerMotor").Get<RigidBody>()->useGravity);
  EXPECT_THAT(TrialRun(), IsNear(before, 0.6f));
}

TEST_F(FreeRide, TheHouseIsPaidForOnce) {
  Play("set Money 12000");
  // One purchase takes 5000 and leaves 7000, enough for another, so the second call must be
  // refused for ownership and not for lack of money.
  The<RumahManager>().BeliRumah();
  The<RumahManager>().BeliRumah();
  Play("expect store Money == 7000\nexpect store RumahDibeli == 1");
}

TEST_F(FreeRide, TheGateStaysShutForAStranger) {
  Play(R"(place tag:PlayerMotor 8 0 28 90
          wait 2
          expect position "House Gate" z > 27.9
          expect position "House Gate" z < 28.1)");
}

TEST_F(FreeRide, TheWorkshopLowersTheBike) {
  const auto height = [&] { return Find("tag:PlayerMotor").Position().y; };
  const float before = height();
  Play("place tag:PlayerMotor -18 0 33 270\nwait 0.5\nplace tag:PlayerMotor 0 0 0 0\nwait 2");
  EXPECT_LT(height(), before - 0.02f);
}

TEST_F(FreeRide, NightAndDayChangeOnTheHour) {
  auto& cycle = The<DayNightCycle>();
  // Both edges are tried: day includes 7.0 but no longer 19.0.
  for (const auto& [hour, night] : {std::pair{6.9f, true}, {7.0f, false}, {18.9f, false}, {19.0f, true}}) {
    SCOPED_TRACE(hour);
    cycle.timeOfDay = hour;
    RunFrames(Game(), 2);
    EXPECT_EQ(Find("LampuDekat").Get<Light>()->IsEnabled(), night);
    EXPECT_EQ(Game().GetScene().Find("Pocong") != nullptr, night);
    EXPECT_EQ(Find("TombolLampuJauh").IsActive(), night);
  }
}

TEST_F(FreeRide, TheWalkersPaceFollowsItsStance) {
  // W stays down to the end, so each script below changes only the stance or the time walked.
  Play("tap Turun\nkey W down");
  const auto paceAfter = [&](std::string_view script) {
    Play(script);
    return Length(Find("PlayerWalk").Get<RigidBody>()->velocity);
  };
  EXPECT_NEAR(paceAfter("wait 1"), 4, 0.2);
  EXPECT_NEAR(paceAfter("wait 3"), 6.5, 0.2);
  EXPECT_NEAR(paceAfter("press Pelan\nwait 1"), 1.5, 0.2);
  EXPECT_NEAR(paceAfter("release Pelan\ntap Jongkok\nwait 1"), 1.1, 0.2);
  EXPECT_NEAR(paceAfter("tap Tiarap\nwait 1"), 0.6, 0.2);
}

TEST_F(FreeRide, AWalkerThatIsKnockedOverGetsUpAgain) {
  Play("tap Turun\nwait 0.5");
  The<JUCharacterController>().Ragdoll();
  Play(R"(wait 1
          expect count Ragdoll == 1
          expect within 3 count Ragdoll == 0
          key W down
          expect within 2 speed PlayerWalk > 3)");
}

TEST(RoadNetwork, RoutesTheShortWayRoundAndAcrossAJunction) {
  std::vector<Vec3> ring, lane;
  for (int degrees = 0; degrees < 360; degrees += 5)
    ring.push_back(Euler(0, float(degrees), 0) * kForward * 100.0f);
  // The lane starts 2 from the ring's point at x = 100 and shares no point with it, so the roads
  // must join across that gap.
  for (float x = 102; x < 200; x += 8) lane.emplace_back(x, 0, 0);
  RoadNetwork roads;
  roads.AddRoad(ring, true);
  roads.AddRoad(lane, false);
  roads.SetGoal({200, 0, 0});

  const std::vector<Vec3> route = roads.Route({-20, 0, 98}, 1000);
  EXPECT_THAT(route.back(), IsNear(lane.back(), 3));
  // The short way covers about 100 degrees of the ring through positive z. The long way would pass
  // z = -100.
  EXPECT_TRUE(std::ranges::all_of(route, [](Vec3 point) { return point.z > -1; }));
}

}  // namespace
}  // namespace palun
