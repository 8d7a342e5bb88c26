#pragma once

#include "engine/scene/component.h"
#include "engine/ui/fonts.h"

namespace palun {

// One line of bold text on a clear background, pixelHeight high and as wide as it needs.
Image RasterizeText(App& app, std::string_view text, int pixelHeight, Color color, Font font = Font::Bold);

// A line of text in the world, centred on its object and read from its -z side.
class WorldText : public Component {
 public:
  // Takes up its look as it is now.
  void SetText(std::string_view text);
  const std::string& GetText() const { return text_; }

  float height = 0.3f;    // metres
  float maxWidth = 1e9f;  // a longer text is squeezed
  Color color = kWhite;
  Color backing = kClear;  // of a pill behind the letters

 private:
  std::string text_;
};

}  // namespace palun
