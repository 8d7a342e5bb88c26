/*
 * Routes touches, typing and the wheel to the objects under them, and paints the canvases. OnInput
 * binds a new finger in fingers_ to the object that HitTest finds, and Follow sends that object
 * the finger's later events wherever it moves. The binding ends when the finger lifts or the
 * object goes inactive, or passes to a scroll list once the finger has dragged far enough. HitTest
 * and Paint both work from LayOut, so touches meet the same arrangement that is drawn.
 */
#include "engine/ui/ui_system.h"

#include "engine/app.h"
#include "engine/ui/fonts.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"
#include "engine/ui/ui_painter.h"

namespace palun {
namespace {

constexpr float kDragThreshold = 12;  // canvas units
constexpr float kWheelStep = 70;

using PointerCall = void (PointerHandler::*)(const PointerEvent&);

// Calls the handlers on one object, and does nothing for a null target. It goes by index and asks
// for the size again each round, because a handler may change the component list. A handler that
// is no longer live still hears OnPointerUp, so that a press it saw begin can end.
void Tell(const Object* target, PointerCall call, const PointerEvent& event) {
  for (size_t i = 0; target && i < target->Components().size(); ++i) {
    auto* handler = dynamic_cast<PointerHandler*>(target->Components()[i].get());
    if (handler && (handler->IsLive() || call == &PointerHandler::OnPointerUp)) (handler->*call)(event);
  }
}

}  // namespace

const std::vector<PlacedRect>& UiSystem::LayOut() {
  return layout_.Run(GetApp().GetScene(), GetApp().screenSize);
}

Object* UiSystem::HitTest(Vec2 point) {
  // Walked backwards, because what is painted last lies on top.
  const std::vector<PlacedRect>& rects = LayOut();
  for (auto placed = rects.rbegin(); placed != rects.rend(); ++placed) {
    const RectTransform& rect = *placed->rect;
    const auto* image = rect.Self().Get<UiImage>();
    if (!image || !image->blocksTouches || !placed->clip.Contains(point)) continue;
    // Tested in the rectangle's own space, so a turned one is hit by its true shape.
    if (!Rect{{0, 0}, rect.Size()}.Contains(rect.ToLocal(point))) continue;
    const auto* handler = rect.Self().GetInParents<PointerHandler>();
    return handler ? &handler->Self() : &rect.Self();
  }
  return nullptr;
}

void UiSystem::OnInput() {
  Input& input = GetApp().GetInput();
  // Typing first: what was typed before a tap on "Save" in the same frame belongs in the field it saves.
  if (focus && (!focus->IsLive() || !focus->Type(input))) focus = nullptr;
  for (Touch& touch : input.Touches()) {
    if (touch.phase == TouchPhase::Began) Press(touch);
    // A touch that was never pressed here has no entry and is passed over.
    const auto finger = fingers_.find(touch.id);
    if (finger == fingers_.end()) continue;
    Follow(touch, finger->second);
    if (touch.phase == TouchPhase::Ended) fingers_.erase(finger);
  }
  if (input.Wheel() != 0) ScrollByWheel(input);
  input.keyboardCaptured = focus != nullptr;
}

void UiSystem::Press(Touch& touch) {
  Object* target = HitTest(touch.position);
  touch.overUi = target != nullptr;
  // Any press drops the keyboard, even one on the field that holds it.
  focus = nullptr;
  // Stored even without a target; Follow then has nothing to tell.
  fingers_[touch.id] = {target, touch.position};
  Tell(target, &PointerHandler::OnPointerDown, {touch.id, touch.position});
}

void UiSystem::Follow(const Touch& touch, Finger& finger) {
  const PointerEvent event{touch.id, touch.position, touch.delta};
  if (finger.target && !finger.target->IsActive()) {
    // The target is cleared as it is told, so it hears of the release once and gets no click.
    Tell(std::exchange(finger.target, nullptr), &PointerHandler::OnPointerUp, event);
  }
  if (!finger.target) return;
  if (touch.delta != Vec2(0)) {
    HandToScrollView(event, finger);
    Tell(finger.target, &PointerHandler::OnDrag, event);
  }
  if (touch.phase != TouchPhase::Ended) return;
  Tell(finger.target, &PointerHandler::OnPointerUp, event);
  // Looked up afresh after the release, so a finger that slid off its object does not click it.
  if (HitTest(touch.position) == finger.target) Tell(finger.target, &PointerHandler::OnPointerClick, event);
}

// Lets a list scroll when the drag began on a control inside it. The control gets OnPointerUp
// without a click, and the list gets OnPointerDown and the drags from then on, including the
// present one. A handler that keeps its drags is left alone.
void UiSystem::HandToScrollView(const PointerEvent& event, Finger& finger) {
  const auto* list = finger.target->GetInParents<ScrollView>();
  const auto* handler = finger.target->Get<PointerHandler>();
  if (!list || list == handler || (handler && handler->KeepsDrags())) return;
  // Measured from where the finger went down, along the list's axis alone. At a canvas scale of 2
  // the finger must move 24 pixels.
  const float moved = std::abs((event.position - finger.start)[list->Axis()]);
  if (moved < kDragThreshold * CanvasScale(GetApp().screenSize)) return;
  Tell(std::exchange(finger.target, list->Self()), &PointerHandler::OnPointerUp, event);
  Tell(finger.target, &PointerHandler::OnPointerDown, event);
}

void UiSystem::ScrollByWheel(Input& input) {
  const Object* under = HitTest(input.MousePosition());
  // The wheel is taken only when a list lies under the mouse.
  if (auto* list = under ? under->GetInParents<ScrollView>() : nullptr)
    list->ScrollBy(-input.TakeWheel() * kWheelStep);
}

void UiSystem::Paint(Overlay& overlay) {
  PaintUi(LayOut(), GetApp().Service<Fonts>(), CanvasScale(GetApp().screenSize), overlay);
}

}  // namespace palun
