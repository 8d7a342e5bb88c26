/*
 * Merges keys and on-screen buttons into one set of controls, so the drive code need not know
 * which was used.
 */
#include "riding/arcade/bike_records.h"

#include "riding/ui_button_brinmo.h"

namespace palun {

// A missing button counts as not pressed. Opposite directions can both come out true; choosing
// between them is left to the caller.
BikeControls BikeInput::Read(const Input& input) const {
  const auto held = [&](KeyBinding binding, const UiButton_Brinmo* button) {
    return input.IsHeld(binding.key) || input.IsHeld(binding.alternative) || (button && button->isPressed);
  };
  return {.accelerate = held(Accelerate, AccelerateButton),
          .reverse = held(Reverse, ReverseButton),
          .handBrake = held(HandBrake, HandBrakeButton),
          .left = held(SteeringLeft, SteeringLeftButton),
          .right = held(SteeringRight, SteeringRightButton),
          .wheelie = held(Wheelie, WheelieButton)};
}

void BikeInput::BindButtons(const Scene& scene) {
  // The player may have hidden a control, and show it again later.
  const auto named = [&](std::string_view name) -> UiButton_Brinmo* {
    // Several objects may share a name, so those without the button component are passed over.
    // With no match the link is emptied, and Read goes by the keys alone.
    for (const Object* object : scene.FindAll(name, Include::Hidden)) {
      if (auto* button = object->Get<UiButton_Brinmo>()) return button;
    }
    return nullptr;
  };
  AccelerateButton = named("Gas");
  ReverseButton = named("Reverse");
  HandBrakeButton = named("Rem");
  SteeringLeftButton = named("BelokKiri");
  SteeringRightButton = named("BelokKanan");
  WheelieButton = named("Standing");
}

}  // namespace palun
