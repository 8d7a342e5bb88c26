/*
 * Checks how a bike ridden in one game is shown in the others. The first tests feed StateTimeline
 * by hand with states that come late, unevenly or not at all. The rest put several games in one
 * room: Join adds a game with its own bike, CopyOf finds another rider's bike in it, and Run
 * advances every game and then the relay, frame by frame. The owner's game simulates the bike,
 * while a copy follows the states it receives and shows them slightly in the past, so comparisons
 * allow for that lag.
 */
#include "catalogue/keys.h"
#include "engine/audio/audio_source.h"
#include "engine/math/random.h"
#include "engine/ui/button.h"
#include "riding/online_fixture.h"
#include "riding/riding_hud.h"

namespace palun {
namespace {

constexpr float kSpeed = 200 / kKmhPerMs;  // m/s

// A point that moves along x at kSpeed, sent 30 times a second over a poor link, and shown by physics
// steps of the copy.
TEST(StateTimeline, ShowsAPoorLinkAsSmoothMotionJustInThePast) {
  // Delay and jitter are in seconds, loss is a chance from 0 to 1. With 0.1 and 0.03 a state
  // arrives 0.1 to 0.13 s after it was sent.
  struct Link {
    float delay, jitter, loss;
  };
  for (const auto& [delay, jitter, loss] : {Link{0, 0, 0}, {0.1f, 0.03f, 0}, {0.1f, 0.03f, 0.05f}}) {
    StateTimeline<float> timeline;
    // The fixed seed makes the same states late or lost in every run.
    Random random(7);
    std::vector<std::pair<float, float>> inFlight;  // arrival, owner's time
    std::optional<float> previous;
    float worstStep = 0, worstLag = 0, leastLag = 1;
    for (int step = 0; step < 1500; ++step) {
      const float now = static_cast<float>(step) * kPhysicsStep;
      // The owner's clock started 3 s earlier.
      if (step % 3 == 0 && !random.Chance(loss))
        inFlight.emplace_back(now + delay + random.Float(0, jitter), now + 3);
      // The predicate also delivers: a state that is due goes into the timeline and then leaves
      // the list. Its time is on the owner's clock, 3 s ahead, so the timeline has to find the
      // offset from the arrivals; only the position is worked out with the 3 s taken off.
      std::erase_if(inFlight, [&](const auto& message) {
        if (message.first > now) return false;
        timeline.Add(message.second, now, (message.second - 3) * kSpeed);
        return true;
      });
      const auto sample = timeline.At(now);
      // The first 100 steps let the timeline settle. They leave `previous` empty too, so the first
      // sample that counts is not measured against an older one.
      if (!sample || step < 100) continue;
      const float shown = std::lerp(sample->from, sample->to, sample->share);
      if (previous) worstStep = std::max(worstStep, std::abs(shown - *previous - kSpeed * kPhysicsStep));
      previous = shown;
      // Position divided by speed gives the moment at which the point really was there, so the
      // difference is how far in the past it is shown.
      const float lag = now - shown / kSpeed;
      worstLag = std::max(worstLag, lag);
      leastLag = std::min(leastLag, lag);
    }
    // Against 0.37 m a step, and 1.1 m at each state when they are simply taken as they come.
    EXPECT_LT(worstStep, 0.05f) << delay << " " << jitter << " " << loss;
    // For the link with 0.1 s delay and 0.03 s jitter, the lag has to stay between 0.15 and 0.29
    // s.
    EXPECT_GT(leastLag, delay + 0.05f);
    EXPECT_LT(worstLag, delay + jitter + 0.16f);
  }
}

TEST(StateTimeline, DropsStatesWithoutATimeAndHoldsTheFirstTillItIsDue) {
  StateTimeline<float> timeline;
  EXPECT_FALSE(timeline.At(0));
  // A state whose time or arrival is not finite is dropped, so the timeline is still empty
  // afterwards.
  timeline.Add(NAN, 0, 1);
  timeline.Add(5, INFINITY, 1);
  EXPECT_FALSE(timeline.At(0));
  timeline.Add(5, 1, 2);
  timeline.Add(5, 1, 3);  // the same moment again
  timeline.Add(5.05f, 1.05f, 4);
  // The second state for time 5 was ignored, so 2 is still the start. The timeline shows the past,
  // so at 1.05 even the first state is not due, and a share of 0 or less means holding it.
  const auto sample = timeline.At(1.05f);
  ASSERT_TRUE(sample);
  EXPECT_EQ(sample->from, 2);
  EXPECT_LE(sample->share, 0);
}

class OnlineBikeTest : public OnlineRideTest {};

TEST_F(OnlineBikeTest, ACopyFollowsItsOwnerSmoothlyAndNeverFromTheOrigin) {
  // Starting 60 m to the side and riding along z keeps the owner at least that far from the
  // origin, so a copy placed there even for one frame shows up.
  Rider& owner = Join({60, 0, 0});
  Rider& watcher = Join({-60, 0, 0});
  ArcadeBikeControllerProPhoton& copy = watcher.CopyOf(owner);
  EXPECT_THAT(copy.Self().Position(), IsNear(Vec3(60, 0, 0), 1)) << "it starts from its own pose";
  owner.bike->bikeSettings.maxSpeed = kSpeed;
  owner.bike->bikeSettings.acceleration = 40;
  Hold(*owner.app, {.accelerate = true});
  // The copy's own keys are not its owner's.
  Hold(*watcher.app, {.reverse = true, .left = true});

  std::optional<Vec3> last;
  float closestToOrigin = 1e9f, worstJerk = 0;
  Vec3 lastStep = kZero;
  Run(8, [&] {
    const Vec3 shown = copy.Self().Position();
    closestToOrigin = std::min(closestToOrigin, Length(shown));
    if (last) {
      const Vec3 step = shown - *last;
      // Compares each frame's movement with the one before: even motion gives almost 0, a jump
      // gives its full length.
      worstJerk = std::max(worstJerk, Length(step - lastStep));
      lastStep = step;
    }
    last = shown;
  });
  EXPECT_GT(closestToOrigin, 50);
  ASSERT_GT(Length(owner.bike->bikeReferences.BikeRb->velocity), kSpeed * 0.9f);
  EXPECT_TRUE(copy.bikeReferences.BikeRb->isKinematic);
  // Taking each state as it comes would jump about 1.8 m at every one.
  EXPECT_LT(worstJerk, 0.1f);
  const Vec3 behind = owner.bike->Self().Position() - copy.Self().Position();
  // Distance over speed is the lag in seconds; 0.12 s at 55.6 m/s is about 6.7 m.
  EXPECT_NEAR(behind.z / kSpeed, 0.12f, 0.05f) << "shown a little in the past";
  EXPECT_LT(std::abs(behind.x), 0.2f);
  EXPECT_NEAR(copy.localBikeVelocity.z, kSpeed, 1);
  EXPECT_EQ(copy.CurrentSteerInput, 0);
  // Throttle and reverse together make a burnout, so the watcher's reverse key mixed with the
  // owner's throttle would show here.
  EXPECT_FALSE(copy.isDoingBurnout);
}

TEST_F(OnlineBikeTest, ACopyRearsUpAndSoundsAsItsOwnerDoes) {
  Rider& owner = Join();
  Rider& watcher = Join({5, 0, 0});
  ArcadeBikeControllerProPhoton& copy = watcher.CopyOf(owner);
  const auto pitch = [](const ArcadeBike& bike) {
    return DeltaAngle(0, ToEuler(bike.bikeReferences.WheelieTransform->LocalRotation()).x);
  };
  Hold(*owner.app, {.accelerate = true, .wheelie = true});
  Run(3);
  ASSERT_TRUE(owner.bike->isDoingWheelie);
  EXPECT_TRUE(copy.isDoingWheelie);
  EXPECT_NEAR(pitch(copy), pitch(*owner.bike), 1);
  // A raised nose has a negative pitch. This bound keeps the comparison above from passing with
  // both bikes level.
  EXPECT_LT(pitch(copy), -20);
  ASSERT_TRUE(owner.bike->bikeAudio.engineSound);
  EXPECT_NEAR(copy.bikeAudio.engineSound->pitch, owner.bike->bikeAudio.engineSound->pitch, 0.05f);

  // Down again over a few frames, not in one.
  Hold(*owner.app, {.accelerate = true});
  std::vector<float> seen;
  Run(1.5f, [&] { seen.push_back(pitch(copy)); });
  EXPECT_FALSE(copy.isDoingWheelie);
  EXPECT_NEAR(seen.back(), 0, 0.5f);
  // At less than 3 degrees a frame, coming down from over 20 takes at least seven frames.
  for (size_t i = 1; i < seen.size(); ++i) EXPECT_LT(std::abs(seen[i] - seen[i - 1]), 3) << i;
}

// The bars are not sent: a copy turns them as far as the turn it is seen to make needs, smoothly also
// on a poor line.
TEST_F(OnlineBikeTest, ACopyTurnsItsBarsAsItsOwnerDoes) {
  const auto bars = [](const ArcadeBike& bike) {
    return DeltaAngle(0, ToEuler(bike.bikeReferences.BikeSteering->LocalRotation()).y);
  };
  for (const SimulatedLag& line : {SimulatedLag{}, {.delay = 0.1, .jitter = 0.03, .loss = 0.05}}) {
    SCOPED_TRACE(line.delay);
    Rider& owner = Join();
    Rider& watcher = Join({5, 0, 0});
    ArcadeBikeControllerProPhoton& copy = watcher.CopyOf(owner);
    // The lag is set only after both riders have joined, and cleared at the end of the pass, so
    // joining always runs over a good line.
    owner.net->SetSimulatedLag(line);
    Hold(*owner.app, {.accelerate = true});
    Run(0.3f);
    for (const bool right : {true, false}) {
      SCOPED_TRACE(right ? "right" : "left");
      Hold(*owner.app, {.left = !right, .right = right});
      float last = bars(copy), worstTwitch = 0;
      Run(2, [&] {
        // std::exchange hands back the last frame's angle while storing this one's, so the
        // difference is the turn within a single frame.
        worstTwitch = std::max(worstTwitch, std::abs(bars(copy) - std::exchange(last, bars(copy))));
      });
      // Without this, bars that stay straight on both bikes would pass the next comparison.
      ASSERT_GT(std::abs(bars(*owner.bike)), 4);
      EXPECT_NEAR(bars(copy), bars(*owner.bike), 1);
      EXPECT_LT(worstTwitch, 1) << "degrees in a frame";
    }
    Hold(*owner.app, {.accelerate = true});
    Run(1.5f);
    EXPECT_NEAR(bars(copy), 0, 0.2f);
    EXPECT_EQ(copy.CurrentSteerInput, 0) << "its own keys still count for nothing";
    owner.net->SetSimulatedLag({});
  }
}

TEST_F(OnlineBikeTest, OnlyTheOwnerSetsTheTuningAndLateJoinersHearIt) {
  // The values are stored before the game connects, so they are there when its bike is created.
  Rider& owner = Join({}, [](App& app) {
    app.Store().SetFloat(keys::MotorSpeed(0), 240);
    app.Store().SetFloat(keys::MotorAcceleration(0), 12.5f);
  });
  Rider& early = Join({5, 0, 0});
  EXPECT_EQ(early.CopyOf(owner).bikeSettings.maxSpeed, 240);
  EXPECT_EQ(early.bike->bikeSettings.maxSpeed, 100) << "its own store holds nothing";
  EXPECT_EQ(early.bike->bikeSettings.acceleration, 50);

  // Another player may not retune somebody's bike, on any client.
  early.CopyOf(owner).View()->Call("SyncBikeSettings", Receivers::AllBuffered, 1.0f, 1.0f);
  // Gives the foreign call time to reach the relay before the third player joins. It was sent as
  // buffered, so a late joiner is the one who might still be handed it.
  Run(0.3f);
  Rider& late = Join({10, 0, 0});
  for (const ArcadeBikeControllerProPhoton* bike :
       {owner.bike.Get(), &early.CopyOf(owner), &late.CopyOf(owner)}) {
    EXPECT_EQ(bike->bikeSettings.maxSpeed, 240);
    EXPECT_EQ(bike->bikeSettings.acceleration, 12.5f);
  }
}

// What a bike that listens to the riding buttons is told.
class HeardButtons : public RidingButtonListener {
 public:
  void OnRidingButton(Action action, bool down) override { heard.emplace_back(action, down); }
  std::vector<std::pair<Action, bool>> heard;
};

TEST_F(OnlineBikeTest, TheRidingScreenRelaysOnlyToTheLocalPlayersOwnBike) {
  using Action = RidingButtonListener::Action;
  // Has to be set before the first Join, because each game copies it into its bike template when
  // the scene is built.
  equip = [](ArcadeBikeControllerProPhoton& bike, const ArcadeBikeParts&) {
    bike.Self().Add<HeardButtons>();
  };
  Rider& first = Join();
  Rider& second = Join({5, 0, 0});
  Scene& scene = second.GetScene();
  auto& hud = scene.AddObject("Hud").Add<FungsiMobileMotorPhoton>();
  hud.gasButton = scene.AddObject("Gas").Add<Button>();
  hud.standingButton = scene.AddObject("Standing").Add<Button>();
  Run(0.1f);
  ASSERT_EQ(hud.player.Get(), &second.bike->Self()) << "the second player finds its own bike first";
  hud.gasButton->onClick.Raise();
  hud.standingButton->onClick.Raise();
  const auto heard = [](const ArcadeBike& bike) { return bike.Self().Get<HeardButtons>()->heard; };
  // One click on gas only presses, while one click on standing presses and releases, which makes
  // three entries in this order.
  EXPECT_THAT(heard(*second.bike),
              testing::ElementsAre(std::pair{Action::Maju, true}, std::pair{Action::Standing, true},
                                   std::pair{Action::Standing, false}));
  EXPECT_THAT(heard(second.CopyOf(first)), testing::IsEmpty());
  EXPECT_EQ(scene.Instance<FungsiMobileMotor>(), &hud) << "where the standing pose looks for it";

  // Had it found another player's bike, nothing would be relayed.
  hud.player = second.CopyOf(first).Self();
  hud.gasButton->onClick.Raise();
  // Still the three entries from before: the last click added none.
  EXPECT_EQ(heard(*second.bike).size(), 3u);
}

}  // namespace
}  // namespace palun
