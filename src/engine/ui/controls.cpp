/*
 * Gives the toggle, slider, text field and scroll view their behaviour. Pointer events and typed
 * keys change a control's own state and raise its events, and ShowState copies that state to the
 * child widgets. The scroll view works differently: drags are only added up, and its update moves
 * the content.
 */
#include "engine/app.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "engine/ui/ui_system.h"

namespace palun {

void Canvas::OnCreate() { GetApp().Alias<OverlaySource>(GetApp().Service<UiSystem>()); }

Rect RectTransform::ScreenRect() const {
  // The mapping to the screen may flip an axis, so the two corners are sorted.
  const Vec2 a = ToScreen(Vec2(0)), b = ToScreen(size_);
  return {glm::min(a, b), glm::max(a, b)};
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (interactable) onValueChanged.Raise(isOn_ = !isOn_);
}

void Toggle::ShowState() { SetActive(checkMark, isOn_); }

void Slider::OnDrag(const PointerEvent& event) {
  if (!interactable) return;
  // With a range of 0 to 10 and a track 200 wide, a touch at 50 gives 2.5.
  const float value = Lerp(minValue, maxValue, track->ToLocal(event.position).x / track->Size().x);
  // Stores the value first and raises the event only if it differs, so listeners already read the
  // new one.
  if (std::exchange(value_, value) != value) onValueChanged.Raise(value);
}

void Slider::ShowState() {
  const float fraction = InverseLerp(minValue, maxValue, value_);
  SetActive(fill, fraction > 0);
  // The fill is hidden at zero, and its anchor still keeps a sliver of width.
  fill->anchorMax.x = std::max(fraction, 0.001f);
  if (knob) knob->anchorMin.x = knob->anchorMax.x = fraction;
}

std::string TextField::GetText() const { return EncodeUtf8(codes_); }

void TextField::SetText(std::string_view text) {
  codes_.clear();
  Append(text);
}

void TextField::Append(std::string_view text) {
  for (char32_t code : DecodeUtf8(text)) {
    // Control characters such as tabs and line breaks are dropped, as is whatever exceeds the
    // limit. The limit counts code points, not bytes.
    const bool allowed = digitsOnly ? code >= '0' && code <= '9' : code >= ' ';
    if (allowed && codes_.size() < characterLimit) codes_ += code;
  }
}

bool TextField::Type(const Input& input) {
  const auto presses = [&](Key key) {
    return static_cast<size_t>(std::ranges::count(input.TypedKeys(), key));
  };
  const std::u32string before = codes_;
  // All of the frame's Backspaces apply before its typed text. The minimum stops at empty: three
  // presses on two characters remove two.
  codes_.resize(codes_.size() - std::min(presses(Key::Backspace), codes_.size()));
  Append(input.TypedText());
  // Comes before onSubmit, so a listener sees the final text first. Deleting a letter and typing
  // the same one again in a frame raises nothing.
  if (codes_ != before) onValueChanged.Raise(GetText());
  if (presses(Key::Return) > 0) onSubmit.Raise(GetText());
  // False once Return or Escape was pressed.
  return presses(Key::Return) + presses(Key::Escape) == 0;
}

void TextField::OnPointerClick(const PointerEvent&) {
  if (interactable) GetApp().Service<UiSystem>().focus = this;
}

void TextField::ShowState() {
  const bool focused = GetApp().Service<UiSystem>().focus.Get() == this;
  SetActive(placeholder, codes_.empty() && !focused);
  // The end of a long text is where the typing goes on.
  const float room = label->Self().Get<RectTransform>()->Size().x / label->size - 0.5f;
  std::u32string_view shown = codes_;
  // Both widths are in units of the font size: a label 200 wide at size 20 has room for 9.5.
  // Characters go from the front until the rest fits.
  while (room > 0 && !shown.empty() && GetApp().Service<Fonts>().Width(label->font, shown) > room)
    shown.remove_prefix(1);
  label->SetText(EncodeUtf8(shown) + (focused ? "|" : ""));
}

// The furthest the content can scroll; zero when it fits into the window.
float ScrollView::Reach() const {
  return std::max(content->Size()[Axis()] - Self().Get<RectTransform>()->Size()[Axis()], 0.0f);
}

// 1 at the start of the content, 0 at its far end.
float ScrollView::Position() const {
  return 1 - InverseLerp(0, Reach(), std::abs(content->anchoredPosition[Axis()]));
}

void ScrollView::ScrollBy(float distance) {
  const int axis = Axis();
  const float sign = horizontal ? -1 : 1;
  // Horizontal content moves towards negative positions, so the sign makes the clamped offset
  // positive. At -30 with a reach of 60, a distance of 50 gives 80, clamped to 60, and the
  // position becomes -60.
  content->anchoredPosition[axis] =
      sign * std::clamp(sign * content->anchoredPosition[axis] + distance, 0.0f, Reach());
}

void ScrollView::ScrollTo(const RectTransform& item) {
  speed_ = 0;
  // Brings the item to the window's centre, or as near as the clamp in ScrollBy allows.
  ScrollBy(DistanceOf(Self().Get<RectTransform>()->ScreenRect().Centre() - item.ScreenRect().Centre()));
}

float ScrollView::DistanceOf(Vec2 screenStep) const {
  const auto& window = *Self().Get<RectTransform>();
  // Subtracting the mapped origin cancels the window's position, which leaves a step instead of a
  // point.
  const Vec2 step = window.ToLocal(screenStep) - window.ToLocal(Vec2(0));
  return horizontal ? -step.x : step.y;
}

void ScrollView::OnPointerDown(const PointerEvent&) {
  held_ = true;
  speed_ = 0;
}

// A frame may bring several drags; OnUpdate takes their sum and resets it.
void ScrollView::OnDrag(const PointerEvent& event) { dragged_ += DistanceOf(event.delta); }

void ScrollView::OnUpdate(float /*dt*/) {
  constexpr float kFriction = 4;                               // per second
  const float dt = std::max(GetClock().realFrameTime, 1e-4f);  // lists scroll in a paused game too
  const float dragged = std::exchange(dragged_, 0);
  // While held, the speed is a running average of the drags, so one uneven frame does not decide
  // the glide. After release it decays. The lower bound on dt keeps the division valid.
  speed_ = held_ ? Lerp(speed_, dragged / dt, 0.5f) : speed_ * (1 - Damping(kFriction, dt));
  ScrollBy(held_ ? dragged : speed_ * dt);
}

}  // namespace palun
