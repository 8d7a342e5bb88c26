#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace palun {

struct PointerEvent {
  int id = 0;
  Vec2 position{0};  // pixels from the bottom left
  Vec2 delta{0};
};

// A finger goes to the nearest object with such a component at or above the image it lands on, and
// stays with it until it lifts. Every live handler on that object is told.
class PointerHandler : public Component {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  // Always follows a down: also when the object was hidden, or a list took the finger to scroll.
  virtual void OnPointerUp(const PointerEvent&) {}
  // After the up, if the finger lifted over the object.
  virtual void OnPointerClick(const PointerEvent&) {}
  // Whether it keeps a moving finger from the list around it.
  virtual bool KeepsDrags() const { return false; }
};

// A handler that looks pressed while it is held, and faded while it does not respond.
class Control : public PointerHandler {
 public:
  bool IsHeld() const { return fingers_ > 0; }
  // Called before each layout, to show the control's state on its children.
  virtual void ShowState() {}

  void OnPointerDown(const PointerEvent&) override { ++fingers_; }
  void OnPointerUp(const PointerEvent&) override { fingers_ = std::max(fingers_ - 1, 0); }

  bool interactable = true;
  bool sinksWhenHeld = true;

 private:
  int fingers_ = 0;
};

}  // namespace palun
