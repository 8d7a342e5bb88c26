#include "appearance/loading/load_item_modifan.h"
#include "catalogue/keys.h"
#include "content/places/race_strip.h"
#include "content/riding/arcade_bikes.h"
#include "content/riding/own_look.h"
#include "content/scenes/scenes.h"
#include "content/screens/layout_editor.h"
#include "content/screens/race_screen.h"
#include "content/screens/saving.h"
#include "content/world/day_and_night.h"
#include "engine/app.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "garage/shop/data_kostum.h"

namespace palun {
namespace {

// A route point is counted within 5 m. With the strip 9 m wide and a tuned bike at 9 m a step, the
// points are near enough to each other that a bike skimming a barrier meets every one of them.
constexpr float kWaypointSpacing = 50;
constexpr int kPointsPastFinish = 3;  // the counter wraps at the last point, and the last leg ranks nobody
constexpr float kLaneWidth = 1.7f;

const std::array kRivals{
    RivalLook{"Bang Jali",
              2,
              Color::Hex(0x6CC417),
              {.helm = 3, .jacket = 1, .celana = 1, .sepatu = 2, .skin = 3, .face = 3},
              "B 2 JLI"},
    RivalLook{"Mbak Rini",
              17,
              Color::Hex(0xF0649C),
              {.helm = 1, .jacket = 2, .rambut = 2, .sepatu = 1, .skin = 1, .face = 2},
              "D 17 RNI"},
    RivalLook{"Cak Supri",
              14,
              Color::Hex(0xF7C312),
              {.helm = 2, .jacket = 3, .celana = 2, .skin = 4, .face = 1},
              "L 14 SPR"},
    RivalLook{"Mas Bowo",
              18,
              Color::Hex(0x1450CC),
              {.helm = 4, .jacket = 4, .celana = 3, .sepatu = 3, .skin = 2},
              "AB 18 BWO"},
};
// Lanes to the player's right and left. The outer two stand a row back, so that no two rivals on the grid
// are within the 3 m that they keep from each other, or they would edge apart before "GO!".
constexpr std::array kRivalLanes{-1, 1, -2, 2};
constexpr float kFrontRow = -1.2f, kRowSpacing = 3;  // metres along the strip

Pose OnStrip(const RaceStripLayout& strip, float right, float ahead) {
  return {strip.start.position + strip.start.rotation * Vec3(right, 0, ahead), strip.start.rotation};
}

Object& AddMark(Object& parent, std::string name, const Pose& pose) {
  return parent.AddChild(std::move(name)).SetWorldPose(pose);
}

Route AddRoute(Object& parent, const RaceStripLayout& strip, float right) {
  Route route;
  for (int point = 1; point <= int(kRaceStripLength / kWaypointSpacing) + kPointsPastFinish; ++point) {
    route.emplace_back(AddMark(parent, "Waypoint", OnStrip(strip, right, float(point) * kWaypointSpacing)));
  }
  return route;
}

// The race manager holds its body still until "GO!".
Object& AddRival(Object& parent, const RaceStripLayout& strip, const RivalLook& look, Vec2 spot,
                 const Route& route) {
  Object& root = AddMark(parent, look.name, OnStrip(strip, spot.x, spot.y));
  ArcadeBikeControllerProAI& rival = BuildRivalBike(root, look);
  rival.waypoints = rival.waypoints1 = route;
  return root;
}

ParticleSystem& AddConfetti(Object& parent, Vec3 position, Vec3 velocity, Color color) {
  return parent.AddChild("Konfeti").SetPosition(position).Add<ParticleSystem>(
      ParticleSystem::Settings{.rate = 60,
                               .lifetime = 2.4f,
                               .area = Vec3(0.2f),
                               .velocity = velocity,
                               .scatter = 1.5f,
                               .acceleration = kUp * -3.5f,
                               .startSize = 0.16f,
                               .endSize = 0.12f,
                               .startColor = color,
                               .endColor = color});
}

void AddPodium(Scene& scene, const RaceStripLayout& strip, RaceManager& race) {
  Object& podium = scene.AddObject("Podium");
  race.Stage = podium.AddChild("Stage");
  for (const Pose& step : strip.podium) {
    Object& figure = podium.AddChild("OrangPodium").SetActive(false);
    const auto saved = [&](CostumeKind kind) {
      return scene.GetApp().Store().GetInt(keys::CostumeSelected(kind));
    };
    using enum CostumeKind;
    const Person winner = BuildPerson(figure, {-1, saved(Jacket), saved(Ransel), saved(Hoodie), saved(Celana),
                                               saved(Rambut), saved(Sepatu)});
    AddStandingClips(*winner.animator);
    winner.animator->Play("Cheer");
    race.juaraRewards.push_back(
        {.posisiPodium = AddMark(podium, "PosisiPodium", step), .orangPodium = figure});
  }
  const Pose& top = strip.podium.front();
  const Vec3 side = top.rotation * kRight;
  race.particlePodium = {
      AddConfetti(podium, top.position + side * 4.0f, kUp * 5.0f - side * 1.5f, Color::Hex(0xFF4A3C)),
      AddConfetti(podium, top.position - side * 4.0f, kUp * 5.0f + side * 1.5f, Color::Hex(0x38B6FF)),
      AddConfetti(podium, top.position + kUp * 6.0f, kZero, Color::Hex(0xFFD23A))};
  auto& spot = race.Stage->SetPosition(top.position + top.rotation * Vec3(0, 3, 4)).Add<Light>();
  spot.range = 9;
  spot.intensity = 0.6f;

  race.finishCamera = podium.AddChild("KameraFinish").SetActive(false).SetWorldPose(strip.finishCamera);
  race.finishCamera->SetPosition(strip.finishCamera.position + kUp * 3.0f);
  auto& camera = race.finishCamera->Add<Camera>();
  camera.priority = 2;
  camera.fieldOfView = 32;
  camera.lensShift = {0.25f, 0};  // clear of the result card
}

// The links that only exist once the loader has spawned the bike, and the lights over the line.
class RaceMarshal : public Component {
 public:
  void OnStart() override { race->activeCamera = GetScene().FindWithTag("MainCamera"); }
  void OnUpdate(float /*dt*/) override {
    const std::string& count = race->countdownText->GetText();
    for (int lamp = 0; lamp < 3; ++lamp) SetActive(lights[lamp], count.size() == 1 && count[0] <= '3' - lamp);
    SetActive(lights[3], race->raceStarted);
  }

  Handle<RaceManager> race;
  std::array<Handle<Object>, 4> lights;
};

}  // namespace

void BuildRaceScene(Scene& scene) {
  auto& loader = scene.AddObject("Loader").Add<LoadItemModifan>();
  auto& options = scene.AddObject("Pilihan").Add<RaceManagersOptions>();
  const RaceStripLayout strip = BuildRaceStrip(scene);
  Object& course = scene.AddObject("Lintasan");
  const Route route = AddRoute(course, strip, 0);
  const Route starts{AddMark(course, "StartDuel", OnStrip(strip, -kLaneWidth, kFrontRow)),
                     AddMark(course, "StartRamai", OnStrip(strip, 0, kFrontRow))};
  loader.listMotors = PlayerBikeCatalogue();
  loader.spawnPosition = starts;

  auto& finish = AddMark(course, "Finish", strip.finish).Add<WaypointTrigger>();
  finish.isFinalWaypoint = true;
  finish.Self().Add<BoxCollider>(Vec3(kRaceStripWidth + 4, 20, 10), kForward * 5.0f).isTrigger = true;

  // Only the stored mode's manager is fitted out: the other is switched off before it ever runs.
  const bool allRivals = scene.GetApp().Store().GetInt(keys::kRaceMode) == 1;
  for (const bool isGroupRace : {false, true}) {
    Object& rivals = scene.AddObject("Lawan").SetActive(false);
    auto& race = scene.AddObject("RaceManager").SetActive(false).Add<RaceManager>();
    (isGroupRace ? options.modeBalap1 : options.modeBalap0) = {rivals, race.Self()};
    (isGroupRace ? finish.raceManager1 : finish.raceManager0) = race;
    if (isGroupRace != allRivals) continue;

    for (size_t i = 0; i < kRivals.size(); ++i) {
      const int lane = allRivals ? kRivalLanes[i] : 1;
      const float right = float(lane) * kLaneWidth;
      const Vec2 spot{right, std::abs(lane) > 1 ? kFrontRow - kRowSpacing : kFrontRow};
      Object& rival = AddRival(rivals, strip, kRivals[i], spot, AddRoute(course, strip, right));
      if (!allRivals) options.AIMotor.emplace_back(rival.SetActive(false));
    }
    race.waypoints = route;
    race.initialPlayerPosition = starts;
    AddPodium(scene, strip, race);
    AddPlatesAndEngineSound(scene);
    const RidingScreen riding = BuildRidingScreen(scene);
    BuildRaceScreen(scene, riding, race, static_cast<int>(kRivals.size()) + 1);
    // The clock sets the sun's brightness every frame, so the layout editor has no slider for it.
    ScreenKit hud(scene, "CanvasDunia", 1);
    NightPlace night = strip.ByNight();
    night.ghostSpot = strip.ghostSpot;
    AddDayAndNight(hud, night, riding, {.topLeft = {theme::kMargin + 24, 204}});
    AddLayoutEditor(riding);
    auto& marshal = course.Add<RaceMarshal>();
    marshal.race = race;
    std::ranges::copy(strip.startLights, marshal.lights.begin());
  }
  AddCloudSave(scene);
}

}  // namespace palun
