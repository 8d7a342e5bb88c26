#pragma once

#include <string>
#include <vector>

#include "engine/ui/fonts.h"
#include "engine/ui/rect_transform.h"

namespace palun {

// A UTF-8 text in its rectangle, centred vertically. One that is too wide wraps or shrinks.
class Text : public Component {
 public:
  static constexpr float kLineHeight = 1.25f;  // times the font size
  static constexpr float kMostShrinking = 0.7f;

  const std::string& GetText() const { return text_; }
  void SetText(std::string_view text);
  // Costs only what it adds, however long the text has grown.
  void Append(std::string_view more);

  // The lines in a rectangle of that width. They point into this text.
  std::vector<std::u32string_view> Lines(float width) const;
  Vec2 Measure(float width) const;
  // What the font size is multiplied by to fit the width; below kMostShrinking it is cut off instead.
  float FitFactor(float width) const;

  Font font = Font::Regular;
  float size = 20;
  Color color = kWhite;
  Align align = Align::Centre;
  bool wraps = false;
  size_t lastLines = 0;  // above 0, only that many are shown, from the end
  bool shadow = false;   // for text straight over the scene

 private:
  std::string text_;
  std::u32string codes_;
};

}  // namespace palun
