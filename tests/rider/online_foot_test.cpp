/*
 * Runs several players' clients in one test and checks that getting off and on the bike looks the
 * same on all of them while acting for the owner alone. Each Join gives a client with its own
 * scene and store, and Run lets the messages between them arrive. In each client's lists of bikes
 * and walkers the local player's own comes first, so at(0) on one client and at(1) on another can
 * be the same player's.
 */
#include "appearance/costume/data_kostum_photon.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/storage/settings_store.h"
#include "rider/online_room.h"
#include "rider/player_modes/mount_online.h"

namespace palun {
namespace {

using OnlineFoot = OnlineRoom;

bool RiderShown(const Object& bike) { return bike.FindDescendant("T-Pose")->IsActiveSelf(); }

// Whose each walker is, on that client: the local player's come first.
std::vector<std::string> WalkerOwners(const RoomPlayer& player) {
  // Callers compare the whole list, so a walker too many, one missing or a wrong order all fail.
  std::vector<std::string> owners;
  for (const Object* walker : player.Walkers())
    owners.push_back(walker->Get<NetworkView>()->Owner()->nickname);
  return owners;
}

// The first, second and third player in the room.
class OnlineFootAsEach : public OnlineRoom, public ::testing::WithParamInterface<int> {};

TEST_P(OnlineFootAsEach, GetsOffAndOnTheirOwnBike) {
  {
    // The parameter picks who walks; the order of joining stays the same. A mix-up that takes the
    // first player's bike for one's own would pass for 0 and show up for 1 and 2.
    const int walking = GetParam();
    std::vector<RoomPlayer*> room = {&Join("Ani"), &Join("Budi"), &Join("Cici")};
    RoomPlayer& me = *room[walking];
    const std::string name = me.net->LocalPlayer().nickname;
    Object& myBike = *me.Bikes().at(0);
    ASSERT_TRUE(myBike.Get<NetworkView>()->IsMine());

    me.Tap("Turun");
    // A second tap before the messages have run must not make a second walker, which would appear
    // as a second name in WalkerOwners.
    me.Tap("Turun");  // the walker is there already
    Run();
    for (RoomPlayer* player : room) {
      EXPECT_EQ(WalkerOwners(*player), std::vector{name});
      for (const Object* bike : player->Bikes()) {
        // On each client only the walking player's bike has an empty seat; the other two keep
        // their riders.
        EXPECT_EQ(RiderShown(*bike), bike->Get<NetworkView>()->Owner()->nickname != name);
      }
    }
    EXPECT_THAT(me.Walkers().at(0)->Position(), IsNear(myBike.Position() + Vec3(0, 0, 0.07f), 1e-4f));
    for (const char* onFoot :
         {"KOVAR Default User Interface", "JU Input Manager", "Game Manager", "Camera Controller"}) {
      EXPECT_TRUE(me.Named(onFoot).IsActiveSelf()) << onFoot;
    }
    for (const char* riding : {"CanvasUIMobile", "Main Camera (1)"}) {
      EXPECT_FALSE(me.Named(riding).IsActiveSelf()) << riding;
    }
    // Kinematic, the bike is not moved by forces while nobody sits on it. Getting on must undo
    // this, or it could not be ridden.
    EXPECT_TRUE(myBike.Get<RigidBody>()->isKinematic);

    // Called directly, without walking up to the bike; the button that leads here has its own test
    // below.
    me.Named("KOVAR Default User Interface").Get<DetectorScriptPhoton>()->NaikMotor();
    Run();
    for (RoomPlayer* player : room) {
      EXPECT_TRUE(player->Walkers().empty());
      for (const Object* bike : player->Bikes()) EXPECT_TRUE(RiderShown(*bike));
    }
    EXPECT_TRUE(me.Named("CanvasUIMobile").IsActiveSelf());
    EXPECT_FALSE(me.Named("KOVAR Default User Interface").IsActiveSelf());
    EXPECT_FALSE(myBike.Get<RigidBody>()->isKinematic);
  }
}

INSTANTIATE_TEST_SUITE_P(Players, OnlineFootAsEach, ::testing::Values(0, 1, 2));

TEST_F(OnlineFoot, TheGetOffButtonWaitsForTheBikeToRestOnBothWheelsAndNeverComesOnTheStrip) {
  struct Case {
    const char* scene;
    float speed;  // m/s
    bool wheelie, offered;
  };
  // NaN compares false with every number, so a rule that only asks whether the speed is too high
  // would let it through. In the race scene even a bike at a full stop is not offered the button.
  for (const Case& test : {Case{"InGameMabar", 0.0099f, false, true},
                           {"InGameMabar", 0.5f, false, false},
                           {"InGameMabar", NAN, false, false},
                           {"InGameMabar", 0, true, false},
                           {"InGameMabarRace", 0, false, false}}) {
    SCOPED_TRACE(fmt::format("{} {} {}", test.scene, test.speed, test.wheelie));
    RoomPlayer& ani = Join("Ani", test.scene);
    Object& bike = *ani.Bikes().at(0);
    bike.Get<ArcadeBike>()->isDoingWheelie = test.wheelie;
    for (int frame = 0; frame < 24; ++frame) {  // long enough to come to rest
      // Set again before each frame, so that the physics of the frame before cannot change the
      // speed under test.
      bike.Get<RigidBody>()->velocity = {test.speed, 0, 0};
      ani.app->RunFrame(kFrame);
    }
    EXPECT_EQ(ani.Named("Turun").IsActiveSelf(), test.offered);
  }
}

TEST_F(OnlineFoot, ALateJoinerSeesTheWalkerAndTheEmptySeatAndCanGetOffBesideIt) {
  RoomPlayer& ani = Join("Ani");
  ani.Tap("Turun");
  Run();
  // Budi joins after the messages of getting off have gone out, so the walker and the empty seat
  // must reach him from what the room keeps.
  RoomPlayer& budi = Join("Budi");
  Run();
  EXPECT_EQ(WalkerOwners(budi), std::vector<std::string>{"Ani"});
  EXPECT_FALSE(RiderShown(*budi.Bikes().at(1)));
  EXPECT_TRUE(RiderShown(*budi.Bikes().at(0)));

  // Ani's walker has the name that Budi's bike looks up: it must not pass for Budi's own.
  budi.Tap("Turun");
  Run();
  EXPECT_EQ(WalkerOwners(budi), (std::vector<std::string>{"Budi", "Ani"}));
  EXPECT_EQ(WalkerOwners(ani), (std::vector<std::string>{"Ani", "Budi"}));
}

TEST_F(OnlineFoot, TheWalkerWearsWhatTheRiderWearsOnEveryClient) {
  RoomPlayer& ani = Join("Ani");
  RoomPlayer& budi = Join("Budi");
  auto& rider = *ani.Mount().brnRxkingKostum;
  // Three different values, so that two mixed-up pieces of clothing would show.
  rider.currentRanselIndex = 2;
  rider.currentCelanaIndex = 5;
  rider.currentHelmIndex = 1;
  ani.Tap("Turun");
  Run();
  RoomPlayer& cici = Join("Cici");
  for (const RoomPlayer* player : {&ani, &budi, &cici}) {
    const auto& walker = *player->Walkers().at(0)->Get<DataKostumPhoton>();
    EXPECT_EQ((std::array{walker.currentHelmIndex, walker.currentRanselIndex, walker.currentCelanaIndex}),
              (std::array{1, 2, 5}));
  }
  EXPECT_EQ(ani.app->Store().GetInt("selectedRanselIndex"), 2);
  EXPECT_EQ(ani.app->Store().GetInt("selectedCelanaIndex"), 5);
  // Ani's choice is saved in her own store. Her walker's copy on Budi's client must not write it
  // into his.
  EXPECT_EQ(budi.app->Store().GetInt("selectedRanselIndex"), 0);
}

TEST_F(OnlineFoot, TheGetOnButtonComesBesideYourOwnBikeForEveryNewWalker) {
  RoomPlayer& ani = Join("Ani");
  RoomPlayer& budi = Join("Budi");
  Object& button = ani.Named("Enter The Vehicle Button (1)");
  // The second trip has a new walker, and the button must answer to that one; hence the walker is
  // looked up afresh each time.
  for (int trip = 0; trip < 2; ++trip) {
    ani.Tap("Turun");
    Run();
    auto& walker = *ani.Walkers().at(0)->Get<NaikMotorPlayerPhoton>();
    EXPECT_FALSE(button.IsActiveSelf());
    walker.OnTriggerEnter(*ani.Bikes().at(1)->Get<Collider>());  // Budi's
    EXPECT_FALSE(button.IsActiveSelf());
    Collider& frame = *ani.Bikes().at(0)->Get<Collider>();
    Collider& mount = *ani.Bikes().at(0)->FindChild("Motor")->Get<Collider>();
    // The bike has two colliders, and touching either is enough. The walker enters both and leaves
    // one, so the button stays; it goes only when the second is left too.
    walker.OnTriggerEnter(frame);
    walker.OnTriggerEnter(mount);
    walker.OnTriggerExit(frame);
    EXPECT_TRUE(button.IsActiveSelf()) << trip;
    walker.OnTriggerExit(mount);
    EXPECT_FALSE(button.IsActiveSelf());
    // Touching the bike again brings the button back, so that the check after mounting shows that
    // getting on hides it.
    walker.OnTriggerEnter(mount);
    // Budi's copy of the walker offers nothing on Budi's screen.
    auto& copy = *budi.Walkers().at(0)->Get<NaikMotorPlayerPhoton>();
    copy.OnTriggerEnter(*budi.Bikes().at(1)->Get<Collider>());
    EXPECT_FALSE(budi.Named("Enter The Vehicle Button (1)").IsActiveSelf());

    walker.NaikKeMotor();
    ani.Named("KOVAR Default User Interface").Get<DetectorScriptPhoton>()->NaikMotor();
    Run();
    EXPECT_FALSE(button.IsActiveSelf());
    EXPECT_TRUE(budi.Walkers().empty());
  }
}

}  // namespace
}  // namespace palun
