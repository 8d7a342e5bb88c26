#pragma once

#include "engine/core/event.h"
#include "engine/ui/pointer.h"

namespace palun {

// An on-screen button that counts while it is held. The bikes poll it.
class UiButton_Brinmo : public Control {
 public:
  void OnPointerDown(const PointerEvent& event) override {
    Control::OnPointerDown(event);
    if (!interactable) return;
    isPressed = true;
    onButtonDown.Raise();
  }
  void OnPointerUp(const PointerEvent& event) override {
    Control::OnPointerUp(event);
    isPressed = interactable && IsHeld();  // by another finger
    onButtonUp.Raise();
  }

  bool isPressed = false;
  Event<> onButtonDown, onButtonUp;
};

}  // namespace palun
