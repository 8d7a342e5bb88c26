#include "riding/arcade/bike_switcher.h"

#include "engine/physics/rigid_body.h"
#include "riding/arcade/player_bike.h"
#include "support/game_test.h"
#include "support/test_app.h"

namespace palun {
namespace {

using Switcher = GameTest;

// Hiding a bike stops its routines, the one that ends a gear change's pause without drive among them.
TEST_F(Switcher, ABikeSwitchedAwayInAGearChangeDrivesAgainWhenItComesBack) {
  Play("start TestSwitcher\nwait 0.5\nplace BrinmoStreet 0 0 -550 0\npress Gas\nwait 0.2");
  auto& bike = *Find("BrinmoStreet").Get<ArcadeBikeControllerPro>();
  RigidBody& body = *bike.bikeReferences.BikeRb;
  body.velocity = kForward * 81.0f;  // into the second gear
  ASSERT_TRUE(RunUntil(Game(), 1, [&] { return !bike.canAccelerate; }));
  Play("tap MotorBerikut\ntap MotorSebelum");
  body.velocity = kForward * 20.0f;
  Play("expect within 2 speed BrinmoStreet > 25");
}

}  // namespace
}  // namespace palun
