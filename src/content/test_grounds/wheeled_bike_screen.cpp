/*
 * Puts a camera, a riding HUD and touch controls around a wheeled bike that already exists in a
 * scene. The canvas root carries the Hud component, and the pads, the money chip and the pose
 * button all hang on it, while it reaches the bike through its Motornya handle. A bike that has an
 * Input_ManagerPhoton also gets a lean-back pad and another kind of reset component.
 */
#include "content/test_grounds/test_grounds.h"
#include "engine/render/camera.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/screen_kit.h"
#include "engine/ui/text.h"
#include "rider/cameras/camera_touch_control.h"
#include "rider/cameras/orbit_camera.h"
#include "rider/wheeled/ragdoll_manager.h"
#include "riding/wheeled/companions.h"
#include "riding/wheeled/input_manager.h"
#include "riding/wheeled/wheeled_bike.h"

namespace palun {
namespace {

using Hud = FungsiMobileMotor;

class Gauges : public Component {
 public:
  // Nothing is written until the bike handle is set. The bike's own object has to carry a Nitrous
  // and this one a Text, as both are used on each update. Gears count from zero, so a currentGear
  // of 2 reads as Gigi 3.
  void OnUpdate(float /*dt*/) override {
    if (!bike) return;
    const Nitrous& nitrous = *bike->Self().Get<Nitrous>();
    Self().Get<Text>()->SetText(fmt::format("{:.0f} km/h   Gigi {}   Nitro {} ({:.1f} s)",
                                            bike->currentSpeed * bike->msToKmph, bike->currentGear + 1,
                                            nitrous.numberOfTanks, nitrous.timeToEmptyTank));
  }

  Handle<WheeledBike> bike;
};

void AddPads(ScreenKit& ui, Hud& hud) {
  using Handler = void (Hud::*)();
  // Press and release are bound as a pair on the same Hud, since a held control needs the release
  // to end what the press began. The widget comes back so that each call can place its own pad.
  const auto pad = [&](const char* name, Icon icon, const char* text, float size, Handler down, Handler up) {
    const Widget widget = ui.Pad(name, icon, text, size);
    auto& pointer = widget.Self().Add<PointerEvents>();
    pointer.onDown.Add(hud, down);
    pointer.onUp.Add(hud, up);
    return widget;
  };
  pad("BelokKiri", Icon::Left, "", 132, &Hud::OnTurnLeftButtonDown, &Hud::OnTurnLeftButtonUp)
      .At(Anchor::BottomLeft, {28, 36});
  pad("BelokKanan", Icon::Right, "", 132, &Hud::OnTurnRightButtonDown, &Hud::OnTurnRightButtonUp)
      .At(Anchor::BottomLeft, {180, 36});
  pad("MiringKiri", Icon::Left, "Miring", 96, &Hud::OnLeanLeftDown, &Hud::OnLeanLeftUp)
      .At(Anchor::BottomLeft, {46, 184});
  pad("MiringKanan", Icon::Right, "Miring", 96, &Hud::OnLeanRightDown, &Hud::OnLeanRightUp)
      .At(Anchor::BottomLeft, {198, 184});
  pad("Gas", Icon::Throttle, "Gas", 156, &Hud::OnGasButtonDown, &Hud::OnGasButtonUP)
      .At(Anchor::BottomRight, {28, 32});
  pad("Reverse", Icon::Reverse, "Rem", 104, &Hud::OnBrakeMundurDown, &Hud::OnBrakeMundurUp)
      .At(Anchor::BottomRight, {200, 24});
  pad("Standing", Icon::Wheelie, "Standing", 96, &Hud::OnStandingButtonDown, &Hud::OnStandingButtonUp)
      .At(Anchor::BottomRight, {48, 206});
}

}  // namespace

void AddWheeledBikeScreen(Object& bike) {
  Scene& scene = bike.GetScene();
  Object& view = scene.AddObject("Kamera");
  view.Add<Camera>();
  auto& orbit = view.Add<ThirdPersonCamera>();
  orbit.distance = 3.8f;
  orbit.heightOffset = 1.25f;

  ScreenKit ui(scene, "CanvasMotor");
  auto& hud = ui.Root().Add<Hud>();
  hud.Motornya = bike;
  auto& area = ui.Box("AreaKamera", kClear).Fill().Self().Add<CameraDragArea>();
  area.cameraControl = orbit;
  area.touchSensitivity = 0.22f;
  ui.Row("Kiri", [&] {
      ui.Button("Garage", Icon::Home, "Garasi").OnClick(hud, &Hud::GameShop);
      hud.moneyText = ui.Chip("Uang", Icon::Coin, "0");
    }).At(Anchor::TopLeft);
  ui.Row("Panel",
         [&] {
           ui.Label("Meter", "").Style(Font::Display, 24).Self().Add<Gauges>().bike = bike.Get<WheeledBike>();
         })
      .Backed()
      .Aligned(Align::Centre, Align::Centre)
      .Size(440, theme::kTouchSize)
      .At(Anchor::Top);
  AddPads(ui, hud);
  ui.Button("Pose", Icon::Star, "Pose").At(Anchor::TopRight).OnClick(hud, &Hud::PoseMotor);

  // Null here means a bike without that component, and the two choices below both follow from it.
  auto* online = bike.Get<Input_ManagerPhoton>();
  if (online) {
    ui.Pad("Rebah", Icon::Undo, "Rebah", 96)
        .At(Anchor::BottomRight, {186, 150})
        .Self()
        .Add<PointerEvents>()
        .WhileHeld(*online, [online](bool held) { online->LeanBack(held); });
  }
  // The cast gives both arms of the conditional one reference type. The button below can then call
  // ResetMotor through the base, whichever component was added.
  WheeledBikeReset& reset = online ? static_cast<WheeledBikeReset&>(ui.Root().Add<KeyBoardShortCutsPhoton>())
                                   : ui.Root().Add<KeyBoardShortCuts>();
  reset.TombolReset = ui.Button("Reset", Icon::Replay, "Bangkit")
                          .Accent()
                          .At(Anchor::Bottom, {0, 28})
                          .Hidden()
                          .OnClick(reset, &WheeledBikeReset::ResetMotor);
}

}  // namespace palun
