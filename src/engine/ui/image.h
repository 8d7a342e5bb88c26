#pragma once

#include <optional>

#include "engine/render/image.h"
#include "engine/scene/component.h"

namespace palun {

// Fills its rectangle with a colour or a picture.
class UiImage : public Component {
 public:
  static constexpr float kRound = 1e4f;  // a corner radius that makes a circle or a pill

  Color color = kWhite;
  std::optional<Color> bottomColor;  // fades to it from `color` at the top
  TexturePtr texture;
  Mat3 uvTransform{1};  // from the rectangle, 0..1 from its top left, into the texture
  float cornerRadius = 0;
  float borderWidth = 0;
  Color borderColor = kWhite;
  bool blocksTouches = true;
};

}  // namespace palun
