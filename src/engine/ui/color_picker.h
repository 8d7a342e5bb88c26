#pragma once

#include "engine/core/event.h"
#include "engine/ui/screen_kit.h"

namespace palun {

// A colour chosen on a square of saturation and value, and a strip of hues.
class ColorPicker : public Component {
 public:
  Color GetColor() const { return color_; }
  // Does not raise the event. A grey keeps the hue that was chosen before.
  void SetColor(Color color);
  // As the player does: hue, saturation and value, each 0..1.
  void Choose(Vec3 hsv);
  Vec3 Hsv() const { return hsv_; }

  void OnLateUpdate(float dt) override;

  Event<Color> onColorChange;
  Handle<UiImage> square;
  Handle<RectTransform> squareKnob, hueKnob;

 private:
  Color color_ = kWhite;
  Vec3 hsv_{0, 0, 1};
};

// It shares out the height that its column has left. The two controls are "Nada" and "Rona".
Widget AddColorPicker(ScreenKit& ui, std::string name);

}  // namespace palun
