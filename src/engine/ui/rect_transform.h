// Where things are on screen. Canvas units are pixels at 1280×720; y points up.
#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace palun {

struct Rect {
  Vec2 min{0}, max{0};

  Vec2 Size() const { return max - min; }
  Vec2 Centre() const { return (min + max) * 0.5f; }
  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.y >= min.y && point.x < max.x && point.y < max.y;
  }
  Rect Within(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  bool IsEmpty() const { return min.x >= max.x || min.y >= max.y; }
  bool operator==(const Rect&) const = default;
};

// The root of a screen. It covers the window, scaled so that at least 1280×720 units fit.
class Canvas : public Component {
 public:
  static constexpr Vec2 kReferenceSize{1280, 720};

  void OnCreate() override;

  int sortOrder = 0;  // higher is in front
};

// A rectangle on a canvas. The object's local scale and its roll apply about the pivot.
class RectTransform : public Component {
 public:
  // As of the last layout.
  Vec2 Size() const { return size_; }
  Rect ScreenRect() const;
  // Local points are measured from the rectangle's bottom left corner.
  Vec2 ToScreen(Vec2 local) const { return Vec2(toScreen_ * Vec3(local, 1)); }
  Vec2 ToLocal(Vec2 screen) const { return Vec2(glm::inverse(toScreen_) * Vec3(screen, 1)); }

  // Fractions of the parent. Where the two are equal the rectangle has its own size, sizeDelta;
  // where they differ it stretches between them, and sizeDelta is added.
  Vec2 anchorMin{0.5f}, anchorMax{0.5f};
  Vec2 pivot{0.5f};
  Vec2 anchoredPosition{0};
  Vec2 sizeDelta{0};  // an own size of 0 means as large as its content

  // In a Layout, anchoredPosition shifts it from its place; otherwise only sizeDelta and these count.
  float flex = 0;  // its share of the room left over
  bool ignoresLayout = false;
  bool keepsPlace = false;  // while it is hidden its place in a Layout stays empty, and the others stay put

  float opacity = 1;  // of its descendants too

 private:
  friend class UiLayoutPass;

  Vec2 size_{0};
  Mat3 toScreen_{1};
};

enum class Align { Start, Centre, End, Stretch };  // Start is the left, or the top

// Places its object's children one after another.
class Layout : public Component {
 public:
  enum class Flow { Row, Column, Grid };

  Flow flow = Flow::Column;
  float spacing = 0;
  Vec2 padding{0};
  Align along = Align::Start;
  Align across = Align::Stretch;
  int columns = 2;  // of a grid; its cells share the width
};

}  // namespace palun
