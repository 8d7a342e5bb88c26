#include "appearance/loading/load_item_modifan_mabar.h"
#include "appearance/loading/motor_modifan_load_mabar.h"
#include "appearance/paint/main_paint_picker.h"
#include "appearance/paint/paid_paint_pickers.h"
#include "content/bikes/bike_catalogue.h"
#include "content/online/room_paint.h"
#include "content/riding/arcade_bikes.h"
#include "engine/render/renderers.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/button.h"
#include "engine/ui/color_picker.h"
#include "services/device.h"
#include "support/net_fixture.h"

namespace palun {
namespace {

using enum BikeSlot;

MaterialPtr Named(const std::string& name, Color color = kWhite) {
  auto material = std::make_shared<Material>();
  material->name = name;
  material->color = color;
  return material;
}

// Two bike models that share their body paint with the catalogue, each with two rims a side, three rim
// colours, three exhausts and two of the other online parts.
struct Catalogue {
  std::array<MaterialPtr, 2> paint{Named("Cat0", {0.5f, 0.5f, 0.5f, 1}),
                                   Named("Cat1", {0.5f, 0.5f, 0.5f, 1})};
  std::vector<MaterialPtr> rimColors{Named("Rim0"), Named("Rim1"), Named("Rim2")};

  Template Bike(int bike) const {
    return {
        fmt::format("Model{}", bike), [this, bike](Object& root) {
          root.Add<NetworkView>();
          auto& fitter = root.Add<MotorModifanLoadMabar>();
          Motor& record = fitter.motor;
          record = {.IDMotor = bike, .NamaMotor = root.Name(), .GameObjekMotor = root};
          record.ModifanWarnas = {{bike, 0, paint[bike], "warnaMotor"}};
          for (const char* panel : {"Body", "Tank"}) {
            root.AddChild(panel).Add<MeshRenderer>(nullptr, paint[bike]);
          }
          const std::pair<BikeSlot, int> slots[] = {{VelgFront, 2}, {VelgRear, 2}, {Knalpot, 3},
                                                    {Shock, 2},     {Piringan, 2}, {Kaliper, 2}};
          for (const auto& [slot, count] : slots) {
            for (int i = 0; i < count; ++i) {
              Object& part = root.AddChild(fmt::format("{}{}", SlotWord(slot), i));
              part.Add<MeshRenderer>(nullptr, Named("Chrome"));
              const bool rim = slot == VelgFront || slot == VelgRear;
              record.AddPart(slot, {part.Name(), 0, {part}, rim ? rimColors : std::vector<MaterialPtr>()});
            }
          }
        }};
  }
};

struct Build {
  int bike = 0;
  std::optional<Color> paint;
  int knalpot = 0, velgFront = 0, velgColor = 0, velgRear = 0, velgRearColor = 0, piringan = 0;
};

struct Reachable : Reachability {
  bool IsReachable() override { return true; }
};

class OnlineBike : public NetTest {
 protected:
  // In the room, with the saved build, and the online scene started.
  TestPlayer& Ride(const std::string& name, const Build& build) {
    TestPlayer& player = AddPlayer(name);
    Register(player);
    player.net->JoinOrCreateRoom("Room");
    Run();
    Save(player, build);
    StartLoader(player);
    Run();
    return player;
  }
  void Register(TestPlayer& player) const {
    for (int bike : {0, 1}) player.net->Objects().AddTemplate(catalogue.Bike(bike));
    for (const char* scene : {"GameShop", "Sarvo-Launcher"}) player.app->AddScene(scene, [](Scene&) {});
  }
  static void Save(TestPlayer& player, const Build& build) {
    SettingsStore& store = player.app->Store();
    store.SetInt("SelectedMotor", build.bike);
    store.SetInt("selectedItemKnalpotIndex", build.knalpot);
    store.SetInt("selectedItemVelgFrontIndex", build.velgFront);
    store.SetInt("selectedVelgColorIndex", build.velgColor);
    store.SetInt("selectedItemVelgRearIndex", build.velgRear);
    store.SetInt("selectedVelgRearColorIndex", build.velgRearColor);
    store.SetInt("selectedItemPiringanIndex", build.piringan);
    if (build.paint) {
      for (const auto& [channel, value] : {std::pair{"R", build.paint->r},
                                           {"G", build.paint->g},
                                           {"B", build.paint->b},
                                           {"A", build.paint->a}}) {
        store.SetFloat(fmt::format("warnaMotor{}", channel), value);
      }
    }
  }
  // Into a town that has the room's paint panel, which is loaded on joining as the game does, with the saved
  // build and money.
  TestPlayer& RideInTown(const std::string& name, const Build& build, int money) {
    TestPlayer& player = AddPlayer(name);
    Register(player);
    Save(player, build);
    player.app->Store().SetInt("Money", money);
    player.app->Provide<Reachability>(std::make_shared<Reachable>());
    player.app->AddScene("Town", [this, &player](Scene& scene) {
      for (int bike : {0, 1}) player.net->Objects().AddTemplate(catalogue.Bike(bike));
      auto& loader = scene.AddObject("Loader").Add<LoadItemModifanMabar>();
      loader.spawnPosition = scene.AddObject("Spawn", {10, 0, 5});
      for (int bike : {0, 1})
        loader.listMotors.push_back({.IDMotor = bike, .motorTemplate = {fmt::format("Model{}", bike), {}}});
      ScreenKit ui(scene, "CanvasUIMobile");
      AddRoomPaint(scene, {.canvas = ui.Root(), .drawer = ui.Grid("Laci", 2).Self()});
    });
    player.net->joinedRoom.Add(*player.net, [&player] { player.net->LoadLevel("Town"); });
    player.net->JoinOrCreateRoom("Room");
    Run();
    return player;
  }
  static void Tap(const TestPlayer& player, std::string_view button) {
    player.app->GetScene().Find(button, Include::Hidden)->Get<Button>()->onClick.Raise();
  }
  static void Pick(const TestPlayer& player, float hue) {
    player.app->GetScene().Find("PickerCat", Include::Hidden)->Get<ColorPicker>()->Choose({hue, 1, 1});
  }

  // With the two test models, unless told otherwise.
  LoadItemModifanMabar& StartLoader(TestPlayer& player, std::vector<Motor> motors = {}) const {
    if (motors.empty()) {
      for (int bike : {0, 1}) {
        motors.push_back({.IDMotor = bike, .NamaMotor = fmt::format("Model{}", bike)});
        motors.back().motorTemplate.name = motors.back().NamaMotor;
      }
    }
    Scene& scene = player.app->GetScene();
    LoadItemModifanMabar* loader = nullptr;
    scene.Build([&] {
      loader = &scene.AddObject("Loader").Add<LoadItemModifanMabar>();
      loader->spawnPosition = scene.AddObject("Spawn", {10, 0, 5});
      loader->listMotors = std::move(motors);
    });
    return *loader;
  }

  // How one player's bike looks on a screen: where it stands, its body colour and what is fitted.
  static std::string Look(const MotorModifanLoadMabar& fitter) {
    const Object& bike = fitter.Self();
    std::string look = fmt::format("x{} {}", bike.Position().x, RgbaHex(ColorOf(bike, "Body")));
    if (ColorOf(bike, "Tank") != ColorOf(bike, "Body")) look += " two-tone";
    for (const char* slot : {"VelgFront", "VelgRear", "Knalpot", "Piringan"}) {
      look += fmt::format(" {}:", slot);
      for (int i = 0; i < 3; ++i) {
        const Object* part = bike.FindDescendant(fmt::format("{}{}", slot, i));
        if (part && part->IsActiveSelf())
          look += fmt::format("{}{}", i, part->Get<MeshRenderer>()->SharedMaterial()->name);
      }
    }
    return look;
  }
  static Color ColorOf(const Object& bike, std::string_view part) {
    return bike.FindDescendant(part)->Get<MeshRenderer>()->SharedMaterial()->color;
  }
  static std::map<std::string, std::string> Looks(const TestPlayer& player) {
    std::map<std::string, std::string> looks;
    for (const MotorModifanLoadMabar* fitter :
         player.app->GetScene().FindAllOfType<MotorModifanLoadMabar>()) {
      looks[fitter->View()->Owner()->nickname] = Look(*fitter);
    }
    return looks;
  }
  static MotorModifanLoadMabar& BikeOf(const TestPlayer& player, const std::string& owner) {
    for (MotorModifanLoadMabar* fitter : player.app->GetScene().FindAllOfType<MotorModifanLoadMabar>()) {
      if (fitter->View()->Owner()->nickname == owner) return *fitter;
    }
    throw std::runtime_error("no bike of " + owner);
  }

  Catalogue catalogue;
};

constexpr Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1};

// The main and the online paint picker, each on a view of the scene's.
std::pair<FCP_ExampleScript*, FCP_ExampleScriptPhoton*> AddPickers(App& app) {
  app.Provide<Reachability>(std::make_shared<Reachable>());
  Scene& scene = app.GetScene();
  std::pair<FCP_ExampleScript*, FCP_ExampleScriptPhoton*> pickers;
  scene.Build([&] {
    Object& main = scene.AddObject("MainPaint");
    main.Add<NetworkView>().sceneId = 1;
    auto& picker = *(pickers.first = &main.Add<FCP_ExampleScript>());
    picker.saveButton = &main.AddChild("Save").Add<Button>();
    picker.fakeSaveButton = &main.AddChild("FakeSave").Add<Button>();
    Object& online = scene.AddObject("OnlinePaint");
    online.Add<NetworkView>().sceneId = 2;
    pickers.second = &online.Add<FCP_ExampleScriptPhoton>();
  });
  return pickers;
}

TEST_F(OnlineBike, EveryoneSeesEachBikeAsItsOwnerBuiltIt) {
  TestPlayer& ana = Ride("Ana", {.bike = 0, .paint = kRed, .knalpot = 2, .velgFront = 1, .velgColor = 2});
  TestPlayer& budi =
      Ride("Budi", {.bike = 0, .paint = kBlue, .velgRear = 1, .velgRearColor = 1, .piringan = 1});
  // No saved paint, and an exhaust past the end of the list.
  TestPlayer& cici = Ride("Cici", {.bike = 1, .knalpot = 3});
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
  EXPECT_EQ(catalogue.paint[0]->color, (Color{0.5f, 0.5f, 0.5f, 1})) << "the catalogue keeps its paint";
  EXPECT_EQ(ana.app->Store().GetInt("selectedVelgColorIndex"), 2);
  EXPECT_EQ(cici.app->Store().GetInt("selectedVelgRearColorIndex"), 0);
  EXPECT_FALSE(cici.app->Store().HasKey("warnaMotorR"));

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
  NetworkView& copy = *BikeOf(budi, "Ana").View();
  copy.Call("SyncMotorMaterialColor", Receivers::Others, 0.f, 1.f, 0.f, 1.f);
  copy.Call("SyncBedaMotorMaterialColor", Receivers::Others, 0, 0.f, 1.f, 0.f, 1.f);
  copy.Call("SyncAllModifications", Receivers::Others, 1, 1, 1, 1, 1, 1, 1, 1);
  copy.Call("SyncVelgColorsForPlayer", Receivers::Others, 0, 0, 1, 1);
  Run();
  EXPECT_EQ(Looks(ana)["Ana"], anaAsBuilt);
  TestPlayer& late = Ride("Cici", {.bike = 1});
  EXPECT_EQ(Looks(late)["Ana"], anaAsBuilt);

  // Bad values from the owner change nothing they cannot name.
  NetworkView& own = *BikeOf(ana, "Ana").View();
  own.Call("SyncBedaMotorMaterialColor", Receivers::Others, -1, 0.f, 1.f, 0.f, 1.f);
  own.Call("SyncVelgColorsForPlayer", Receivers::Others, 7, -1, 9, 9);
  Run();
  EXPECT_EQ(Looks(budi)["Ana"], anaAsBuilt);
}

TEST_F(OnlineBike, OnTheStripTheBikesStandInTheFirstPlacesWhateverTheirNumbers) {
  TestPlayer& ana = AddPlayer("Ana");
  Register(ana);
  ana.net->JoinOrCreateRoom("Room");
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
      loader.spawnPlaces = 2;
      loader.listMotors = {{.motorTemplate = {"Model0", {}}}};
    });
  }
  Run();
  EXPECT_EQ(BikeOf(*players[0], "Budi").Self().Position().x, 6);
  EXPECT_EQ(BikeOf(*players[0], "Cici").Self().Position().x, 0);
}

TEST_F(OnlineBike, TheGaragesModelsWearTheirOwnersPaint) {
  constexpr int kBike = 3;
  // Each fits the exhaust and the rear rim of the same position.
  const std::tuple<const char*, Color, int> kBuilds[] = {{"Ana", kRed, 1}, {"Budi", kBlue, 2}};
  std::vector<TestPlayer*> players;
  for (const auto& [name, paint, exhaust] : kBuilds) {
    TestPlayer& player = AddPlayer(name);
    // As the room's scenes have them.
    std::vector<Motor> motors = PlayerBikeCatalogue(nullptr, Riding::InRoom);
    for (const Motor& motor : motors) player.net->Objects().AddTemplate(motor.motorTemplate);
    player.net->JoinOrCreateRoom("Room");
    Run();
    Save(player, {.bike = kBike,
                  .paint = paint,
                  .knalpot = exhaust,
                  .velgRear = exhaust,
                  .velgRearColor = exhaust + 3});
    StartLoader(player, std::move(motors));
    Run();
    players.push_back(&player);
  }
  for (TestPlayer* player : players) {
    const MaterialPtr shared = BikePaint(*player->app, kBike, 0);
    for (const auto& [owner, paint, exhaust] : kBuilds) {
      MotorModifanLoadMabar& bike = BikeOf(*player, owner);
      int painted = 0;
      for (const MeshRenderer* renderer : bike.Self().GetAllInChildren<MeshRenderer>(Include::Hidden)) {
        EXPECT_EQ(std::ranges::count(renderer->materials, shared), 0) << renderer->Self().Name();
        if (renderer->Self().Tag() != "BodyPart") continue;
        EXPECT_EQ(renderer->SharedMaterial()->color, paint) << owner << " " << renderer->Self().Name();
        ++painted;
      }
      EXPECT_GT(painted, 1) << owner;
      for (BikeSlot slot : {Knalpot, VelgRear}) {
        std::vector<int> shown;
        for (const PartEntry& part : bike.motor.Parts(slot)) {
          if (part.FirstObject()->IsActiveSelf()) shown.push_back(part.id);
        }
        EXPECT_EQ(shown, std::vector{exhaust}) << owner << " " << SlotWord(slot);
      }
      EXPECT_EQ(bike.motor.Parts(VelgRear)[exhaust].FirstObject()->Get<MeshRenderer>()->SharedMaterial(),
                RimMaterials(*player->app)[exhaust + 3])
          << owner;
    }
    EXPECT_EQ(shared->color, BikeDesigns()[kBike].paint);
  }
}

TEST_F(OnlineBike, APickedColourGoesOnThePaintersBikeAlone) {
  TestPlayer& ana = Ride("Ana", {.bike = 0, .paint = kRed});
  TestPlayer& budi = Ride("Budi", {.bike = 0, .paint = kBlue});
  auto [anaMain, anaOnline] = AddPickers(*ana.app);
  AddPickers(*budi.app);
  Run();
  anaMain->SendMotorBodyColorToOthers({0, 1, 0, 1});
  Run();
  EXPECT_EQ(RgbaHex(ColorOf(BikeOf(budi, "Ana").Self(), "Body")), "00FF00FF");
  EXPECT_EQ(RgbaHex(ColorOf(BikeOf(budi, "Budi").Self(), "Body")), "0000FFFF");
  // As the online picker sends a change.
  anaOnline->View()->Call("SyncMotorBodyColor", Receivers::OthersBuffered, 1.f, 1.f, 0.f, 1.f);
  Run();
  EXPECT_EQ(RgbaHex(ColorOf(BikeOf(budi, "Ana").Self(), "Body")), "FFFF00FF");
  EXPECT_EQ(RgbaHex(ColorOf(BikeOf(ana, "Ana").Self(), "Body")), "FF0000FF") << "the painter's own bike";
  EXPECT_EQ(RgbaHex(ColorOf(BikeOf(budi, "Budi").Self(), "Body")), "0000FFFF");
  EXPECT_EQ(catalogue.paint[0]->color, (Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_EQ(budi.app->Store().GetFloat("warnaMotorB"), 1);
}

TEST_F(OnlineBike, InTheTownAPlayerPaysToPaintTheirOwnBikeForEveryone) {
  // Both on the model whose paint the catalogue shares.
  TestPlayer& ana = RideInTown("Ana", {.bike = 0, .paint = kRed}, 999);
  TestPlayer& budi = RideInTown("Budi", {.bike = 0, .paint = kBlue}, 2500);
  const auto paint = [](const TestPlayer& viewer, const std::string& owner) {
    const Object& bike = BikeOf(viewer, owner).Self();
    EXPECT_EQ(ColorOf(bike, "Tank"), ColorOf(bike, "Body")) << owner << " all over";
    return RgbaHex(ColorOf(bike, "Body"));
  };
  const auto expectPaint = [&](const std::string& anas, const std::string& budis) {
    for (const TestPlayer* viewer : {&ana, &budi}) {
      EXPECT_EQ(paint(*viewer, "Ana"), anas) << "seen by " << viewer->net->LocalPlayer().nickname;
      EXPECT_EQ(paint(*viewer, "Budi"), budis) << "seen by " << viewer->net->LocalPlayer().nickname;
    }
    EXPECT_EQ(catalogue.paint[0]->color, (Color{0.5f, 0.5f, 0.5f, 1})) << "the catalogue keeps its paint";
  };
  ASSERT_EQ(paint(ana, "Budi"), "0000FFFF");

  // The second player tries green, and pays for it.
  Tap(budi, "BukaCat");
  Pick(budi, 1 / 3.0f);
  Run();
  expectPaint("FF0000FF", "00FF00FF");
  EXPECT_EQ(budi.app->Store().GetInt("Money"), 2500);
  Tap(budi, "SimpanCatMotor");
  EXPECT_EQ(budi.app->Store().GetInt("Money"), 1500);
  EXPECT_EQ(budi.app->Store().GetFloat("warnaMotorG"), 1);
  EXPECT_EQ(budi.app->Store().GetFloat("warnaMotorB"), 0);
  // Yellow, tried and not paid for, comes off for everyone when he closes the panel.
  Pick(budi, 1 / 6.0f);
  Run();
  expectPaint("FF0000FF", "FFFF00FF");
  Tap(budi, "TutupCat");
  Run();
  expectPaint("FF0000FF", "00FF00FF");
  EXPECT_EQ(budi.app->Store().GetInt("Money"), 1500);

  // 999 pays for nothing: Ana is told, and keeps her paint.
  Tap(ana, "BukaCat");
  Pick(ana, 2 / 3.0f);
  Tap(ana, "SimpanCatMotor");
  Run();
  expectPaint("FF0000FF", "00FF00FF");
  EXPECT_EQ(ana.app->Store().GetInt("Money"), 999);
  EXPECT_EQ(ana.app->Store().GetFloat("warnaMotorB"), 0);
  EXPECT_TRUE(ana.app->GetScene().Find("NotifUang", Include::Hidden)->IsActiveSelf());

  // Whoever comes later finds both as they are.
  TestPlayer& cici = RideInTown("Cici", {.bike = 1}, 0);
  EXPECT_EQ(paint(cici, "Ana"), "FF0000FF");
  EXPECT_EQ(paint(cici, "Budi"), "00FF00FF");
}

TEST_F(OnlineBike, TheWayHomeLeavesTheRoomAndKeepsWhatChangedOnTheWay) {
  TestPlayer& ana = Ride("Ana", {.bike = 0, .velgColor = 1});
  TestPlayer& budi = Ride("Budi", {.bike = 1});
  SettingsStore& store = ana.app->Store();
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
  offline.net->Disconnect();
  StartLoader(offline);
  Run();
  EXPECT_EQ(offline.app->GetScene().Name(), "Sarvo-Launcher");
  EXPECT_TRUE(Looks(offline).empty());
}

}  // namespace
}  // namespace palun
