/*
 * Checks in a real room what the joystick, the dance button and getting on or off do to a player's
 * own walker and to its copy on the other client. The fixture fills the room's hooks in its
 * constructor, so the joins that follow build walkers with a body, an animator and emotes. Tests
 * get players off their bikes and run frames before looking, since a walker reaches the other
 * client through the relay. On each client index 0 is its own walker and index 1 the other
 * player's. The timer test needs no room and uses a bare app.
 */
#include <numeric>

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "rider/online_room.h"
#include "rider/player_modes/mount_online.h"
#include "rider/walker/joystick_virtual.h"
#include "rider/walker/walker_online.h"

namespace palun {
namespace {

enum class Controller { Library, Networked };

// Walkers that walk and dance, on a floor, under a joystick in the walking canvas.
class OnlineWalker : public OnlineRoom {
 protected:
  explicit OnlineWalker(Controller controller = Controller::Networked) {
    furnishWalker = [controller](Object& root) {
      auto& body = root.Add<RigidBody>();
      body.mass = 70;
      body.freezeRotation = glm::bvec3(true);
      // Both controllers are handled through the base type, so the parts below are wired the same
      // way for either.
      JUCharacterController& walker = controller == Controller::Networked
                                          ? root.Add<JUCharacterControllerPhoton>()
                                          : root.Add<JUCharacterController>();
      // The centre is at half the height, 0.85 of 1.7, which puts the capsule's bottom at the
      // root's origin.
      walker.capsule = root.Add<CapsuleCollider>(0.28f, 1.7f, Axis::Y, kUp * 0.85f);
      auto& animator = root.AddChild("Karakter").Add<Animator>();
      // Empty clips are enough: the tests read state names and parameters, not bone poses.
      for (const char* state : {"Neutral Idle", "animroblox", "animpubg"})
        animator.states.push_back({state, {{0, AnimationClip{}}}});
      walker.animator = animator;
      root.Add<AnimationEmotPhoton>();
    };
    furnish = [](Scene& scene) {
      // One metre thick and centred at -0.5, so its top is at y = 0.
      scene.AddObject("Tanah", {0, -0.5f, 0}).Add<BoxCollider>(Vec3(100, 1, 100));
      // The canvas starts inactive, so the search must include hidden objects. It exists by now
      // because this hook runs after the standard screens are added.
      Object& canvas = *scene.Find("KOVAR Default User Interface", Include::Hidden);
      canvas.AddChild("TombolEmot").Add<Button>();
      Object& base = canvas.AddChild("Joystick");
      base.Add<RectTransform>();
      auto& joystick = base.Add<JoystickVirtual>();
      joystick.knob = base.AddChild("Knob").Add<RectTransform>();
      scene.Find("JU Input Manager", Include::Hidden)->Add<WalkerInput>().joystick = joystick;
    };
  }

  static JoystickVirtual& Joystick(const RoomPlayer& player) {
    return *player.Named("Joystick").Get<JoystickVirtual>();
  }
  static Animator& AnimatorOf(const Object& walker) {
    return *walker.FindDescendant("Karakter")->Get<Animator>();
  }
  static void GetOff(RoomPlayer& player) { player.Tap("Turun"); }
  static void GetOn(RoomPlayer& player) {
    player.Named("KOVAR Default User Interface").Get<DetectorScriptPhoton>()->NaikMotor();
  }
};

struct WalkCase {
  Controller controller;
  const char* scene;
  bool copyWalksToo;
};

class OnlineWalkerControllers : public OnlineWalker, public ::testing::WithParamInterface<WalkCase> {
 protected:
  // GoogleTest sets the parameter before it constructs the fixture, so it can be read here.
  OnlineWalkerControllers() : OnlineWalker(GetParam().controller) {}
};

// The second player's walker is made first on the first player's client.
TEST_P(OnlineWalkerControllers, OnlyTheLocalWalkerWalksUnderTheJoystick) {
  RoomPlayer& ani = Join("Ani", GetParam().scene);
  RoomPlayer& budi = Join("Budi", GetParam().scene);
  GetOff(budi);
  Run();
  GetOff(ani);
  Run(0.5f);
  Object& mine = *ani.Walkers().at(0);
  Object& copy = *ani.Walkers().at(1);
  const Vec3 mineFrom = mine.Position(), copyFrom = copy.Position();
  Joystick(ani).InputVector = kForward;
  Run(1);
  // In one second Ani's own walker must cover more than 1 m. The copy counts as walking only
  // beyond 0.5 m, so a small shift does not matter.
  EXPECT_GT(Distance(mine.Position(), mineFrom), 1);
  EXPECT_EQ(Distance(copy.Position(), copyFrom) > 0.5f, GetParam().copyWalksToo);
}

INSTANTIATE_TEST_SUITE_P(Scenes, OnlineWalkerControllers,
                         ::testing::Values(WalkCase{Controller::Networked, "InGameMabar", false},
                                           WalkCase{Controller::Library, "InGameMabar", false},
                                           // That controller thinks itself offline there.
                                           WalkCase{Controller::Library, "InGameMabarRace", true}));

TEST_F(OnlineWalker, TheJoystickFindsEachNewLocalWalkerAndIgnoresPressesWithoutOne) {
  RoomPlayer& ani = Join("Ani");
  RoomPlayer& budi = Join("Budi");
  GetOff(budi);
  Run();
  GetOff(ani);
  Run();
  GetOn(ani);
  Run();
  JoystickVirtual& joystick = Joystick(ani);
  // Ani is back on the bike and only Budi's copy is on foot here, so the press must not be taken.
  joystick.OnPointerDown({});
  EXPECT_FALSE(joystick.IsPressed);

  GetOff(ani);
  Run();
  // Both animators get the same speed, so the release shows whose it clears. The earlier press was
  // refused, so this is also a release without an accepted press.
  for (Object* walker : ani.Walkers()) AnimatorOf(*walker).SetParameter("speed", 0.5f);
  joystick.OnPointerUp({});
  EXPECT_EQ(AnimatorOf(*ani.Walkers().at(0)).Parameter("speed"), 0);
  EXPECT_EQ(AnimatorOf(*ani.Walkers().at(1)).Parameter("speed"), 0.5f);
}

TEST_F(OnlineWalker, TheOwnerDancesAndTheOthersSeeWhichDance) {
  RoomPlayer& ani = Join("Ani");
  RoomPlayer& budi = Join("Budi");
  GetOff(ani);
  GetOff(budi);
  Run();
  auto& emote = *ani.Walkers().at(0)->Get<AnimationEmotPhoton>();
  emote.isJoystickMoving = true;
  ani.Tap("TombolEmot");
  EXPECT_FALSE(emote.isRobloxPlaying);
  emote.isJoystickMoving = false;

  // Budi's button and Budi's copy of Ani's walker start no dance of Ani's.
  budi.Walkers().at(1)->Get<AnimationEmotPhoton>()->ToggleAnimation();
  // The dances take turns: the first press starts animroblox, the second animpubg, the third
  // animroblox again. Had the press refused while moving been counted, these three would end on
  // animpubg instead.
  for (int press = 0; press < 3; ++press) ani.Tap("TombolEmot");
  Run();
  EXPECT_EQ(AnimatorOf(*ani.Walkers().at(0)).CurrentState(), "animroblox");
  EXPECT_TRUE(emote.isRobloxPlaying);
  EXPECT_FALSE(emote.isPubgPlaying);
  const Animator& copy = AnimatorOf(*budi.Walkers().at(1));
  EXPECT_EQ(copy.Parameter("animroblox"), 1);
  EXPECT_EQ(copy.Parameter("animpubg"), 0);
  // Budi's own walker must stay idle although Ani's client, where the button was tapped, holds a
  // copy of it.
  EXPECT_EQ(AnimatorOf(*budi.Walkers().at(0)).CurrentState(), "Neutral Idle");

  ani.Tap("TombolEmot");
  Run();
  EXPECT_EQ(copy.Parameter("animroblox"), 0);
  EXPECT_EQ(copy.Parameter("animpubg"), 1);
}

TEST(OnlineWalkerTimers, MovementAndPhysicalDamageComeBackAfterTheirTime) {
  auto app = MakeTestApp();
  Object& root = app->GetScene().AddObject("PlayerWalk");
  root.Add<RigidBody>();
  auto& walker = root.Add<JUCharacterControllerPhoton>();
  walker.DisableLocomotion(1);
  walker.DisablePhysicalDamageForSeconds(1);
  RunSeconds(*app, 0.5f);
  // Restarts the damage timer at 0.5 s, so it ends at 1.5 s and not at 1. At 1.2 s movement is
  // back but damage is still off; at 1.7 s both are back.
  walker.DisablePhysicalDamageForSeconds(1);  // from now
  EXPECT_TRUE(walker.DisableAllMove);
  RunSeconds(*app, 0.7f);
  EXPECT_FALSE(walker.DisableAllMove);
  EXPECT_FALSE(walker.PhysicalDamage);
  RunSeconds(*app, 0.5f);
  EXPECT_TRUE(walker.PhysicalDamage);

  // Zero means no time limit, so movement is still off after 5 s.
  walker.DisableLocomotion(0);  // until told
  RunSeconds(*app, 5);
  EXPECT_TRUE(walker.DisableAllMove);
}

}  // namespace
}  // namespace palun
