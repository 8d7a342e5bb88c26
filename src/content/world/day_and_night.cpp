#include "content/world/day_and_night.h"

#include "engine/animation/animator.h"
#include "engine/modelling/shapes.h"
#include "engine/render/renderers.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "modes/world/animated_props.h"
#include "modes/world/day_night_cycle.h"
#include "modes/world/mode_malam_photon.h"

namespace palun {
namespace {

Sky Mix(const Sky& a, const Sky& b, float t) {
  Sky sky = a;
  for (Color Sky::*part :
       {&Sky::zenith, &Sky::horizon, &Sky::ground, &Sky::clouds, &Sky::skyLight, &Sky::groundLight}) {
    sky.*part = Lerp(a.*part, b.*part, t);
  }
  sky.stars = Lerp(a.stars, b.stars, t);
  return sky;
}

constexpr int kClockViewId = 1;
constexpr float kUnderTheTopRow = theme::kMargin + theme::kTouchSize + 10;

// The cycle knows only day and night. This colours both by the hour, so that each runs into a twilight,
// and switches what the place lights at night.
class Twilight : public Component {
 public:
  void OnUpdate(float /*dt*/) override {
    constexpr float kHours = 1.5f;  // either side of the change
    // The cycle leaves the night a fifth of its ambient light, which is too little to ride by.
    constexpr float kNightBoost = 2.3f;
    auto& cycle = *Self().Get<DayNightCycle>();
    const float intoDay =
        std::min(cycle.timeOfDay - DayNightCycle::kDayStart, DayNightCycle::kDayEnd - cycle.timeOfDay);
    const Daylight::Mood& dusk = Daylight::kDusk;
    const Daylight::Mood& full = intoDay >= 0 ? Daylight::kDay : Daylight::kNight;
    const float t = Clamp01(std::abs(intoDay) / kHours);
    cycle.daySkybox = cycle.nightSkybox = Mix(dusk.sky, full.sky, t);
    for (Color* light : {&cycle.nightSkybox.skyLight, &cycle.nightSkybox.groundLight})
      *light = light->Shaded(kNightBoost);
    cycle.directionalLight->color = Lerp(dusk.sunColor, full.sunColor, t);
    cycle.environment->nightGlow = std::max(Lerp(dusk.nightGlow, full.nightGlow, t), dayGlow);
    SetActive(lamps, intoDay < 0);
    const int hour = static_cast<int>(cycle.timeOfDay);
    if (lightsEveryBike) LightBikes(hour >= cycle.nightStartHour || hour < cycle.nightEndHour);
  }

  Handle<Object> lamps;
  float dayGlow = 0;
  bool lightsEveryBike = false;

 private:
  // Every bike's dipped beam, with the hours of the player's; the high beams are the riders' own. Bikes
  // come and go in a room, so they are looked for again whenever their number changes.
  void LightBikes(bool on) {
    const std::vector<Object*> headlights = GetScene().FindAll("Biled");
    if (on == bikesLit_ && headlights.size() == bikesSeen_) return;
    bikesLit_ = on;
    bikesSeen_ = headlights.size();
    for (Object* headlight : headlights) {
      for (Light* light : headlight->GetAllInChildren<Light>(Include::Hidden)) {
        if (light->Self().Name() != "LampuJauh") light->SetEnabled(on);
      }
    }
  }

  bool bikesLit_ = false;
  size_t bikesSeen_ = 0;
};

// A body tied up in its shroud, hopping on the spot.
void BuildGhost(Object& root) {
  const Color shroud = Color::Hex(0xE4EAE0);
  Shape shape = Lathe({{0, 0},
                       {0.16f, 0.02f},
                       {0.09f, 0.16f},
                       {0.2f, 0.6f},
                       {0.22f, 0.95f},
                       {0.26f, 1.35f},
                       {0.12f, 1.5f},
                       {0.17f, 1.66f},
                       {0.13f, 1.8f},
                       {0.04f, 1.87f},
                       {0.13f, 2.05f},
                       {0, 2}},
                      12, 70)
                    .Tint(shroud);
  shape.Add(Sphere(0.11f).Scale({1, 1.15f, 0.7f}).Move({0, 1.66f, -0.11f}).Tint(Color::Hex(0x6E8068)));
  shape.Add(Sphere(0.03f).Move({0.045f, 1.69f, -0.17f}).Mirror().Tint(Color::Hex(0x140808)));
  Object& body = root.AddChild("Kain");
  body.Add<MeshRenderer>(shape.ToMesh(),
                         std::make_shared<Material>(materials::Emissive(Color::Hex(0x9CA8B0))));
  root.Add<HadapPlayer>();
  auto& animator = root.Add<Animator>();
  animator.bones[0] = body;
  animator.states = {
      {"Lompat", {{0, {.seconds = 0.9f, .hipOffsets = {kZero, kUp * 0.3f, kUp * 0.3f, kZero}}}}}};
}

}  // namespace

void AddDayAndNight(ScreenKit& hud, const NightPlace& place, const RidingScreen& riding,
                    const ClockSpot& spot) {
  Scene& scene = hud.Root().GetScene();
  Object& clock = scene.AddObject("Siang Malam");
  auto& twilight = clock.Add<Twilight>();
  twilight.lamps = place.lamps;
  twilight.dayGlow = place.dayGlow;
  twilight.lightsEveryBike = place.lightsEveryBike;
  DayNightCycle* cycle = nullptr;
  if (spot.inRoom) {
    // The scene's own object, whose clock the room's master keeps for everybody.
    clock.Add<NetworkView>().sceneId = kClockViewId;
    cycle = &clock.Add<ModeMalamPhoton>();
  } else {
    cycle = &clock.Add<DayNightCycle>();
    if (place.ghostSpot) {
      cycle->pocongPrefab = {"Pocong", BuildGhost};
      cycle->pocongSpawnPoint =
          clock.AddChild("Tempat Pocong", place.ghostSpot->position, place.ghostSpot->rotation);
    }
  }
  cycle->directionalLight = place.daylight.sun;
  cycle->environment = place.daylight.environment;
  const Widget time =
      hud.Row("Waktu",
              [&] {
                cycle->weatherIcons = {hud.Symbol(Icon::Sun, 20, theme::kAccent), hud.Symbol(Icon::Moon, 20)};
                cycle->timeText = hud.Label("Jam", "00:00").Style(Font::Bold, 20);
              })
          .Backed(theme::kPanel, UiImage::kRound)
          .Aligned(Align::Centre, Align::Centre)
          .Size(112, 36);
  // In a room the room's column takes that place, and the race's lines the top: it goes under the top
  // right row, and the drawer under it.
  if (spot.inRoom) {
    time.At(Anchor::TopRight, {theme::kMargin, kUnderTheTopRow});
  } else {
    time.At(Anchor::TopLeft, spot.topLeft);
  }
  // A full room's column reaches down the left side, so there the high beam goes beside the steering.
  cycle->lampuJauhButton = ScreenKit(*riding.canvas)
                               .Button("TombolLampuJauh", Icon::Light)
                               .At(Anchor::BottomLeft, spot.inRoom ? Vec2(332, 64) : Vec2(66, 190));
}

}  // namespace palun
