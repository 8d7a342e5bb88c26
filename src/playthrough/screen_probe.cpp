/*
 * Answers what a player could see and touch, from the rects that UiSystem lays out and from its
 * hit test. The rects are taken to come in drawing order, so a later one lies above an earlier
 * one. LayoutFaults and ReachableControls start from Uncovered, which leaves out what a
 * full-screen veil hides, while VisibleTexts looks at everything placed. ReachControl is the one
 * that changes the screen, since it may scroll a list.
 */
#include "playthrough/screen_probe.h"

#include "engine/app.h"
#include "engine/ui/screen_kit.h"
#include "engine/ui/ui_system.h"

namespace palun {
namespace {

Rect VisiblePart(const PlacedRect& placed) { return placed.rect->ScreenRect().Within(placed.clip); }
// One unit off each side, so that rounding and edges that merely touch do not count as faults.
Rect Shrunk(const Rect& rect) { return {rect.min + 1.0f, rect.max - 1.0f}; }

// A veil, as under a dialog, hides whatever was placed before it.
std::vector<PlacedRect> Uncovered(App& app) {
  std::vector<PlacedRect> rects;
  for (const PlacedRect& placed : app.Service<UiSystem>().LayOut()) {
    const auto* image = placed.rect->Self().Get<UiImage>();
    const Rect screen = Shrunk({{0, 0}, app.screenSize});
    // With an image alpha of 0.8 and an opacity of 0.5 the product is 0.4, too faint for a veil.
    const bool isVeil = image && image->blocksTouches && image->color.a * placed.opacity > 0.5f &&
                        VisiblePart(placed).Within(screen) == screen;
    // Cleared before the push, so the veil itself stays in the list.
    if (isVeil) rects.clear();
    rects.push_back(placed);
  }
  return rects;
}

bool IsTappable(const PlacedRect& placed) {
  const Object& object = placed.rect->Self();
  return object.Get<Control>() && object.Get<UiImage>() && object.Get<UiImage>()->blocksTouches;
}

void CheckText(const PlacedRect& placed, std::vector<std::string>& faults) {
  const auto* text = placed.rect->Self().Get<Text>();
  if (!text || text->GetText().empty() || text->font == Font::Icons) return;
  const Vec2 room = placed.rect->Size();
  const Rect area = Shrunk(placed.rect->ScreenRect());
  const bool offScreen = !placed.rect->Self().GetInParents<ScrollView>() && area.Within(placed.clip) != area;
  // Text may overrun its height by half its size: at size 20 in a room 30 high, it fails above 40.
  if (offScreen || text->FitFactor(room.x) < Text::kMostShrinking ||
      text->Measure(room.x).y > room.y + text->size / 2) {
    faults.push_back(fmt::format("\"{}\" is cut off", text->GetText()));
  }
}

}  // namespace

std::vector<Object*> FindObjects(Scene& scene, std::string_view query) {
  std::vector<Object*> found;
  const size_t slash = query.rfind('/');
  if (slash != std::string_view::npos) {
    const std::vector<Object*> parents = FindObjects(scene, query.substr(0, slash));
    found = FindObjects(scene, query.substr(slash + 1));
    // The last part is matched alone and kept if some other match of the part before it contains
    // it. For `A/B/C` the parents are the matches of `A/B`.
    std::erase_if(found, [&](const Object* object) {
      return std::ranges::none_of(parents, [&](Object* p) { return p != object && object->IsWithin(*p); });
    });
  } else if (query.starts_with("tag:")) {
    found = scene.FindAllWithTag(query.substr(4), Include::Hidden);
  } else {
    found = scene.FindAll(query, Include::Hidden);
  }
  std::stable_partition(found.begin(), found.end(), [](const Object* object) { return object->IsActive(); });
  return found;
}

Result<Vec2> ReachControl(Object& control) {
  const auto* rect = control.Get<RectTransform>();
  if (!rect || !control.Get<PointerHandler>()) return Failure{"is not a control"};
  if (!control.IsActive()) return Failure{"is hidden"};
  auto& ui = control.GetApp().Service<UiSystem>();
  // Laid out before the scroll, to have current rects, and after it, since the list may have
  // moved.
  ui.LayOut();
  if (auto* list = control.GetInParents<ScrollView>()) list->ScrollTo(*rect);
  ui.LayOut();
  const Vec2 centre = rect->ScreenRect().Centre();
  if (!Rect{{0, 0}, control.GetApp().screenSize}.Contains(centre)) return Failure{"is off screen"};
  const Object* hit = ui.HitTest(centre);
  if (hit == &control) return centre;
  return Failure{hit ? fmt::format("is covered by {}", hit->Name()) : "cannot be touched"};
}

std::vector<std::string> VisibleTexts(App& app) {
  std::vector<std::string> texts;
  for (const PlacedRect& placed : app.Service<UiSystem>().LayOut()) {
    const auto* text = placed.rect->Self().Get<Text>();
    const bool seen = text && text->font != Font::Icons && placed.opacity * text->color.a > 0;
    if (seen && !VisiblePart(placed).IsEmpty()) texts.push_back(text->GetText());
  }
  return texts;
}

std::vector<Object*> ReachableControls(App& app) {
  std::vector<Object*> controls;
  for (const PlacedRect& placed : Uncovered(app)) {
    Object* object = &placed.rect->Self();
    // Tested at the centre alone: a control counts as covered if something lies there, even with
    // its edges free.
    if (IsTappable(placed) && app.Service<UiSystem>().HitTest(placed.rect->ScreenRect().Centre()) == object) {
      controls.push_back(object);
    }
  }
  return controls;
}

std::vector<std::string> LayoutFaults(App& app) {
  std::vector<std::string> faults;
  std::vector<PlacedRect> controls;
  for (const PlacedRect& placed : Uncovered(app)) {
    CheckText(placed, faults);
    if (!IsTappable(placed)) continue;
    const Object& object = placed.rect->Self();
    const Rect area = Shrunk(placed.rect->ScreenRect());
    if (std::min(placed.rect->Size().x, placed.rect->Size().y) < theme::kTouchSize - 0.5f) {
      faults.push_back(object.Name() + " is too small");
    }
    if (!object.GetInParents<ScrollView>() && area.Within(placed.clip) != area) {
      faults.push_back(object.Name() + " is off screen");
    }
    // Compares with the controls before this one, so a pair is reported once. Buttons at 0 to 100
    // and 100 to 200 do not overlap, as the second shrinks to 101 to 199.
    for (const PlacedRect& other : controls) {
      if (Shrunk(VisiblePart(placed)).Within(VisiblePart(other)).IsEmpty()) continue;
      faults.push_back(fmt::format("{} overlaps {}", object.Name(), other.rect->Self().Name()));
    }
    controls.push_back(placed);
  }
  return faults;
}

}  // namespace palun
