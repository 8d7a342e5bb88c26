/*
 * Converts between RGB and HSV and builds the picker's widgets. A touch on the square or the strip
 * is turned into fractions of its size and passed to Choose, which stores the colour in both forms
 * and raises the event. The late update then derives the knob positions and the square's tint from
 * the stored HSV, so touches and SetColor need not move any widget.
 */
#include "engine/ui/color_picker.h"

namespace palun {
namespace {

// Each channel is a clamped triangle wave over the hue, shifted by a third. Hue 1/3 gives
// fractions (1/3, 0, 2/3), then (-1, -3, 1) after scaling, and (0, 1, 0) in the end: green.
// Saturation blends that with white, and value darkens it.
Color FromHsv(Vec3 hsv) {
  const Vec3 pure =
      glm::clamp(glm::abs(glm::fract(hsv.x + Vec3(3, 2, 1) / 3.0f) * 6.0f - 3.0f) - 1.0f, 0.0f, 1.0f);
  const Vec3 rgb = hsv.z * glm::mix(kOne, pure, hsv.y);
  return {rgb.r, rgb.g, rgb.b, 1};
}

// Reports where it is touched, in fractions from its bottom left corner.
class TouchField : public Control {
 public:
  TouchField() { sinksWhenHeld = false; }

  // A press counts as a drag, so a tap alone picks a colour.
  void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
  void OnDrag(const PointerEvent& event) override {
    const RectTransform& rect = *Self().Get<RectTransform>();
    // Clamping keeps a finger that slides off the field at its nearest edge.
    touched(glm::clamp(rect.ToLocal(event.position) / rect.Size(), 0.0f, 1.0f));
  }
  bool KeepsDrags() const override { return true; }

  // Must be set before the first touch, as calling an empty std::function throws.
  std::function<void(Vec2)> touched;
};

TexturePtr Ramp(Color (*colorAt)(float)) {
  constexpr int kSteps = 128;
  auto ramp = std::make_shared<Texture>(
      Texture{.image = Image(kSteps, 1), .filter = TextureFilter::Linear, .repeat = false});
  // Dividing by 127 makes the first pixel exactly 0 and the last exactly 1.
  for (int x = 0; x < kSteps; ++x) ramp->image.At(x, 0) = colorAt(x / (kSteps - 1.0f));
  return ramp;
}

Widget Knob(ScreenKit& ui, Vec2 size) {
  const Widget knob = ui.Box("Knob", kBlack.WithAlpha(0.25f), UiImage::kRound).Size(size.x, size.y);
  knob.As<UiImage>().borderWidth = 3;
  knob.As<UiImage>().blocksTouches = false;
  return knob;
}

}  // namespace

void ColorPicker::SetColor(Color c) {
  color_ = c;
  const float top = std::max({c.r, c.g, c.b}), spread = top - std::min({c.r, c.g, c.b});
  if (spread > 0) {
    // The hue in sixths of the circle, counted from the strongest channel. For (1, 0, 0.5) it is
    // -0.5, and fract turns -0.083 into 0.917.
    const float sixths = top == c.r   ? (c.g - c.b) / spread
                         : top == c.g ? 2 + (c.b - c.r) / spread
                                      : 4 + (c.r - c.g) / spread;
    hsv_.x = glm::fract(sixths / 6);
  }
  // Black has no saturation to compute; the test avoids dividing by zero.
  hsv_.y = top > 0 ? spread / top : 0;
  hsv_.z = top;
}

void ColorPicker::Choose(Vec3 hsv) {
  // Stored as given, not worked out from the colour, which would lose the hue of a grey and the
  // saturation of black.
  hsv_ = hsv;
  color_ = FromHsv(hsv);
  onColorChange.Raise(color_);
}

void ColorPicker::OnLateUpdate(float /*dt*/) {
  square->color = FromHsv({hsv_.x, 1, 1});
  squareKnob->anchorMin = squareKnob->anchorMax = {hsv_.y, hsv_.z};
  hueKnob->anchorMin = hueKnob->anchorMax = {hsv_.x, 0.5f};
}

Widget AddColorPicker(ScreenKit& ui, std::string name) {
  constexpr float kCorner = 8;
  const Widget column = ui.Column(std::move(name)).Flex();
  auto& picker = column.Self().Add<ColorPicker>();
  ui.Inside(column.Self(), [&] {
    const Widget square = ui.Box("Nada", kWhite, kCorner + 2).Flex();
    picker.square = square;
    // Across is saturation and up is value; the hue stays.
    square.Self().Add<TouchField>().touched = [&picker](Vec2 at) { picker.Choose({picker.Hsv().x, at}); };
    ui.Inside(square.Self(), [&] {
      // White fades out to the right and black fades in downwards. Laid over the pure hue, the two
      // show every saturation and value.
      ui.Box("Pale", kWhite, kCorner).Fill().As<UiImage>().texture =
          Ramp([](float x) { return kWhite.WithAlpha(1 - x); });
      ui.Box("Dark", kClear, kCorner).Fill().As<UiImage>().bottomColor = kBlack;
      picker.squareKnob = Knob(ui, {24, 24});
    });

    const Widget strip = ui.Box("Rona", kWhite, kCorner).Size(0, theme::kTouchSize);
    strip.As<UiImage>().texture = Ramp([](float x) { return FromHsv({x, 1, 1}); });
    strip.Self().Add<TouchField>().touched = [&picker](Vec2 at) {
      // A hue would not show on white or black, so those become the pure colour.
      const Vec3 hsv = picker.Hsv();
      picker.Choose(hsv.y * hsv.z > 0 ? Vec3(at.x, hsv.y, hsv.z) : Vec3(at.x, 1, 1));
    };
    ui.Inside(strip.Self(), [&] { picker.hueKnob = Knob(ui, {14, theme::kTouchSize}); });
  });
  return column;
}

}  // namespace palun
