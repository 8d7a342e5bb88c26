/*
 * Checks that paint chosen by one player shows on that player's bike on other screens and leaves
 * everyone else's bike alone. Each player has an app, scene and store of their own, and what one
 * does is looked for on another's screen only after Run. The tests therefore go in steps: act,
 * Run, then compare colours by owner on each viewer's side. They also check the catalogue's shared
 * material, because several bikes are of the same model and a tint on that material would spread
 * to all of them.
 */
#include "appearance/online_bike_fixture.h"
#include "appearance/paint/main_paint_picker.h"
#include "appearance/paint/paid_paint_pickers.h"
#include "content/bikes/bike_catalogue.h"
#include "content/riding/arcade_bikes.h"

namespace palun {
namespace {

using enum BikeSlot;

// The main and the online paint picker, each on a view of the scene's.
std::pair<FCP_ExampleScript*, FCP_ExampleScriptPhoton*> AddPickers(App& app) {
  app.Provide<Reachability>(std::make_shared<Reachable>());
  Scene& scene = app.GetScene();
  // The scene owns both pickers; these pointers are borrowed and last only as long as the objects
  // do.
  std::pair<FCP_ExampleScript*, FCP_ExampleScriptPhoton*> pickers;
  scene.Build([&] {
    Object& main = scene.AddObject("MainPaint");
    // Both players' scenes get the same ids, 1 for the main picker and 2 for the online one, so
    // that a view in one app has its counterpart in the other.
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

TEST_F(OnlineBike, TheGaragesModelsWearTheirOwnersPaint) {
  constexpr int kBike = 3;
  // Each fits the exhaust and the rear rim of the same position.
  const std::tuple<const char*, Color, int> kBuilds[] = {{"Ana", kRed, 1}, {"Budi", kBlue, 2}};
  std::vector<TestPlayer*> players;
  for (const auto& [name, paint, exhaust] : kBuilds) {
    TestPlayer& player = AddPlayer(name);
    // As the room's scenes have them.
    std::vector<Motor> motors = PlayerBikeCatalogue(nullptr, Riding::InRoom);
    // This has to run before StartLoader below, which takes the motors by move and leaves this
    // vector without them.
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
    // Both builds are of the same model, so a renderer still holding this material would show one
    // owner's colour on the other's bike.
    const MaterialPtr shared = BikePaint(*player->app, kBike, 0);
    for (const auto& [owner, paint, exhaust] : kBuilds) {
      MotorModifanLoadMabar& bike = BikeOf(*player, owner);
      int painted = 0;
      // Hidden renderers count too, since a part that is switched off now may be shown later with
      // the wrong material.
      for (const MeshRenderer* renderer : bike.Self().GetAllInChildren<MeshRenderer>(Include::Hidden)) {
        EXPECT_EQ(std::ranges::count(renderer->materials, shared), 0) << renderer->Self().Name();
        if (renderer->Self().Tag() != "BodyPart") continue;
        EXPECT_EQ(renderer->SharedMaterial()->color, paint) << owner << " " << renderer->Self().Name();
        ++painted;
      }
      // Without this the colour check would pass on a bike where no panel was found.
      EXPECT_GT(painted, 1) << owner;
      for (BikeSlot slot : {Knalpot, VelgRear}) {
        // Collecting the ids catches both a slot with nothing shown and one with two parts shown
        // at once.
        std::vector<int> shown;
        for (const PartEntry& part : bike.motor.Parts(slot)) {
          if (part.FirstObject()->IsActiveSelf()) shown.push_back(part.id);
        }
        EXPECT_EQ(shown, std::vector{exhaust}) << owner << " " << SlotWord(slot);
      }
      // Ana's exhaust 1 goes with rim colour 4 and Budi's 2 with 5. The comparison is of pointers:
      // the rim must wear the app's own rim material, not a copy of equal colour.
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
  // Still the red she rode in with: the call went to the others only, so her own copy is not
  // repainted by it.
  EXPECT_EQ(RgbaHex(ColorOf(BikeOf(ana, "Ana").Self(), "Body")), "FF0000FF") << "the painter's own bike";
  EXPECT_EQ(RgbaHex(ColorOf(BikeOf(budi, "Budi").Self(), "Body")), "0000FFFF");
  EXPECT_EQ(catalogue.paint[0]->color, (Color{0.5f, 0.5f, 0.5f, 1}));
  // Budi's stored blue is still 1. Green and yellow both have a blue of 0, so a received colour
  // written into his store would show here.
  EXPECT_EQ(budi.app->Store().GetFloat("warnaMotorB"), 1);
}

TEST_F(OnlineBike, InTheTownAPlayerPaysToPaintTheirOwnBikeForEveryone) {
  // Both on the model whose paint the catalogue shares.
  TestPlayer& ana = RideInTown("Ana", {.bike = 0, .paint = kRed}, 999);
  TestPlayer& budi = RideInTown("Budi", {.bike = 0, .paint = kBlue}, 2500);
  // Reads the paint of one owner's bike as one viewer sees it, and checks on the way that tank and
  // body agree.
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
  // The starting point: without it, a later match could not be told from paint that had never
  // arrived.
  ASSERT_EQ(paint(ana, "Budi"), "0000FFFF");

  // The second player tries green, and pays for it.
  Tap(budi, "BukaCat");
  // The number is a share of the hue circle: 1/3 is green, 1/6 yellow and 2/3 blue.
  Pick(budi, 1 / 3.0f);
  Run();
  expectPaint("FF0000FF", "00FF00FF");
  // A colour being tried is already seen by everyone, but costs nothing until it is saved.
  EXPECT_EQ(budi.app->Store().GetInt("Money"), 2500);
  Tap(budi, "SimpanCatMotor");
  // The paint costs 1000: 2500 - 1000 leaves 1500.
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
  // Ana has 999, one short of the price, which tests the limit itself.
  Pick(ana, 2 / 3.0f);
  Tap(ana, "SimpanCatMotor");
  Run();
  expectPaint("FF0000FF", "00FF00FF");
  EXPECT_EQ(ana.app->Store().GetInt("Money"), 999);
  // The blue she tried must not reach the store either, or it would come back the next time her
  // paint is loaded.
  EXPECT_EQ(ana.app->Store().GetFloat("warnaMotorB"), 0);
  EXPECT_TRUE(ana.app->GetScene().Find("NotifUang", Include::Hidden)->IsActiveSelf());

  // Whoever comes later finds both as they are.
  TestPlayer& cici = RideInTown("Cici", {.bike = 1}, 0);
  // Cici joined after yellow and blue had been tried and dropped, so a replay that ended on either
  // of them would show here.
  EXPECT_EQ(paint(cici, "Ana"), "FF0000FF");
  EXPECT_EQ(paint(cici, "Budi"), "00FF00FF");
}

}  // namespace
}  // namespace palun
