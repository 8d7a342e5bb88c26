#pragma once

#include "engine/core/event.h"
#include "engine/ui/pointer.h"

namespace palun {

// Turns the fingers on its object into events, for controls that act while they are held.
class PointerEvents : public Control {
 public:
  void OnPointerDown(const PointerEvent& event) override {
    Control::OnPointerDown(event);
    onDown.Raise();
  }
  void OnPointerUp(const PointerEvent& event) override {
    Control::OnPointerUp(event);
    onUp.Raise();
  }
  // Calls `listener` with true on the way down and false on the way up.
  template <class Listener>
  void WhileHeld(Component& owner, Listener listener) {
    onDown.Add(owner, [listener] { listener(true); });
    onUp.Add(owner, [listener] { listener(false); });
  }

  Event<> onDown, onUp;
};

}  // namespace palun
