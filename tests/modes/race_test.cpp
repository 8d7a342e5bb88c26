/*
 * Runs whole races against the rivals and checks their behaviour, the finishing order and the pay.
 * RunRace does most of the work: it stores the mode, money and seed, loads the scene, and steps
 * frames until the manager reports the end. On the way it works out the player's place from the
 * bikes' positions, to hold against the manager's own answer. It loads the scene into a running
 * game, so a test must start one first.
 */
#include "content/places/race_strip.h"
#include "modes/race/race_manager.h"
#include "rider/crash/ragdoll_activator.h"
#include "riding/arcade/rival_bike.h"
#include "support/game_test.h"
#include "support/riding_test.h"

namespace palun {
namespace {

class Race : public GameTest {
 protected:
  struct Outcome {
    int place;
    AILevel strongestRival;
  };

  // Looked up on each call, because loading the scene again brings a new manager.
  RaceManager& Manager() { return *Game().GetScene().Instance<RaceManager>(); }

  // Runs a race to its end, checking on the way that the rivals behave and that the pay is true.
  Outcome RunRace(int mode, uint64_t seed, bool throttle, float sideways = 0) {
    App& app = Game();
    app.Store().SetInt("modeBalap", mode);
    // Starting from zero, the balance at the end is the pay alone, and a double payment would
    // show.
    app.Store().SetInt("Money", 0);
    app.GetRandom() = Random(seed);
    app.LoadScene("InGameRace");
    Hold(app, {.accelerate = throttle});
    RunFrames(app, 1);
    RaceManager& race = Manager();
    const Object& start = Find("StartRamai");
    Object& player = Find("tag:PlayerMotor");
    player.SetPosition(player.Position() + start.Right() * sideways);
    EXPECT_EQ(race.allBikes.size(), mode == 0 ? 2u : 5u);

    Outcome outcome{0, AILevel::Beginner};
    float closestGap = 0;
    // Looked at when each frame is drawn: after the finish, but before the rivals are removed.
    const auto watch = [&] {
      // Place and gap are worked out afresh in each frame, so the values left are those of the
      // last frame drawn.
      outcome.place = 1;
      closestGap = 1e9f;
      for (const ArcadeBike* bike : race.allBikes) {
        // The list holds the player's bike too, and the cast leaves it out.
        const auto* rival = dynamic_cast<const ArcadeBikeControllerProAI*>(bike);
        if (!rival) continue;
        const Vec3 onStrip = start.ToLocalPoint(rival->Self().Position());
        // A failed assertion returns only from this lambda. The loop below ends because it also
        // asks for fatal failures.
        ASSERT_TRUE(rival->Self().IsActive() && std::abs(onStrip.x) < kRaceStripWidth / 2 &&
                    std::abs(onStrip.y) < 1);
        const float lead = onStrip.z - start.ToLocalPoint(player.Position()).z;
        outcome.place += lead > 0 ? 1 : 0;
        closestGap = std::min(closestGap, std::abs(lead));
        if (race.raceEnded) outcome.strongestRival = std::max(outcome.strongestRival, rival->aiLevel);
      }
    };
    // At most 3000 frames, about two minutes of play, so a race that never ends fails instead of
    // hanging.
    for (int step = 0; step < 50 * 60 && !race.raceEnded && !HasFatalFailure(); ++step)
      app.RunFrame(0.0399f, watch);
    EXPECT_TRUE(race.raceEnded);
    // Between two steps the order of bikes within a wheel of each other is anyone's guess.
    if (closestGap > 0.7f) {
      EXPECT_EQ(app.Store().GetInt("Money"), RaceManager::RewardFor(outcome.place));
      EXPECT_EQ(race.playerFinalPosition, outcome.place);
    }
    return outcome;
  }
};

class RaceMode : public Race, public testing::WithParamInterface<int> {};

TEST_P(RaceMode, EveryRaceEndsAndPaysTheTruePlace) {
  Play("start InGameRace");
  for (uint64_t seed = 1; seed <= 50; ++seed) {
    SCOPED_TRACE(seed);
    const Outcome outcome = RunRace(GetParam(), seed, true);
    // Beginner is also the starting value, so this means that no rival was stronger. Against such
    // a field, holding the gas must be enough to win.
    if (outcome.strongestRival == AILevel::Beginner) {
      EXPECT_EQ(outcome.place, 1);
    }
  }
}

// A rival that left the line at "GO!" already rolling would be metres ahead before the player moved.
TEST_P(RaceMode, TheRivalsStandStillOnTheGridUntilGoAndThenLeaveFromRest) {
  Play("start InGameRace");
  App& app = Game();
  app.Store().SetInt("modeBalap", GetParam());
  app.LoadScene("InGameRace");
  RunFrames(app, 1);
  RaceManager& race = Manager();
  std::vector<std::pair<const Object*, Vec3>> grid;
  for (const ArcadeBike* bike : race.allBikes) {
    if (bike->Self().Tag() == "AIMotor") grid.emplace_back(&bike->Self(), bike->Self().Position());
  }
  ASSERT_EQ(grid.size(), GetParam() == 0 ? 1u : 4u);
  while (!race.raceStarted) app.RunFrame(1.0f / 60);
  for (const auto& [rival, spot] : grid) EXPECT_LT(Distance(rival->Position(), spot), 0.05f) << rival->Name();
  RunFrames(app, 18);  // 0.3 s
  // A bike already rolling at 10 metres a second would be 3 metres away after 0.3 seconds.
  for (const auto& [rival, spot] : grid) EXPECT_LT(Distance(rival->Position(), spot), 1.5f) << rival->Name();
}

INSTANTIATE_TEST_SUITE_P(DuelAndGroup, RaceMode, testing::Values(0, 1));

TEST_F(Race, AFullyTunedBikeBeatsExpertsAlongEitherBarrier) {
  Play("set MotorSpeed_Motor_0 450.0\nset MotorAcceleration_Motor_0 20.0\nstart InGameRace");
  int experts = 0;
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    // Odd seeds start the player 4.15 to the right of the usual spot, even ones as far to the
    // left.
    const Outcome outcome = RunRace(1, seed, true, seed % 2 ? 4.15f : -4.15f);
    EXPECT_EQ(outcome.place, 1) << seed;
    experts += outcome.strongestRival == AILevel::Expert ? 1 : 0;
  }
  // Without an expert in any of the twelve races, the wins above would prove nothing about
  // experts.
  EXPECT_GT(experts, 0);
}

TEST_F(Race, APlayerWhoNeverMovesIsPaidOnceForLastPlaceAndCanGoHome) {
  Play("start InGameRace");
  // Lintasan is not the player's bike, so its finish must pay nothing.
  Manager().ProcessFinish(Find("Lintasan"));
  Play("expect store Money == 0");
  EXPECT_EQ(RunRace(1, 1, false).place, 5);
  // The race has already paid 500 for fifth place, and this second finish must not make it 1000.
  Manager().ProcessFinish(Find("tag:PlayerMotor"));
  Play("expect store Money == 500\nwait 1\ntap Garage\nexpect scene GameShop");
}

}  // namespace
}  // namespace palun
