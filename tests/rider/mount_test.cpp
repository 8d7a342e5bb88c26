#include "rider/player_modes/mount.h"

#include "appearance/accessories/standar_padock.h"
#include "catalogue/costume.h"

#include "engine/physics/rigid_body.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "rider/player_modes/naik_mobil.h"
#include "riding/arcade/arcade_bike.h"
#include "support/game_test.h"

namespace palun {
namespace {

TEST(Passenger, EachBoughtPassengerRidesAsThemselvesAndNoOtherIndexRides) {
  for (const auto& [index, name] : {std::pair{0, ""},
                                    {-1, ""},
                                    {1, "BoncengMirta"},
                                    {2, "BoncengDolen"},
                                    {3, "BoncengSari"},
                                    {4, ""},
                                    {INT32_MAX, ""}}) {
    EXPECT_STREQ(RidingPassengerName(index), name) << index;
  }
}

using FreeRideMount = GameTest;

TEST_F(FreeRideMount, AnUnknownPassengerStaysAwayAfterGettingOffAndOn) {
  Play(R"(set selectedBoncenganIndex 4
          start InGameOffline
          expect within 2 shown Turun
          tap Turun
          wait 0.5
          expect count tag:Boncengan == 0)");
  The<AdjustFootPosition>().NaikMotor();
  Play("wait 0.5\nexpect shown Gas");
  for (const char* passenger : std::span(kPassengerNames).subspan(1)) {
    EXPECT_FALSE(Find("tag:Motor").FindDescendant(passenger)->IsActiveSelf()) << passenger;
  }
}

TEST_F(FreeRideMount, TheGetOffButtonWaitsForAStandstillOnBothWheels) {
  struct Case {
    float speed;  // m/s
    bool wheelie, offered;
  };
  Play("start InGameOffline\nwait 1.5");
  auto& bike = *Find("tag:PlayerMotor").Get<ArcadeBike>();
  auto& mount = The<AdjustFootPosition>();
  mount.SetEnabled(false);  // the rule alone, without the body settling in between
  for (const Case& test : {Case{0.0099f, false, true}, {0.01f, false, false}, {0, true, false}}) {
    SCOPED_TRACE(fmt::format("{} {}", test.speed, test.wheelie));
    mount.motorbikeRigidbody->velocity = {0, 0, test.speed};
    bike.isDoingWheelie = test.wheelie;
    mount.OnUpdate(0);
    EXPECT_EQ(Find("Turun").IsActiveSelf(), test.offered);
  }
}

TEST_F(FreeRideMount, AnOwnedThirdPassengerRidesAndClimbsOffAsThemselves) {
  Play("set selectedBoncenganIndex 3\nstart InGameOffline\nwait 2");
  const Object& riding = *Find("tag:Motor").FindDescendant("BoncengSari");
  EXPECT_TRUE(riding.IsActiveSelf());
  Play("tap Turun\nwait 0.1");
  EXPECT_FALSE(riding.IsActiveSelf());
  Play("expect log \"Boncengan dinonaktifkan: BoncengSari\"");
}

TEST_F(FreeRideMount, TheEmptyCarOffersNothingToUnloadAndItsPassengerSwitchSaysWhatItWillDo) {
  Play("start InGameOffline\nwait 2\ntap Turun\nwait 0.5");
  NaikMobil& car = The<NaikMobil>();
  EXPECT_FALSE(car.btnTurunMotor->Self().IsActiveSelf());
  for (const char* label : {"Disable Cewe", "Enable Cewe"}) {
    car.OnBtnCewekClick();
    EXPECT_EQ(car.btnCewek->label->GetText(), label);
  }
  EXPECT_FALSE(car.CewekObj->IsActiveSelf());
}

// Off the bike it stands on its paddock stand, its body tilted by the stand's angle; back on, it is
// off the stand and upright as it was.
TEST_F(FreeRideMount, TheBikeStandsTiltedOnItsPaddockStandWhileTheRiderIsOff) {
  Play("start InGameOffline\nwait 2");
  const StandarPadock& stand = The<StandarPadock>();
  const Object& body = *stand._tiltParent;
  const Quat upright = body.LocalRotation();
  EXPECT_FALSE(stand._standarPaddock->IsActiveSelf());
  Play("tap Turun\nwait 0.5");
  EXPECT_TRUE(stand._standarPaddock->IsActiveSelf());
  EXPECT_NEAR(Angle(body.LocalRotation(), Euler(0, 0, stand._tiltAngle)), 0, 0.01f);
  Play(
      "expect within 1 shown \"Enter The Vehicle Button (1)\"\ntap \"Enter The Vehicle Button (1)\"\nwait "
      "0.5");
  EXPECT_FALSE(stand._standarPaddock->IsActiveSelf());
  EXPECT_NEAR(Angle(body.LocalRotation(), upright), 0, 0.01f);
}

}  // namespace
}  // namespace palun
