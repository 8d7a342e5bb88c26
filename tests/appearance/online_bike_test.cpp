/*
 * Puts several games in one room and checks that they agree on how each bike looks, where it
 * stands and who may change it. The fixture saves a build, joins and starts the loader; the tests
 * then compare a one-line description of each bike as seen on different screens. Network traffic
 * moves when Run is called, so a change is followed by Run before it is looked for elsewhere.
 */
#include "appearance/online_bike_fixture.h"

namespace palun {
namespace {

TEST_F(OnlineBike, EveryoneSeesEachBikeAsItsOwnerBuiltIt) {
  TestPlayer& ana = Ride("Ana", {.bike = 0, .paint = kRed, .knalpot = 2, .velgFront = 1, .velgColor = 2});
  TestPlayer& budi =
      Ride("Budi", {.bike = 0, .paint = kBlue, .velgRear = 1, .velgRearColor = 1, .piringan = 1});
  // No saved paint, and an exhaust past the end of the list.
  TestPlayer& cici = Ride("Cici", {.bike = 1, .knalpot = 3});
  // Bikes stand 6 apart from the spawn point at x 10, so actors 1, 2 and 3 get 10, 16 and 22. Cici
  // saved no paint and keeps the catalogue's 0.5 grey, written 808080. Her exhaust 3 is past the
  // indices 0 to 2, so that slot is empty.
  const std::map<std::string, std::string> expected{
      {"Ana", "x10 FF0000FF VelgFront:1Rim2 VelgRear:0Rim0 Knalpot:2Chrome Piringan:0Chrome"},
      {"Budi", "x16 0000FFFF VelgFront:0Rim0 VelgRear:1Rim1 Knalpot:0Chrome Piringan:1Chrome"},
      {"Cici", "x22 808080FF VelgFront:0Rim0 VelgRear:0Rim0 Knalpot: Piringan:0Chrome"}};
  for (TestPlayer* player : {&ana, &budi, &cici}) {
    EXPECT_EQ(Looks(*player), expected) << player->net->LocalPlayer().nickname;
    for (const MotorModifanLoadMabar* bike : player->app->GetScene().FindAllOfType<MotorModifanLoadMabar>()) {
      EXPECT_EQ(bike->Self().Rotation(), kIdentity);
    }
  }
  // Ana and Budi both ride bike 0 in different colours, so painting must have worked on copies.
  EXPECT_EQ(catalogue.paint[0]->color, (Color{0.5f, 0.5f, 0.5f, 1})) << "the catalogue keeps its paint";
  EXPECT_EQ(ana.app->Store().GetInt("selectedVelgColorIndex"), 2);
  EXPECT_EQ(cici.app->Store().GetInt("selectedVelgRearColorIndex"), 0);
  EXPECT_FALSE(cici.app->Store().HasKey("warnaMotorR"));

  // Read from Cici's game, to see what reached another player. The brake disc travels under a
  // shorter key than the one it is saved by, while the rear rim keeps its stored name.
  const NetProperties& published = cici.net->FindPlayer(budi.net->LocalPlayer().actor)->properties;
  EXPECT_EQ(PropertyOr(published, "selectedPiringanIndex", -1), 1);
  EXPECT_FALSE(published.contains("selectedItemPiringanIndex"));
  EXPECT_EQ(PropertyOr(published, "selectedItemVelgRearIndex", -1), 1);
}

TEST_F(OnlineBike, OnlyTheOwnerChangesHowABikeLooks) {
  TestPlayer& ana = Ride("Ana", {.bike = 0, .paint = kRed, .knalpot = 2});
  TestPlayer& budi = Ride("Budi", {.bike = 0, .paint = kBlue});
  const std::string anaAsBuilt = Looks(ana)["Ana"];
  ASSERT_EQ(Looks(budi)["Ana"], anaAsBuilt);
  // Budi sends through his own copy of Ana's bike, so the messages come from someone who does not
  // own it, and must be ignored.
  NetworkView& copy = *BikeOf(budi, "Ana").View();
  copy.Call("SyncMotorMaterialColor", Receivers::Others, 0.f, 1.f, 0.f, 1.f);
  copy.Call("SyncBedaMotorMaterialColor", Receivers::Others, 0, 0.f, 1.f, 0.f, 1.f);
  copy.Call("SyncAllModifications", Receivers::Others, 1, 1, 1, 1, 1, 1, 1, 1);
  copy.Call("SyncVelgColorsForPlayer", Receivers::Others, 0, 0, 1, 1);
  Run();
  EXPECT_EQ(Looks(ana)["Ana"], anaAsBuilt);
  // A player who joins afterwards must not receive Budi's changes either.
  TestPlayer& late = Ride("Cici", {.bike = 1});
  EXPECT_EQ(Looks(late)["Ana"], anaAsBuilt);

  // Bad values from the owner change nothing they cannot name.
  NetworkView& own = *BikeOf(ana, "Ana").View();
  // Now the sender is the owner, so only the check of the values can stop these messages.
  own.Call("SyncBedaMotorMaterialColor", Receivers::Others, -1, 0.f, 1.f, 0.f, 1.f);
  own.Call("SyncVelgColorsForPlayer", Receivers::Others, 7, -1, 9, 9);
  Run();
  EXPECT_EQ(Looks(budi)["Ana"], anaAsBuilt);
}

TEST_F(OnlineBike, APartBoughtForAnotherBikeIsNotRiddenInTheRoom) {
  TestPlayer& ana =
      Ride("Ana", {.bike = 1, .knalpot = 2, .velgFront = 1, .velgColor = 2, .partsBoughtFor = 0});
  TestPlayer& budi = Ride("Budi", {.bike = 0});
  for (TestPlayer* player : {&ana, &budi}) {
    // The unowned exhaust 2 and front rim 1 give way to part 0 of their slots. The rim colour
    // still applies, so rim 0 wears Rim2. Only the end of the line is compared, as place and paint
    // do not matter here.
    EXPECT_THAT(Looks(*player)["Ana"],
                testing::EndsWith("VelgFront:0Rim2 VelgRear:0Rim0 Knalpot:0Chrome Piringan:0Chrome"));
  }
}

TEST_F(OnlineBike, OnTheStripTheBikesStandInTheFirstPlacesWhateverTheirNumbers) {
  TestPlayer& ana = AddPlayer("Ana");
  Register(ana);
  ana.net->JoinOrCreateRoom("Room");
  // Budi takes actor number 2 and leaves, so Cici is actor 3 but second among those present.
  AddMember("Budi").net->LeaveRoom();
  TestPlayer& cici = AddPlayer("Cici");
  Register(cici);
  cici.net->JoinOrCreateRoom("Room");
  Run();
  ASSERT_EQ(cici.net->LocalPlayer().actor, 3);
  for (TestPlayer* player : {&ana, &cici}) {
    Scene& scene = player->app->GetScene();
    scene.Build([&] {
      auto& loader = scene.AddObject("Loader").Add<LoadItemModifanMabar>();
      loader.spawnByPlaceInRoom = true;
      loader.listMotors = {{.motorTemplate = {"Model0", {}}}};
    });
  }
  Run();
  // The second place is x 6. Counting by actor number would give 12.
  EXPECT_EQ(BikeOf(ana, "Cici").Self().Position().x, 6);
  EXPECT_EQ(BikeOf(cici, "Ana").Self().Position().x, 0);
}

// Actor numbers are never reused, so a room that has seen many players would run past the end of any row.
TEST_F(OnlineBike, ARowOfSpawnPlacesStartsAgainWhenItIsFull) {
  std::vector<TestPlayer*> players;
  for (const char* name : {"Ana", "Budi", "Cici"}) {
    TestPlayer& player = AddPlayer(name);
    Register(player);
    player.net->JoinOrCreateRoom("Room");
    Run();
    players.push_back(&player);
  }
  ASSERT_EQ(players[2]->net->LocalPlayer().actor, 3);
  for (TestPlayer* player : players) {
    Scene& scene = player->app->GetScene();
    scene.Build([&] {
      auto& loader = scene.AddObject("Loader").Add<LoadItemModifanMabar>();
      // With two places, the third player wraps round: (3 - 1) % 2 is 0, so Cici shares x 0 with
      // Ana, and Budi has x 6.
      loader.spawnPlaces = 2;
      loader.listMotors = {{.motorTemplate = {"Model0", {}}}};
    });
  }
  Run();
  EXPECT_EQ(BikeOf(*players[0], "Budi").Self().Position().x, 6);
  EXPECT_EQ(BikeOf(*players[0], "Cici").Self().Position().x, 0);
}

TEST_F(OnlineBike, TheWayHomeLeavesTheRoomAndKeepsWhatChangedOnTheWay) {
  TestPlayer& ana = Ride("Ana", {.bike = 0, .velgColor = 1});
  TestPlayer& budi = Ride("Budi", {.bike = 1});
  SettingsStore& store = ana.app->Store();
  // Both values change after the loader has read the build. Leaving must not write the older rim
  // colour 1 back over the 2.
  store.SetInt("selectedVelgColorIndex", 2);
  store.SetInt("selectedHelmIndex", 4);
  ana.app->GetScene().FindOfType<LoadItemModifanMabar>()->ExitRoomAndLoadGameShop();
  Run();
  EXPECT_EQ(ana.app->GetScene().Name(), "GameShop");
  EXPECT_FALSE(ana.net->InRoom());
  EXPECT_EQ(store.GetInt("selectedVelgColorIndex"), 2);
  EXPECT_EQ(store.GetInt("selectedHelmIndex"), 4);
  EXPECT_EQ(Looks(budi).count("Ana"), 0u);

  // Without a connection there is no room to ride in.
  TestPlayer& offline = AddPlayer("Dewi");
  Register(offline);
  // The connection is dropped before the loader starts, so it must turn to the launcher and spawn
  // no bike.
  offline.net->Disconnect();
  StartLoader(offline);
  Run();
  EXPECT_EQ(offline.app->GetScene().Name(), "Sarvo-Launcher");
  EXPECT_TRUE(Looks(offline).empty());
}

}  // namespace
}  // namespace palun
