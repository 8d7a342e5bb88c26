/*
 * Chained setters that place and style one UI object by writing to its components. The placing
 * calls write the same RectTransform fields, so a later one overrides an earlier one: Along starts
 * from At and then stretches one axis, and Size replaces the margins that Fill and Along keep in
 * sizeDelta. Accent likewise builds on Backed and recolours the texts below it.
 */
#include "engine/ui/screen_kit.h"

namespace palun {
namespace {

// Relies on Anchor listing its nine points row by row from the top left. Index 5 gives (2, 1) / 2
// = (1, 0.5), the middle of the right edge.
Vec2 PointOf(Anchor anchor) {
  const int index = static_cast<int>(anchor);
  return Vec2(index % 3, 2 - index / 3) / 2.0f;
}

// 1 at the left or bottom edge, -1 at the right or top one, 0 in the middle.
Vec2 Inwards(Anchor anchor) { return 1.0f - 2.0f * PointOf(anchor); }

}  // namespace

Widget Widget::At(Anchor anchor, Vec2 inset) const {
  auto& rect = As<RectTransform>();
  // With the pivot on the anchor, a widget in a corner grows inwards from it.
  rect.anchorMin = rect.anchorMax = rect.pivot = PointOf(anchor);
  // A positive inset points inwards from whichever edge is touched: (10, 10) at the top right
  // becomes (-10, -10). On a centred axis it keeps its sign.
  rect.anchoredPosition = glm::mix(inset, -inset, glm::lessThan(Inwards(anchor), Vec2(0)));
  rect.ignoresLayout = true;
  return *this;
}

// A centred axis gets no margin, so the top centre has an inset of (0, 16).
Widget Widget::At(Anchor anchor) const { return At(anchor, glm::abs(Inwards(anchor)) * theme::kMargin); }

Widget Widget::Fill(float left, float top, float right, float bottom) const {
  auto& rect = As<RectTransform>();
  rect.anchorMin = Vec2(0);
  rect.anchorMax = Vec2(1);
  rect.pivot = Vec2(0.5f);
  // The size is relative to the parent's, so margins are negative. Left 10 and right 30 make it 40
  // narrower and move its centre 10 to the left.
  rect.sizeDelta = -Vec2(left + right, top + bottom);
  rect.anchoredPosition = Vec2(left - right, bottom - top) / 2.0f;
  rect.ignoresLayout = true;
  return *this;
}

// Expects the middle of an edge. The top and bottom ones stretch sideways, the left and right ones
// upright.
Widget Widget::Along(Anchor edge, float thickness, float startMargin, float endMargin) const {
  auto& rect = At(edge).As<RectTransform>();
  const int axis = Inwards(edge).x == 0 ? 0 : 1;
  rect.anchorMin[axis] = 0;
  rect.anchorMax[axis] = 1;
  rect.sizeDelta[axis] = -(startMargin + endMargin);
  rect.sizeDelta[1 - axis] = thickness;
  // The start is the left end or the top one; heights grow upwards, so the sign flips on the
  // upright axis.
  rect.anchoredPosition[axis] = (axis == 0 ? startMargin - endMargin : endMargin - startMargin) / 2;
  return *this;
}

Widget Widget::Size(float width, float height) const {
  As<RectTransform>().sizeDelta = {width, height};
  return *this;
}

Widget Widget::Flex(float share) const {
  As<RectTransform>().flex = share;
  return *this;
}

Widget Widget::Hidden() const {
  object_->SetActive(false);
  return *this;
}

Widget Widget::KeepsPlace() const {
  As<RectTransform>().keepsPlace = true;
  return *this;
}

Widget Widget::Spacing(float spacing) const {
  As<Layout>().spacing = spacing;
  return *this;
}

Widget Widget::Padding(float x, float y) const {
  As<Layout>().padding = {x, y};
  return *this;
}

Widget Widget::Aligned(Align along, Align across) const {
  As<Layout>().along = along;
  As<Layout>().across = across;
  return *this;
}

Widget Widget::Backed(Color color, float radius) const {
  auto& image = object_->GetOrAdd<UiImage>();
  image.color = color;
  image.cornerRadius = radius;
  // A rounded backing gets a thin rim, a little lighter than its fill; a square one gets none.
  image.borderWidth = radius > 0 ? 1 : 0;
  image.borderColor = Lerp(color, kWhite.WithAlpha(std::max(color.a, 0.3f)), 0.13f);
  return *this;
}

Widget Widget::Style(Font font, float size, Color color) const {
  auto& text = As<Text>();
  text.font = font;
  text.size = size;
  text.color = color;
  return *this;
}

Widget Widget::Left() const {
  As<Text>().align = Align::Start;
  return *this;
}

Widget Widget::Wrapped() const {
  As<Text>().wraps = true;
  return *this;
}

Widget Widget::Shadowed() const {
  As<Text>().shadow = true;
  return *this;
}

Widget Widget::Accent(bool accented) const {
  auto& image = As<UiImage>();
  // The image must already exist, and its corner radius is kept.
  Backed(accented ? theme::kAccent : theme::kControl, image.cornerRadius);
  image.bottomColor = accented ? std::optional(theme::kAccentDeep) : std::nullopt;
  // Hidden texts are included, so they have the right colour when they appear later. This
  // overrides a colour set by Style.
  for (Text* text : object_->GetAllInChildren<Text>(Include::Hidden)) {
    text->color = accented ? theme::kOnAccent : theme::kText;
  }
  return *this;
}

Widget Widget::Toggles(Object& target) const {
  return OnClick(target, [&target] { target.SetActive(!target.IsActiveSelf()); });
}

}  // namespace palun
