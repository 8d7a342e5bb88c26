// Games in one room, each riding a bike of two test models whose builds and paint the tests set.
#pragma once

#include "appearance/loading/load_item_modifan_mabar.h"
#include "appearance/loading/motor_modifan_load_mabar.h"
#include "catalogue/keys.h"
#include "content/online/room_paint.h"
#include "engine/render/renderers.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/button.h"
#include "engine/ui/color_picker.h"
#include "services/device.h"
#include "support/net_fixture.h"

namespace palun {

// Each call makes a new material, so two with the same name are still separate objects.
inline MaterialPtr Named(const std::string& name, Color color = kWhite) {
  auto material = std::make_shared<Material>();
  material->name = name;
  material->color = color;
  return material;
}

// Two bike models that share their body paint with the catalogue, each with two rims a side, three rim
// colours, three exhausts and two of the other online parts.
struct Catalogue {
  // One paint per bike, held by the catalogue and by the panels of each bike built from it. A
  // fitter that recoloured it in place would change the other bikes too, which is why a test
  // checks that it stays grey.
  std::array<MaterialPtr, 2> paint{Named("Cat0", {0.5f, 0.5f, 0.5f, 1}),
                                   Named("Cat1", {0.5f, 0.5f, 0.5f, 1})};
  std::vector<MaterialPtr> rimColors{Named("Rim0"), Named("Rim1"), Named("Rim2")};

  // The builder keeps a pointer to this catalogue, so the catalogue must outlive each template
  // made from it.
  Template Bike(int bike) const {
    return {
        fmt::format("Model{}", bike), [this, bike](Object& root) {
          root.Add<NetworkView>();
          auto& fitter = root.Add<MotorModifanLoadMabar>();
          Motor& record = fitter.motor;
          record = {.IDMotor = bike, .NamaMotor = root.Name(), .GameObjekMotor = root};
          record.ModifanWarnas = {{bike, 0, paint[bike], "warnaMotor"}};
          // Two panels share the paint, so a repaint that reaches only one of them can be noticed.
          for (const char* panel : {"Body", "Tank"}) {
            root.AddChild(panel).Add<MeshRenderer>(nullptr, paint[bike]);
          }
          const std::pair<BikeSlot, int> slots[] = {{BikeSlot::VelgFront, 2}, {BikeSlot::VelgRear, 2},
                                                    {BikeSlot::Knalpot, 3},   {BikeSlot::Shock, 2},
                                                    {BikeSlot::Piringan, 2},  {BikeSlot::Kaliper, 2}};
          for (const auto& [slot, count] : slots) {
            for (int i = 0; i < count; ++i) {
              // The name is the slot's word and the index, such as "VelgFront1". Look finds parts
              // by that name, so the two must change together.
              Object& part = root.AddChild(fmt::format("{}{}", SlotWord(slot), i));
              part.Add<MeshRenderer>(nullptr, Named("Chrome"));
              // Only rims get the list of colours; the other slots get an empty one and keep their
              // "Chrome".
              const bool rim = slot == BikeSlot::VelgFront || slot == BikeSlot::VelgRear;
              record.AddPart(slot, {part.Name(), 0, {part}, rim ? rimColors : std::vector<MaterialPtr>()});
            }
          }
        }};
  }
};

// What a player has saved before riding. The defaults choose the first part and colour of each
// slot on bike 0. Without a paint no paint keys are written, which is not the same as saving the
// catalogue's grey.
struct Build {
  int bike = 0;
  std::optional<Color> paint;
  int knalpot = 0, velgFront = 0, velgColor = 0, velgRear = 0, velgRearColor = 0, piringan = 0;
  std::optional<int> partsBoughtFor;  // the bike, when not this one
};

// Answers that the network is there, whatever the machine running the tests has.
struct Reachable : Reachability {
  bool IsReachable() override { return true; }
};

class OnlineBike : public NetTest {
 protected:
  // In the room, with the saved build, and the online scene started.
  TestPlayer& Ride(const std::string& name, const Build& build) {
    TestPlayer& player = AddPlayer(name);
    Register(player);
    // The join is run to its end before the loader starts, because a loader that finds no
    // connection goes to the launcher instead of spawning. The second Run lets the spawned bike
    // and its build reach the other games.
    player.net->JoinOrCreateRoom("Room");
    Run();
    Save(player, build);
    StartLoader(player);
    Run();
    return player;
  }
  void Register(TestPlayer& player) const {
    // Each game has its own object registry, so each must know both models to show another
    // player's bike. The empty scenes give the loader somewhere to go when it leaves the room or
    // finds no connection.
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
    using enum BikeSlot;
    for (const auto& [slot, part] : {std::pair{Knalpot, build.knalpot},
                                     {VelgFront, build.velgFront},
                                     {VelgRear, build.velgRear},
                                     {Piringan, build.piringan}}) {
      // Chosen parts are also marked as owned, normally for the bike ridden. With partsBoughtFor
      // set, the key names that other bike, so the choice stands but the ownership does not.
      store.SetInt(keys::PartOwned(slot, build.partsBoughtFor.value_or(build.bike), part), 1);
    }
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
    // The build and the money are saved before the join, since joining is what loads the town and
    // its loader.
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
    // Added before the join, so the handler is in place when the room is entered.
    player.net->joinedRoom.Add(*player.net, [&player] { player.net->LoadLevel("Town"); });
    player.net->JoinOrCreateRoom("Room");
    Run();
    return player;
  }
  static void Tap(const TestPlayer& player, std::string_view button) {
    // Hidden buttons are found too, and the click is raised directly, so a tap works even on a
    // button in a closed drawer.
    player.app->GetScene().Find(button, Include::Hidden)->Get<Button>()->onClick.Raise();
  }
  static void Pick(const TestPlayer& player, float hue) {
    player.app->GetScene().Find("PickerCat", Include::Hidden)->Get<ColorPicker>()->Choose({hue, 1, 1});
  }

  // With the two test models, unless told otherwise.
  LoadItemModifanMabar& StartLoader(TestPlayer& player, std::vector<Motor> motors = {}) const {
    // An empty list stands for the two models, so a loader without any bikes cannot be asked for
    // here.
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
    // Gives a line such as "x10 FF0000FF VelgFront:1Rim2 VelgRear:0Rim0 Knalpot:2Chrome
    // Piringan:0Chrome": the x position, the body colour, then the index and material of each
    // active part. Two active parts in a slot would both be listed, and a slot with none ends at
    // its colon.
    std::string look = fmt::format("x{} {}", bike.Position().x, RgbaHex(ColorOf(bike, "Body")));
    if (ColorOf(bike, "Tank") != ColorOf(bike, "Body")) look += " two-tone";
    for (const char* slot : {"VelgFront", "VelgRear", "Knalpot", "Piringan"}) {
      look += fmt::format(" {}:", slot);
      // Three is the largest number of parts in a slot; a slot with two finds nothing for the last
      // index and skips it.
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
      // Keyed by nickname, so the players of a test need different names. Each bike must have an
      // owner.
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

  // Shared by the games of one test, which run in one process, so paint spoilt by one of them
  // would show in the others.
  Catalogue catalogue;
};

constexpr Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1};

}  // namespace palun
