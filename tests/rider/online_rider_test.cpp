#include "content/people/seating.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/text.h"
#include "rider/crash/ragdoll_activator.h"
#include "rider/crash/reset_bike.h"
#include "rider/pose/online_rider_pose.h"
#include "rider/pose/showcase.h"
#include "riding/biker_animation_targets.h"
#include "riding/online_fixture.h"

namespace palun {
namespace {

constexpr float kSpeed = 200 / kKmhPerMs;  // m/s

// The online bike with its rider, seated as offline and handed over to the networked pose.
void SeatOnlineRider(ArcadeBikeControllerProPhoton& controller, const ArcadeBikeParts& parts) {
  Object& root = controller.Self();
  const Person rider = SeatRider(parts.model, controller, RiderRole::Player);
  Object& frame = *root.FindDescendant("Posisi Joki");
  frame.Get<BikerAnimationController>()->SetEnabled(false);
  frame.Add<BikerAnimationControllerPhoton>().bikeController = controller;
  auto& copier = root.Add<CopyBikerControllerSettings>();
  copier.sourceObject = frame;
  copier.targetObject = frame;
  SetUpCrash(root.Add<RagdollActivatorPhoton>(), controller, parts.model, 0, rider);
}

class OnlineRiderTest : public OnlineRideTest {
 protected:
  // Flat out down the straight for four seconds, then into a right-hand bend, held.
  void RunUpToABend(Rider& owner) {
    owner.bike->bikeSettings.maxSpeed = kSpeed;
    owner.bike->bikeSettings.acceleration = 40;
    Hold(*owner.app, {.accelerate = true});
    Run(4);
    Hold(*owner.app, {.accelerate = true, .right = true});
  }

  OnlineRiderTest() { equip = SeatOnlineRider; }

  static BikerAnimationControllerPhoton& PoseOf(const ArcadeBike& bike) {
    return *bike.Self().FindDescendant("Posisi Joki")->Get<BikerAnimationControllerPhoton>();
  }
  // Where the hips are, on the bike's seat.
  static Vec3 HipsOnSeat(const ArcadeBike& bike) {
    const BikerAnimationControllerPhoton& pose = PoseOf(bike);
    return pose.Self().ToLocalPoint(pose.hipTarget_rig->Position());
  }
  // How far the copy's rider sits from any way the owner's sat on its bike in the last half second: the
  // copy shows the owner a little in the past.
  struct SeatWatch {
    std::deque<Vec3> owners;
    float worst = 0;

    void Look(const ArcadeBike& owner, const ArcadeBike& copy) {
      owners.push_back(HipsOnSeat(owner));
      if (owners.size() > 30) owners.pop_front();
      const Vec3 shown = HipsOnSeat(copy);
      float closest = 1e9f;
      for (const Vec3& sat : owners) closest = std::min(closest, Distance(sat, shown));
      worst = std::max(worst, closest);
    }
  };

  static RagdollActivatorPhoton& DetectorOf(const ArcadeBike& bike) {
    return *bike.Self().Get<RagdollActivatorPhoton>();
  }
};

TEST_F(OnlineRiderTest, AtFullSpeedInABendTheCopysRiderStaysOnItsSeatAndNobodyCrashes) {
  Rider& owner = Join({0, 0, 0});
  Rider& watcher = Join({-8, 0, 0});
  ArcadeBikeControllerProPhoton& copy = watcher.CopyOf(owner);
  ASSERT_EQ(PoseOf(copy).transitionSpeed, PoseOf(*owner.bike).transitionSpeed);
  RunUpToABend(owner);

  SeatWatch seat;
  Run(4, [&] { seat.Look(*owner.bike, copy); });
  ASSERT_GT(Length(owner.bike->localBikeVelocity), kSpeed * 0.8f);
  ASSERT_LT(owner.bike->currentLeanAngle, -5) << "it leans into the bend";
  // Laid out as they come, the owner's world poses would stand 5 m ahead of the bike that is shown.
  EXPECT_LT(seat.worst, 0.05f);
  for (const ArcadeBike* bike : {owner.bike.Get(), &copy, &owner.CopyOf(watcher), watcher.bike.Get()})
    EXPECT_FALSE(DetectorOf(*bike).HasCrashed());
}

// The poor line that every copy must ride out: 100 ms of delay, 30 ms of jitter, 5 % of states lost.
TEST_F(OnlineRiderTest, OnAPoorLineTheCopyMovesSmoothlyWithItsRiderSeatedAndCrashesNobody) {
  Rider& owner = Join({0, 0, 0});
  Rider& watcher = Join({-8, 0, 0});
  for (Rider* rider : {&owner, &watcher})
    ASSERT_TRUE(rider->net->SetSimulatedLag({.delay = 0.1, .jitter = 0.03, .loss = 0.05}));
  ArcadeBikeControllerProPhoton& copy = watcher.CopyOf(owner);
  RunUpToABend(owner);

  SeatWatch seat;
  float worstJerk = 0, worstBehind = 0;
  std::optional<Vec3> last, lastStep;
  Run(6, [&] {
    seat.Look(*owner.bike, copy);
    const Vec3 shown = copy.Self().Position();
    if (last) {
      if (lastStep) worstJerk = std::max(worstJerk, Length(shown - *last - *lastStep));
      lastStep = shown - *last;
    }
    last = shown;
    worstBehind = std::max(worstBehind, Distance(shown, owner.bike->Self().Position()));
  });
  ASSERT_GT(Length(owner.bike->localBikeVelocity), kSpeed * 0.8f);
  EXPECT_LT(seat.worst, 0.05f);
  // A copy that took each state as it came would jump about 1.8 m at every one, 30 times a second.
  EXPECT_LT(worstJerk, 0.15f);
  EXPECT_LT(worstBehind, kSpeed * 0.5f) << "half a second behind at most";
  for (const ArcadeBike* bike : {owner.bike.Get(), &copy, &owner.CopyOf(watcher), watcher.bike.Get()})
    EXPECT_FALSE(DetectorOf(*bike).HasCrashed());
}

// An owner who puts its bike straight onto a standing player, from further than a bike goes in a step,
// moves a copy that is placed, not driven, whatever speed it claims: nobody is knocked off.
TEST_F(OnlineRiderTest, ACopyThatJumpsOntoAStandingPlayerCarriesNoImpact) {
  struct Case {
    float from;     // metres away, to the side
    Vec3 velocity;  // what the owner claims, in the bike's axes
  };
  float lane = 0;
  for (const Case& jump : {Case{60, {0, 0, 40}}, Case{8, kZero}}) {
    Rider& owner = Join({lane, 0, 0});
    Rider& watcher = Join({lane - 8, 0, 0});
    lane += 30;
    Run(1);
    ArcadeBikeControllerProPhoton& liar = *owner.bike;
    liar.SetEnabled(false);
    liar.bikeReferences.BikeRb->isKinematic = true;
    const Vec3 onTop = watcher.bike->Self().Position() + Vec3(0.3f, 0.2f, 0);
    Run(0.5f, [&] { liar.Self().SetPosition(onTop + Vec3(jump.from, 0, 0)); });
    Run(1, [&] {
      liar.Self().SetPosition(onTop);
      liar.localBikeVelocity = jump.velocity;
    });
    EXPECT_THAT(watcher.CopyOf(owner).Self().Position(), IsNear(onTop, 1)) << jump.from;
    EXPECT_FALSE(DetectorOf(*watcher.bike).HasCrashed()) << jump.from;
  }
}

TEST_F(OnlineRiderTest, ACopyCrashesAndComesBackWithItsOwnerAndOnlyTheOwnerIsOfferedTheReset) {
  Rider& owner = Join({0, 0, 0});
  Rider& watcher = Join({-8, 0, 0});
  // The second player's reset service must find its own bike, not the first player's.
  std::vector<ResetBikePhoton*> services;
  for (Rider* rider : {&owner, &watcher}) {
    Scene& scene = rider->GetScene();
    scene.AddObject("Switch_Camera");
    auto& service = scene.AddObject("Reset").Add<ResetBikePhoton>();
    service.TombolReset = scene.AddObject("TombolReset");
    services.push_back(&service);
  }
  owner.bike->bikeSettings.acceleration = 40;
  Hold(*owner.app, {.accelerate = true});
  Run(3);
  ArcadeBikeControllerProPhoton& copy = watcher.CopyOf(owner);

  DetectorOf(*owner.bike).ForceActivateRagdoll();
  Run(0.5f);
  EXPECT_FALSE(copy.Self().IsActiveSelf());
  Object* limp = DetectorOf(copy).CharacterRagdollInstance();
  ASSERT_TRUE(limp);
  EXPECT_GT(Length(limp->GetInChildren<RigidBody>()->velocity), 5) << "it carries on with the bike's speed";
  // A state that left before the crash and comes late does not end it, and a crash is set up only once.
  for (const bool crashed : {false, true, true}) {
    NetStream state;
    state.Write(crashed);
    DetectorOf(copy).ReadStream(state);
    EXPECT_TRUE(DetectorOf(copy).HasCrashed());
    EXPECT_EQ(DetectorOf(copy).CharacterRagdollInstance(), limp);
  }
  EXPECT_TRUE(services[0]->TombolReset->IsActiveSelf());
  EXPECT_FALSE(owner.GetScene().Find("Switch_Camera", Include::Hidden)->IsActiveSelf());
  EXPECT_FALSE(services[1]->TombolReset->IsActiveSelf());
  services[1]->ResetCurrentBike();  // the watcher's own bike has not crashed
  Run(0.5f);
  EXPECT_TRUE(DetectorOf(copy).HasCrashed());

  Hold(*owner.app, {});
  services[0]->ResetCurrentBike();
  Run(1);
  EXPECT_TRUE(copy.Self().IsActiveSelf());
  EXPECT_FALSE(DetectorOf(copy).CharacterRagdollInstance());
  EXPECT_THAT(copy.Self().Position(), IsNear(owner.bike->Self().Position(), 0.5f));
  EXPECT_FALSE(services[0]->TombolReset->IsActiveSelf());
  EXPECT_TRUE(owner.GetScene().Find("Switch_Camera")->IsActiveSelf());
}

// Whoever comes in while a bike lies crashed gets no state from it, and must still see it down where it
// fell, then see it get up; whoever comes after that sees no crash at all.
TEST_F(OnlineRiderTest, ALateJoinerSeesABikeThatLiesCrashedWhereItFellAndNoCrashAfterTheReset) {
  int crashesSetUp = 0;
  equip = [&crashesSetUp](ArcadeBikeControllerProPhoton& controller, const ArcadeBikeParts& parts) {
    SeatOnlineRider(controller, parts);
    DetectorOf(controller).onRagdollActivated.Add(controller, [&crashesSetUp] { ++crashesSetUp; });
  };
  Rider& owner = Join({0, 0, 0});
  Join({-8, 0, 0});  // one who sees it happen
  auto& reset = owner.GetScene().AddObject("Reset").Add<ResetBikePhoton>();
  owner.bike->bikeSettings.acceleration = 40;
  Hold(*owner.app, {.accelerate = true, .right = true});
  Run(3);
  Hold(*owner.app, {});
  DetectorOf(*owner.bike).ForceActivateRagdoll();
  Run(2);  // the wreck comes to rest
  const Vec3 fell = owner.bike->Self().Position();
  const Vec3 heading = owner.bike->bikeReferences.Rotator->Forward();
  ASSERT_GT(Length(fell), 10) << "far from where the bike was made";

  Rider& late = Join({8, 0, 0});
  ArcadeBikeControllerProPhoton& copy = late.CopyOf(owner);
  EXPECT_TRUE(DetectorOf(copy).HasCrashed());
  EXPECT_FALSE(copy.Self().IsActiveSelf());
  EXPECT_THAT(copy.Self().Position(), IsNear(fell, 1e-3f));
  EXPECT_THAT(copy.bikeReferences.Rotator->Forward(), IsNear(heading, 1e-3f));
  Object* limp = DetectorOf(copy).CharacterRagdollInstance();
  ASSERT_TRUE(limp);
  EXPECT_LT(Distance(limp->GetInChildren<RigidBody>()->Self().Position(), fell), 3);
  EXPECT_EQ(crashesSetUp, 3) << "the owner's, the watcher's copy and the late joiner's, once each";

  reset.ResetCurrentBike();
  Run(1);
  EXPECT_FALSE(DetectorOf(copy).HasCrashed());
  EXPECT_TRUE(copy.Self().IsActiveSelf());
  EXPECT_FALSE(DetectorOf(copy).CharacterRagdollInstance());
  EXPECT_THAT(copy.Self().Position(), IsNear(owner.bike->Self().Position(), 0.5f));

  Rider& later = Join({16, 0, 0});
  EXPECT_FALSE(DetectorOf(later.CopyOf(owner)).HasCrashed());
  EXPECT_TRUE(later.CopyOf(owner).Self().IsActiveSelf());
  EXPECT_THAT(later.CopyOf(owner).Self().Position(), IsNear(owner.bike->Self().Position(), 0.5f));
  EXPECT_EQ(crashesSetUp, 3) << "nothing left behind crashes the bike again";
}

// Two postures, a style pose and two animated sets on every bike, and the four controls on the screen.
class OnlineShowcaseTest : public OnlineRideTest {
 protected:
  OnlineShowcaseTest() {
    equip = [](ArcadeBikeControllerProPhoton& bike, const ArcadeBikeParts&) {
      Object& root = bike.Self();
      auto& showcase = root.Add<ToggleAndSwitchObjectsPhoton>();
      showcase.Posisi1 = root.AddChild("Racing");
      showcase.Posisi2 = root.AddChild("Upright");
      showcase.objectsToToggle = {root.AddChild("Style")};
      showcase.animations = {{.animationObjects = {root.AddChild("Still")}},
                             {.animationObjects = {root.AddChild("Revving")}}};
      showcase.switchSound = std::make_shared<AudioClip>(AudioClip{.samples = std::vector<int16_t>(22050)});
    };
    build = [](Scene& scene) {
      for (const char* name : {"Gaya1", "Geber", "switch_posduduk"}) scene.AddObject(name).Add<Button>();
      scene.AddObject("TextPosDuduk").Add<Text>();
    };
  }
  static ToggleAndSwitchObjectsPhoton& ShowcaseOf(const ArcadeBike& bike) {
    return *bike.Self().Get<ToggleAndSwitchObjectsPhoton>();
  }
  static bool Shown(const ArcadeBike& bike, std::string_view part) {
    return bike.Self().FindChild(part)->IsActiveSelf();
  }
  static bool Revving(const ArcadeBike& bike) {
    return bike.Self().Get<ToggleAndSwitchObjectsPhoton>()->Self().Get<AudioSource>()->IsPlaying();
  }
  static void Tap(const Rider& rider, std::string_view name) {
    rider.GetScene().Find(name, Include::Hidden)->Get<Button>()->onClick.Raise();
  }
  static PointerEvents& RevButton(const Rider& rider) {
    return *rider.GetScene().Find("Geber", Include::Hidden)->Get<PointerEvents>();
  }
};

TEST_F(OnlineShowcaseTest, ThePostureIsTheOwnersOnEveryCopyAndForLateJoiners) {
  Rider& owner = Join();
  Rider& watcher = Join({5, 0, 0});
  Tap(owner, "switch_posduduk");
  Run(0.3f);
  Rider& late = Join({10, 0, 0});
  for (const ArcadeBike* bike : {owner.bike.Get(), &watcher.CopyOf(owner), &late.CopyOf(owner)}) {
    EXPECT_TRUE(Shown(*bike, "Upright"));
    EXPECT_FALSE(Shown(*bike, "Racing"));
  }
  EXPECT_EQ(owner.GetScene().Find("TextPosDuduk", Include::Hidden)->Get<Text>()->GetText(), "Pos Santai");
  EXPECT_FALSE(owner.GetScene().Find("Geber", Include::Hidden)->IsActiveSelf());
  // The watcher's controls work the watcher's bike alone, though its screen shows the owner's too.
  EXPECT_EQ(watcher.GetScene().Find("Geber", Include::Hidden)->GetAllInChildren<PointerEvents>().size(), 1u);
  Tap(watcher, "switch_posduduk");
  Tap(watcher, "switch_posduduk");
  Run(0.3f);
  EXPECT_TRUE(Shown(watcher.CopyOf(owner), "Upright"));
  EXPECT_TRUE(Shown(*watcher.bike, "Racing"));
  EXPECT_TRUE(Shown(*owner.bike, "Upright"));
}

TEST_F(OnlineShowcaseTest, ARevThatEndedByItselfPlaysAgainOnTheNextPressHereAndOnTheCopies) {
  Rider& owner = Join();
  Rider& watcher = Join({5, 0, 0});
  const ArcadeBike& copy = watcher.CopyOf(owner);
  RevButton(owner).onDown.Raise();
  Run(0.2f);
  EXPECT_TRUE(Shown(*owner.bike, "Revving"));
  EXPECT_TRUE(Revving(*owner.bike));
  EXPECT_TRUE(Revving(copy));
  Run(1);  // past the half-second clip
  ASSERT_FALSE(Revving(*owner.bike));
  RevButton(owner).onUp.Raise();
  EXPECT_TRUE(Shown(*owner.bike, "Revving")) << "the set stays after the release";
  for (const char* shown : {"Still", "Revving"}) {
    RevButton(owner).onDown.Raise();
    Run(0.2f);
    EXPECT_TRUE(Shown(*owner.bike, shown));
    EXPECT_TRUE(Revving(*owner.bike)) << shown;
    EXPECT_TRUE(Revving(copy)) << shown;
    RevButton(owner).onUp.Raise();
    Run(0.2f);
    EXPECT_FALSE(Revving(copy)) << "the release stops it everywhere";
  }
}

TEST(BikerAnimationTargetsPhoton, StreamsItsNineteenPosesAndACopyKeepsItsOwn) {
  auto app = MakeTestApp();
  Object& holder = app->GetScene().AddObject("Bat");
  auto& targets = holder.Add<BikerAnimationTargetsPhoton>();
  targets.hipNormalSpeedTarget = holder.AddChild("HipNormal", {0, 1, 0});
  NetStream stream;
  targets.WriteStream(stream);
  ASSERT_EQ(stream.values.size(), 38u);
  EXPECT_EQ(std::get<Vec3>(stream.values[2]), Vec3(0, 1, 0));
  stream.values[2] = Vec3(5, 5, 5);
  targets.ReadStream(stream);
  EXPECT_EQ(targets.hipNormalSpeedTarget->Position(), Vec3(0, 1, 0));
}

}  // namespace
}  // namespace palun
