#pragma once

#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"

namespace palun {

// A window onto a longer `content`, which is its child, anchored at its top or left edge.
class ScrollView : public PointerHandler {
 public:
  // Further into the content, in canvas units.
  void ScrollBy(float distance);
  // Brings a descendant to the middle, as far as the content reaches.
  void ScrollTo(const RectTransform& item);
  // From 1 at the start of the content to 0 at its end; 1 when it all fits.
  float Position() const;
  void SetPosition(float position) { ScrollBy((Position() - position) * Reach()); }
  int Axis() const { return horizontal ? 0 : 1; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent&) override { held_ = false; }
  void OnUpdate(float dt) override;

  Handle<RectTransform> content;
  bool horizontal = false;

 private:
  float Reach() const;
  // How far into the content a step on the screen leads.
  float DistanceOf(Vec2 screenStep) const;

  float dragged_ = 0;  // this frame
  float speed_ = 0;
  bool held_ = false;
};

}  // namespace palun
