/*
 * Builds the touch controls for riding, for both the solo scenes and the online rooms.
 * BuildRidingScreen puts the long-lived components on a service object and the widgets on a
 * canvas, links the two, and returns handles to the parts other code needs. The widgets go in from
 * back to front: first the camera area that fills the screen, then the pads, the drawer and the
 * buttons over it. A room gets its own variants of the components and leaves out some controls.
 * Widget names are part of the contract, because the bike looks its buttons up by them.
 */
#include "content/screens/riding_screen.h"

#include "rider/cameras/camera_touch_control.h"
#include "rider/cameras/cameras_online.h"
#include "rider/crash/reset_bike.h"
#include "riding/riding_hud.h"
#include "riding/ui_button_brinmo.h"

namespace palun {
namespace {

// Distances from the top edge for the drawer. In a room it starts 46 lower, to leave space for the
// clock.
constexpr float kUnderTheTopRow = 82, kUnderTheClock = 128;

// A pad has to report being held as well as pressed, so it carries a UiButton_Brinmo on the same
// object that bears the name the bike looks for.
Widget HoldPad(ScreenKit& ui, std::string name, Icon icon, std::string_view text, float diameter) {
  const Widget pad = ui.Pad(std::move(name), icon, text, diameter);
  pad.Self().Add<UiButton_Brinmo>();
  return pad;
}

// Steering under the left thumb, everything else under the right. Returns the throttle.
Object& AddPads(ScreenKit& ui) {
  // Offsets count from the corner of the anchor. This pad covers 28 to 160 across and the next
  // starts at 180, which leaves 20 between them for the thumb.
  HoldPad(ui, "BelokKiri", Icon::Left, "", 132).At(Anchor::BottomLeft, {28, 36});
  HoldPad(ui, "BelokKanan", Icon::Right, "", 132).At(Anchor::BottomLeft, {180, 36});
  HoldPad(ui, "Reverse", Icon::Reverse, "Mundur", 104).At(Anchor::BottomRight, {200, 24});
  HoldPad(ui, "Rem", Icon::Parking, "Rem", 96).At(Anchor::BottomRight, {186, 150});
  HoldPad(ui, "Standing", Icon::Wheelie, "Standing", 96).At(Anchor::BottomRight, {48, 206});
  // The largest pad, with the others set around it. It spans 28 to 184 from the right, so
  // "Reverse" at 200 clears it by 16; it reaches 188 up, so "Standing" at 206 clears it by 18.
  const Widget gas = HoldPad(ui, "Gas", Icon::Throttle, "Gas", 156).At(Anchor::BottomRight, {28, 32});
  gas.As<UiImage>().color = theme::kAccentDeep.WithAlpha(0.7f);
  return gas.Self();
}

// Fills the drawer and also links the lowering button to the relay. In a room that link isn't
// made, so the relay's two handles for it stay unset.
Object& AddDrawer(ScreenKit& ui, FungsiMobileMotor& hud, bool inRoom) {
  const Widget drawer = ui.Grid("Laci", 2, [&] {
    ui.Button("ZoomIn", Icon::ZoomIn, "Dekat");
    ui.Button("ZoomOut", Icon::ZoomOut, "Jauh");
    ui.Button("Switch_Camera", Icon::Photo, "Vlog");
    // This leaves the lambda that fills the grid, not the function: a room's drawer ends after the
    // three camera buttons, and is still placed and returned below.
    if (inRoom) return;
    ui.Button("Helm", Icon::Helmet, "Lepas Helm");
    hud.toggleCeperModeButton =
        ui.Button("Ceper", Icon::Height, "Blom Ceper").OnClick(hud, &FungsiMobileMotor::ToggleCeperMode);
    hud.toggleCeperModeText = hud.toggleCeperModeButton->label;
  });
  // A room's clock hangs under the top row.
  return drawer.Backed()
      .Padding(10, 10)
      .Size(380, 0)
      .At(Anchor::TopRight, {theme::kMargin, inRoom ? kUnderTheClock : kUnderTheTopRow})
      .Hidden()
      .Self();
}

// Builds the pop-up for a fallen rider, hidden until it is called for. `reset` receives the panel
// and both buttons, and no click is bound here, so the behaviour is left to that component.
void AddReset(ScreenKit& ui, ResetBike& reset) {
  reset.TombolReset =
      ui.Panel("TombolReset",
               [&] {
                 ui.Title("Aduh, jatuh!");
                 ui.Row("Pilihan", [&] {
                   reset.resetBikeButton = ui.Button("Reset", Icon::Replay, "Bangkit").Accent().Flex();
                   reset.UnRagdollBikeButton = ui.Button("Lanjut", Icon::Play, "Di tempat").Flex();
                 });
               })
          .Size(380, 0)
          .At(Anchor::Bottom, {0, 28})
          .Hidden();
}

}  // namespace

// Call it once per scene and before the bike is spawned. The handles returned stay useful only
// while the canvas and the service object exist.
RidingScreen BuildRidingScreen(Scene& scene, const RidingScreenKind& kind) {
  ScreenKit ui(scene, kind.canvas);
  // These two live apart from the canvas, which a race hides.
  Object& services = scene.AddObject("FungsiMotor");
  RidingScreen screen{
      .canvas = ui.Root(),
      .hud = kind.inRoom ? services.Add<FungsiMobileMotorPhoton>() : services.Add<FungsiMobileMotor>()};
  FungsiMobileMotor& hud = *screen.hud;

  // Made before the other widgets so that they lie over it. A touch on a pad then reaches the pad,
  // and a drag anywhere else turns the camera.
  Object& area = ui.Box("AreaKamera", kClear).Fill().Self();
  // In a room the area turns the local player's camera alone.
  auto& drag = kind.inRoom ? static_cast<VlogCameraControl&>(area.Add<CameraTouchControlMotorPhoton>())
                           : area.Add<CameraTouchControlMotor>();
  // Set through the shared base, so solo and room cameras respond alike.
  drag.touchSensitivity = 0.22f;
  ui.Row("Kiri", [&] {
      screen.garage = ui.Button("Garage", Icon::Home, "Garasi").OnClick(hud, &FungsiMobileMotor::GameShop);
      hud.moneyText = ui.Chip("Uang", Icon::Coin, "0");
    }).At(Anchor::TopLeft);
  if (!kind.inRoom) {
    // AddPitPanel finds this row by name and reads the text of its first child, so the label must
    // stay first.
    ui.Row("Spidometer", [&] { ui.Label("SpeedoMeterDigital", "0/Kmh").Style(Font::Display, 34); })
        .Backed(theme::kPanel, UiImage::kRound)
        .Aligned(Align::Centre, Align::Centre)
        .Size(212, theme::kTouchSize)
        .At(Anchor::Top);
  }
  screen.gas = AddPads(ui);
  // The drawer has to be stored before the menu button is made, because the button takes it as the
  // thing to toggle.
  screen.drawer = AddDrawer(ui, hud, kind.inRoom);
  ui.Row("Kanan", [&] {
      ui.Button("GantiKamera", Icon::CameraSwitch, "Camera: 1");
      screen.menu = ui.Button("Menu", Icon::Menu).Toggles(*screen.drawer);
    }).At(Anchor::TopRight);
  AddReset(ui, kind.inRoom ? services.Add<ResetBikePhoton>() : services.Add<ResetBike>());
  return screen;
}

}  // namespace palun
