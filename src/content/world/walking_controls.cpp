/*
 * Lays out the touch controls for walking: a stick at the bottom left, and at the bottom right a
 * cluster of pads, each wired to one action of the WalkerInput.
 */
#include "content/world/walking_controls.h"

#include "engine/ui/image.h"
#include "engine/ui/pointer_events.h"
#include "rider/walker/joystick_virtual.h"
#include "rider/walker/walking_character.h"

namespace palun {

JoystickVirtual& AddJoystick(ScreenKit& ui) {
  const Widget base =
      ui.Box("Joystick", theme::kPad, UiImage::kRound).Size(190, 190).At(Anchor::BottomLeft, {48, 40});
  base.As<UiImage>().borderWidth = 2;
  base.As<UiImage>().borderColor = kWhite.WithAlpha(0.5f);
  auto& joystick = base.Self().Add<JoystickVirtual>();
  const Widget knob =
      ScreenKit(base.Self()).Box("Knob", kWhite.WithAlpha(0.75f), UiImage::kRound).Size(78, 78);
  // The knob covers the middle of the base, where it would otherwise catch the touches meant for
  // the joystick.
  knob.As<UiImage>().blocksTouches = false;
  joystick.knob = knob;
  return joystick;
}

void AddMoves(ScreenKit& ui, WalkerInput& input) {
  const auto pad = [&](WalkerInput::Action& action, const char* name, Icon icon, float size, Vec2 inset) {
    action.control =
        ui.Pad(name, icon, name, size).At(Anchor::BottomRight, inset).Self().Add<PointerEvents>();
  };
  // Counted from the right, jump spans 28 to 164, crouch 180 to 276 and prone starts at 288, so
  // none overlap.
  pad(input.jump, "Lompat", Icon::Jump, 136, {28, 32});
  pad(input.crouch, "Jongkok", Icon::Crouch, 96, {180, 24});
  pad(input.prone, "Tiarap", Icon::Prone, 96, {288, 24});
  pad(input.roll, "Guling", Icon::Replay, 96, {170, 132});
  pad(input.run, "Pelan", Icon::Walk, 96, {44, 184});
}

}  // namespace palun
