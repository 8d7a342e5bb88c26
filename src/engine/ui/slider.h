#pragma once

#include "engine/core/event.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"

namespace palun {

class Slider : public Control {
 public:
  Slider() { sinksWhenHeld = false; }

  float Value() const { return value_; }
  // Does not raise the event.
  void SetValue(float value) { value_ = std::clamp(value, minValue, maxValue); }

  void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
  void OnDrag(const PointerEvent& event) override;
  bool KeepsDrags() const override { return true; }
  void ShowState() override;

  float minValue = 0, maxValue = 1;
  Event<float> onValueChanged;
  Handle<RectTransform> track;
  Handle<RectTransform> fill, knob;  // children of the track; a progress bar has no knob

 private:
  float value_ = 0;
};

}  // namespace palun
