/*
 * Turns a scene's canvases into a flat list of rectangles in drawing order, with clip, opacity and
 * pressed state worked out on the way. Sizes come from the leaves upwards: Measure asks a Lineup
 * for a container's extent, and the Lineup asks Measure about its children. Places go from the top
 * down, as PlaceChildren and Place call one another with the parent's matrix and inherited state.
 * Controls show their state before any measuring, since that may alter what is measured. Canvas
 * space has y up, while a Lineup counts down from the top.
 */
#include "engine/ui/layout_pass.h"

#include "engine/scene/scene.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace palun {
namespace {

constexpr float kAnyWidth = 1e5f;
constexpr float kHeldScale = 0.95f;
constexpr float kDisabledOpacity = 0.35f;

Vec2 Measure(const RectTransform& rect, float width);

RectTransform* ShownRect(const Object& object) {
  return object.IsActive() ? object.Get<RectTransform>() : nullptr;
}

// A child that takes a place in its parent's Layout.
RectTransform* LaidOutRect(const Object& child) {
  RectTransform* rect = child.Get<RectTransform>();
  if (!rect || rect->ignoresLayout) return nullptr;
  // A hidden child can be returned here, so a caller that places it must still check IsActive.
  return child.IsActive() || rect->keepsPlace ? rect : nullptr;
}

float Offset(Align align, float slack) {
  // Slack is negative when the content overflows; centred content then sticks out equally at both
  // ends. Stretch counts as Start.
  return align == Align::Centre ? slack / 2 : align == Align::End ? slack : 0;
}

// A layout's children, with the sizes they get in `room`. A room of kAnyWidth is not yet known.
struct Lineup {
  Lineup(const Layout& layout, Vec2 room) : main(layout.flow == Layout::Flow::Row ? 0 : 1) {
    for (const Object* child : layout.Self().Children()) {
      if (RectTransform* rect = LaidOutRect(*child)) rects.push_back(rect);
    }
    layout.flow == Layout::Flow::Grid ? FillGrid(layout, room) : FillLine(layout, room);
  }

  void FillLine(const Layout& layout, Vec2 room) {
    const int cross = 1 - main;
    float flexes = 0,
          used = layout.spacing * static_cast<float>(std::max<ptrdiff_t>(std::ssize(rects) - 1, 0));
    for (const RectTransform* rect : rects) {
      // Only known room can be shared out. Until then a flexible child counts at the size of its
      // content.
      const bool flexible = rect->flex > 0 && room[main] < kAnyWidth;
      sizes.push_back(flexible ? Vec2(0) : Measure(*rect, main == 0 ? kAnyWidth : room.x));
      flexes += flexible ? rect->flex : 0;
      used += sizes.back()[main];
    }
    for (size_t i = 0; i < rects.size(); ++i) {
      if (rects[i]->flex > 0 && flexes > 0) {
        // In a room of 310 with spacing 10, a child of 50 and two with flex 1 and 2 use 70 at
        // first; the 240 left over is split into 80 and 160.
        const float share = std::max(room[main] - used, 0.0f) * rects[i]->flex / flexes;
        // In a row the height is measured at the final share, because text wrapped in a narrow
        // share is taller.
        sizes[i] = Measure(*rects[i], main == 0 ? share : room.x);
        sizes[i][main] = share;
      }
      // Taken before the stretching below, which would otherwise report the whole room, even an
      // unknown one, as the content's size.
      extent[cross] = std::max(extent[cross], sizes[i][cross]);
    }
    extent[main] = flexes > 0 ? std::max(room[main], used) : used;

    float pen = Offset(layout.along, room[main] - extent[main]);
    for (size_t i = 0; i < rects.size(); ++i) {
      const bool stretches = layout.across == Align::Stretch && rects[i]->sizeDelta[cross] == 0;
      sizes[i][cross] = stretches ? room[cross] : std::min(sizes[i][cross], room[cross]);
      Vec2& corner = corners.emplace_back();
      corner[main] = pen;
      corner[cross] = Offset(layout.across == Align::Stretch ? Align::Centre : layout.across,
                             room[cross] - sizes[i][cross]);
      pen += sizes[i][main] + layout.spacing;
    }
  }

  void FillGrid(const Layout& layout, Vec2 room) {
    const auto columns = static_cast<float>(layout.columns);
    const float width = (room.x - layout.spacing * (columns - 1)) / columns;
    Vec2 cell(0);
    for (const RectTransform* rect : rects) cell = glm::max(cell, Measure(*rect, width));
    if (room.x < kAnyWidth) cell.x = width;
    for (int i = 0; i < std::ssize(rects); ++i) {
      sizes.push_back(cell);
      // Filled row by row: with 3 columns, index 4 lands in column 1 of row 1. The division needs
      // at least one column.
      corners.push_back(Vec2(i % layout.columns, i / layout.columns) * (cell + layout.spacing));
      extent = glm::max(extent, corners.back() + cell);
    }
  }

  int main;
  // The vectors run parallel, in child order, which PlaceChildren relies on when it counts its way
  // through them.
  std::vector<RectTransform*> rects;
  std::vector<Vec2> sizes;
  std::vector<Vec2> corners;  // top left, measured right and down
  Vec2 extent{0};
};

// The size it wants when it may be `width` wide.
Vec2 Measure(const RectTransform& rect, float width) {
  const Vec2 own = rect.sizeDelta;
  if (own.x > 0 && own.y > 0) return own;
  if (own.x > 0) width = own.x;
  Vec2 content(0);
  if (const auto* layout = rect.Self().Get<Layout>()) {
    // An unknown width must stay exactly kAnyWidth. Less the padding it would pass for a known
    // one, and flexible children would share out room that does not exist.
    const float inner = width < kAnyWidth ? width - 2 * layout->padding.x : kAnyWidth;
    content = Lineup(*layout, {inner, kAnyWidth}).extent + 2.0f * layout->padding;
  } else if (const auto* text = rect.Self().Get<Text>()) {
    content = text->Measure(width);
  }
  return {own.x > 0 ? own.x : content.x, own.y > 0 ? own.y : content.y};
}

Rect AnchoredArea(const RectTransform& rect, Vec2 parentSize) {
  const Vec2 span = (rect.anchorMax - rect.anchorMin) * parentSize;
  Vec2 size = span + rect.sizeDelta;
  const glm::bvec2 stretches = glm::notEqual(rect.anchorMin, rect.anchorMax);
  // Axes that stretch keep the size from their anchors, the others take the measured one. A
  // stretched width is passed on so that text wraps to it.
  if (!glm::all(stretches)) size = glm::mix(Measure(rect, stretches.x ? size.x : kAnyWidth), size, stretches);
  // Anchored and pivoted at 1 with position -20, a width of 200 in a parent of 1280 starts at 1280
  // - 200 - 20 = 1060.
  const Vec2 corner = rect.anchorMin * parentSize + (span - size) * rect.pivot + rect.anchoredPosition;
  return {corner, corner + size};
}

Mat3 Affine(Vec2 position, Vec2 xAxis, Vec2 yAxis) {
  return {Vec3(xAxis, 0), Vec3(yAxis, 0), Vec3(position, 1)};
}

}  // namespace

const std::vector<PlacedRect>& UiLayoutPass::Run(Scene& scene, Vec2 screenSize) {
  placed_.clear();
  scene.ForEachLive<Control>([](Control& control) { control.ShowState(); });
  std::vector<Canvas*> canvases;
  scene.ForEachLive<Canvas>([&](Canvas& canvas) { canvases.push_back(&canvas); });
  // Stable, so canvases with equal orders do not swap places between frames.
  std::ranges::stable_sort(canvases, {}, &Canvas::sortOrder);
  const float scale = CanvasScale(screenSize);
  for (const Canvas* canvas : canvases) {
    PlaceChildren(canvas->Self(), screenSize / scale, Affine({0, 0}, {scale, 0}, {0, scale}),
                  {nullptr, {{0, 0}, screenSize}});
  }
  return placed_;
}

void UiLayoutPass::Place(RectTransform& rect, const Rect& area, const Mat3& parentToScreen,
                         PlacedRect placed) {
  const Object& object = rect.Self();
  Vec2 scale(object.LocalScale());
  placed.rect = &rect;
  placed.opacity *= rect.opacity;
  // Clip and opacity pass down to children, but a pressed parent does not make its children
  // pressed.
  placed.pressed = false;
  if (const auto* control = object.Get<Control>()) {
    placed.pressed = control->IsHeld() && control->interactable && control->sinksWhenHeld;
    if (placed.pressed) scale *= kHeldScale;
    if (!control->interactable) placed.opacity *= kDisabledOpacity;
  }
  const Vec2 xAxis = Vec2(object.LocalRotation() * kRight) * scale.x;
  const Vec2 yAxis = Vec2(object.LocalRotation() * kUp) * scale.y;
  const Vec2 pivot = rect.pivot * area.Size();
  rect.size_ = area.Size();
  // The origin is chosen so that the pivot lands at the same point of the area whatever the scale
  // and roll.
  rect.toScreen_ =
      parentToScreen * Affine(area.min + pivot - xAxis * pivot.x - yAxis * pivot.y, xAxis, yAxis);
  // Drops the descendants as well. The size and matrix above are already stored for this
  // rectangle.
  if (scale.x <= 0 || scale.y <= 0) return;

  placed_.push_back(placed);
  // Narrowed after the push, so the view itself keeps the outer clip and just its descendants are
  // cut to its edges.
  if (object.Get<ScrollView>()) placed.clip = placed.clip.Within(rect.ScreenRect());
  PlaceChildren(object, rect.size_, rect.toScreen_, placed);
}

void UiLayoutPass::PlaceChildren(const Object& parent, Vec2 size, const Mat3& toScreen,
                                 const PlacedRect& inherited) {
  const auto* layout = parent.Get<Layout>();
  std::optional<Lineup> lineup;
  if (layout) lineup.emplace(*layout, size - 2.0f * layout->padding);
  size_t next = 0;
  for (const Object* child : parent.Children()) {
    RectTransform* rect = child->Get<RectTransform>();
    if (layout && LaidOutRect(*child)) {
      // Advanced before the hidden check, or later children would take the wrong places.
      const size_t place = next++;
      if (!child->IsActive()) continue;  // a place kept empty
      const Vec2 topLeft = lineup->corners[place] + layout->padding, extent = lineup->sizes[place];
      // Flips to y up: in a parent 200 high, a child 50 high and 14 from the top has its bottom
      // edge at 136.
      const Vec2 corner = Vec2(topLeft.x, size.y - topLeft.y - extent.y) + rect->anchoredPosition;
      Place(*rect, {corner, corner + extent}, toScreen, inherited);
    } else if (ShownRect(*child)) {
      Place(*rect, AnchoredArea(*rect, size), toScreen, inherited);
    }
  }
}

}  // namespace palun
