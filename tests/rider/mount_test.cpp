/*
 * Plays the offline riding scene through short scripts and direct calls, then checks who rides as
 * passenger, when getting off is offered, and how bike, car and stand change over. Apart from the
 * first test, which calls a plain lookup, each one starts the scene with Play and waits for it to
 * settle before it reads objects by name or tag. The waits matter, because taps and placements
 * only show their effect after frames have run.
 */
#include "rider/player_modes/mount.h"

#include "appearance/accessories/standar_padock.h"
#include "catalogue/costume.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "rider/player_modes/naik_mobil.h"
#include "riding/arcade/arcade_bike.h"
#include "support/game_test.h"

namespace palun {
namespace {

// Only 1 to 3 name a passenger. 0, negatives, 4 and the largest int must all give an empty string,
// not null: EXPECT_STREQ tells the two apart.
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
  // Index 4 is one past the last passenger. It is set before the scene starts, so it is already
  // there at the first mounting, and again when NaikMotor puts the rider back on.
  Play(R"(set selectedBoncenganIndex 4
          start InGameOffline
          expect within 2 shown Turun
          tap Turun
          wait 0.5
          expect count tag:Boncengan == 0)");
  The<AdjustFootPosition>().NaikMotor();
  Play("wait 0.5\nexpect shown Gas");
  // Index 0 is skipped because it stands for no passenger. The others must exist as objects under
  // the bike even when hidden, since the result of the lookup is dereferenced.
  for (const char* passenger : std::span(kPassengerNames).subspan(1)) {
    EXPECT_FALSE(Find("tag:Motor").FindDescendant(passenger)->IsActiveSelf()) << passenger;
  }
}

TEST_F(FreeRideMount, TheGetOffButtonWaitsForTheBikeToRestOnBothWheelsAndStaysWhileItRocks) {
  constexpr float kFrame = 1 / 60.0f;
  struct Step {
    float speed, seconds;  // m/s, held that long
  };
  struct Case {
    std::vector<Step> steps;
    bool wheelie, offered;
  };
  Play("start InGameOffline\nwait 1.5");
  auto& bike = *Find("tag:PlayerMotor").Get<ArcadeBike>();
  auto& mount = The<AdjustFootPosition>();
  mount.SetEnabled(false);  // the rule alone, without the body settling in between
  // The speed is written again before each update. A step runs while t is below its length, so
  // 0.02 s gives two updates and one of kFrame gives exactly one.
  const auto ride = [&](Step step) {
    for (float t = 0; t < step.seconds; t += kFrame) {
      mount.motorbikeRigidbody->velocity = {0, 0, step.speed};
      mount.OnUpdate(kFrame);
    }
  };
  // The limit for rest is strict: 0.0099 m/s counts, 0.01 does not. Rest must also last: 0.2 s is
  // too short, 0.4 s is enough, and 0.1 s plus 0.25 s with a jolt between them do not add up. Once
  // the button is offered, 0.05 m/s no longer takes it away, but 0.2 m/s or NaN does within two
  // frames.
  for (const Case& test : {Case{{{0.0099f, 0.4f}}, false, true},
                           {{{0.01f, 0.4f}}, false, false},
                           {{{0, 0.4f}}, true, false},
                           {{{0, 0.2f}}, false, false},
                           {{{0, 0.1f}, {0.05f, 0.02f}, {0, 0.25f}}, false, false},
                           {{{0, 0.4f}, {0.05f, 0.5f}}, false, true},
                           {{{0, 0.4f}, {0.2f, 0.02f}}, false, false},
                           {{{0, 0.4f}, {NAN, 0.02f}}, false, false}}) {
    SCOPED_TRACE(fmt::format("{} steps, first {}", test.steps.size(), test.steps[0].speed));
    bike.isDoingWheelie = test.wheelie;
    ride({1, kFrame});  // riding, so nothing is carried over from the last case
    for (const Step& step : test.steps) ride(step);
    EXPECT_EQ(Find("Turun").IsActiveSelf(), test.offered);
  }
}

// Dropped onto its wheels, the bike bounces twice before it stands: the button must not come and go.
TEST_F(FreeRideMount, OnceOfferedAtTheStartTheGetOffButtonStaysOffered) {
  Play("start InGameOffline");
  const Object& turun = Find("Turun");
  int offeredAt = -1;
  for (int frame = 0; frame < 180; ++frame) {
    Play("wait 0.0167");
    if (turun.IsActiveSelf() && offeredAt < 0) offeredAt = frame;
    if (offeredAt >= 0) {
      ASSERT_TRUE(turun.IsActiveSelf()) << "offered at frame " << offeredAt << ", gone at " << frame;
    }
  }
  // Without this check a button that never came would pass the next one, as -1 is below 90. The 90
  // frames are about 1.5 s.
  EXPECT_GE(offeredAt, 0);
  EXPECT_LT(offeredAt, 90);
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
  // The label names what the next click will do. The first click brings the passenger in and reads
  // "Disable Cewe"; the second takes it out again, so it ends hidden.
  for (const char* label : {"Disable Cewe", "Enable Cewe"}) {
    car.OnBtnCewekClick();
    EXPECT_EQ(car.btnCewek->label->GetText(), label);
  }
  EXPECT_FALSE(car.CewekObj->IsActiveSelf());
}

// Hemmed in behind and on both sides, the truck keeps the bike and says why.
TEST_F(FreeRideMount, APickupWithNoRoomAroundItKeepsTheBikeAndSaysSo) {
  Play(R"(start InGameOffline
          wait 2
          tap Turun
          place PlayerWalk -13 0 7.6 0
          expect within 1 shown NaikMobil
          tap NaikMobil
          place Pickup 19 0 75.4 0
          wait 0.5)");
  // The positions are read after the truck has been placed, so the boxes stand where the two
  // unloading spots are at that moment.
  for (const char* side : {"TurunMotorKanan", "TurunMotorKiri"})
    Game().GetScene().AddObject("Kotak", Find(side).Position()).Add<BoxCollider>(Vec3(1, 2, 3), kUp);
  Play(R"(wait 0.1
          tap TurunMobil
          expect within 1 shown NotifTurunMobil
          wait 0.5
          expect shown TurunMobil
          expect hidden PlayerWalk)");
  // A refused unloading must leave everything as it was: the bike still hangs under the truck, and
  // the car still counts it as loaded.
  EXPECT_TRUE(Find("tag:PlayerMotor").IsWithin(Find("Pickup")));
  EXPECT_TRUE(The<NaikMobil>().naikMotor);
}

// Off the bike it stands on its paddock stand, its body tilted by the stand's angle; back on, it is
// off the stand and upright as it was.
TEST_F(FreeRideMount, TheBikeStandsTiltedOnItsPaddockStandWhileTheRiderIsOff) {
  Play("start InGameOffline\nwait 2");
  const StandarPadock& stand = The<StandarPadock>();
  const Object& body = *stand._tiltParent;
  // Copied while the rider is on, as the reference to the body follows each later change. The last
  // check needs the rotation from before the stand tilted it.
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
