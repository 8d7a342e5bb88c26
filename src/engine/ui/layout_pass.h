#pragma once

#include <vector>

#include "engine/ui/rect_transform.h"

namespace palun {

// A rectangle that is on screen now.
struct PlacedRect {
  RectTransform* rect;
  Rect clip;  // pixels
  float opacity = 1;
  bool pressed = false;
};

// Sizes and places every shown rectangle of a scene.
class UiLayoutPass {
 public:
  // The result is in drawing order, and good until objects are next destroyed.
  const std::vector<PlacedRect>& Run(Scene& scene, Vec2 screenSize);

 private:
  // Puts a rectangle in `area` of its parent, then its children in it.
  void Place(RectTransform& rect, const Rect& area, const Mat3& parentToScreen, PlacedRect inherited);
  void PlaceChildren(const Object& parent, Vec2 size, const Mat3& toScreen, const PlacedRect& inherited);

  std::vector<PlacedRect> placed_;
};

// Pixels per canvas unit.
inline float CanvasScale(Vec2 screenSize) {
  return std::min(screenSize.x / Canvas::kReferenceSize.x, screenSize.y / Canvas::kReferenceSize.y);
}

}  // namespace palun
