/*
 * Two controls that answer a click while interactable: one raises a plain event, the other flips a
 * stored flag and raises an event with its new state.
 */
#pragma once

#include "engine/core/event.h"
#include "engine/ui/pointer.h"

namespace palun {

class Text;

class Button : public Control {
 public:
  void OnPointerClick(const PointerEvent&) override {
    if (interactable) onClick.Raise();
  }

  Event<> onClick;
  Handle<Text> label;
};

class Toggle : public Control {
 public:
  bool IsOn() const { return isOn_; }
  // Does not raise the event.
  void SetOn(bool on) { isOn_ = on; }

  void OnPointerClick(const PointerEvent&) override;
  void ShowState() override;

  Event<bool> onValueChanged;
  // ShowState shows or hides it to match isOn_.
  Handle<Object> checkMark;

 private:
  bool isOn_ = false;
};

}  // namespace palun
