#include <set>

#include "catalogue/keys.h"
#include "support/riding_test.h"

namespace palun {
namespace {

// Rivals on an empty plain, facing +z.
class Rivals : public testing::Test {
 protected:
  Rivals() { Reset(); }
  // A new game, with only the plain.
  void Reset() {
    app = MakeTestApp();
    AddPlain(app->GetScene());
  }
  ArcadeBikeControllerProAI& Add(Vec3 at) {
    return BuildRivalBike(app->GetScene().AddObject("Rival", at), {"Rival", 0, kWhite, {}});
  }
  // Points every 20 m straight ahead, the last `length` metres out.
  Route Straight(float length) {
    Route route;
    for (float z = 20; z <= length; z += 20)
      route.emplace_back(app->GetScene().AddObject("Point", kForward * z));
    return route;
  }

  std::unique_ptr<App> app;
};

TEST_F(Rivals, EachLevelDrawsItsOwnAccelerationAndTopSpeed) {
  struct Range {
    float leastAcceleration, mostAcceleration, leastTopSpeed, mostTopSpeed;
  };
  constexpr std::array kRanges{Range{8, 12, 35, 45}, Range{10, 15, 55, 65}, Range{12, 17, 75, 90}};
  constexpr int kRivals = 30;
  std::vector<ArcadeBikeControllerProAI*> rivals;
  rivals.reserve(kRivals);
  for (int i = 0; i < kRivals; ++i) rivals.push_back(&Add(Vec3(10.0f * float(i), 0, 0)));
  RunFrames(*app, 1);
  std::set<AILevel> drawn;
  for (const ArcadeBikeControllerProAI* rival : rivals) {
    const Range& range = kRanges.at(static_cast<size_t>(rival->aiLevel));
    drawn.insert(rival->aiLevel);
    EXPECT_THAT(rival->bikeSettings.acceleration,
                testing::AllOf(testing::Ge(range.leastAcceleration), testing::Le(range.mostAcceleration)));
    EXPECT_THAT(rival->bikeSettings.maxSpeed,
                testing::AllOf(testing::Ge(range.leastTopSpeed), testing::Le(range.mostTopSpeed)));
  }
  EXPECT_EQ(drawn.size(), 3u);
}

// Against all rivals a rival rides its second route; in either mode it still stops, without a word, at
// the end of its first.
TEST_F(Rivals, ARivalRidesTheRouteOfItsModeAndStopsAtTheEnd) {
  struct Case {
    int raceMode;
    float duelLength, allRivalsLength;  // metres
    float stopsAt;
    bool reportsTheFinish;
  };
  for (const Case& test : {Case{0, 60, 100, 60, true}, {1, 100, 40, 40, true}, {1, 40, 100, 40, false}}) {
    SCOPED_TRACE(
        fmt::format("mode {}, routes of {} and {} m", test.raceMode, test.duelLength, test.allRivalsLength));
    Reset();
    app->Store().SetInt(keys::kRaceMode, test.raceMode);
    auto& rival = Add(kZero);
    rival.waypoints = Straight(test.duelLength);
    rival.waypoints1 = Straight(test.allRivalsLength);
    ASSERT_TRUE(RunUntil(*app, 60, [&] { return !rival.canAccelerate; }));
    EXPECT_NEAR(rival.Self().Position().z, test.stopsAt, 5);
    EXPECT_EQ(app->GetLog().Contains("Race Finished!"), test.reportsTheFinish);
  }
}

// Rivals closer than 3 m step apart sideways at 2 m/s; further off they keep their lines.
TEST_F(Rivals, RivalsTooCloseStepApartSideways) {
  for (const auto& [apart, movesApart] : {std::pair{2.0f, true}, {3.5f, false}}) {
    SCOPED_TRACE(apart);
    Reset();
    auto& left = Add(Vec3(-apart / 2, 0, 0));
    auto& right = Add(Vec3(apart / 2, 0, 0));
    RunSeconds(*app, 0.2f);
    const float gap = right.Self().Position().x - left.Self().Position().x;
    if (movesApart) {
      EXPECT_NEAR(gap, apart + 2 * 2 * 0.2f, 0.1f);
    } else {
      EXPECT_NEAR(gap, apart, 0.02f);
    }
    EXPECT_NEAR(left.Self().Position().y, right.Self().Position().y, 0.02f) << "level only";
  }
}

}  // namespace
}  // namespace palun
