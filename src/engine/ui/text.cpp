#include "engine/ui/text.h"

#include "engine/app.h"

namespace palun {
namespace {

// Spares a long log from being wrapped whole in every frame.
std::u32string_view LastParagraphs(std::u32string_view text, size_t count) {
  size_t start = text.size();
  while (start > 0 && (text[start - 1] != '\n' || --count > 0)) --start;
  return text.substr(start);
}

}  // namespace

void Text::SetText(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  codes_ = DecodeUtf8(text_);
}

void Text::Append(std::string_view more) {
  text_ += more;
  codes_ += DecodeUtf8(more);
}

std::vector<std::u32string_view> Text::Lines(float width) const {
  auto& fonts = GetApp().Service<Fonts>();
  std::u32string_view codes = codes_;
  if (codes.ends_with('\n')) codes.remove_suffix(1);  // it closes the last line, and opens no other
  if (lastLines > 0) codes = LastParagraphs(codes, lastLines);
  std::vector<std::u32string_view> lines;
  size_t start = 0, lastBlank = 0;
  float used = 0;
  for (size_t i = 0; i < codes.size(); ++i) {
    if (codes[i] == ' ') lastBlank = i;
    used += fonts.Advance(font, codes[i]) * size;
    const bool full = wraps && used > width + 0.5f && i > start;
    if (codes[i] != '\n' && !full) continue;
    // At the line break, at the last blank, or within a word that is too long by itself.
    const size_t end = codes[i] != '\n' && lastBlank > start ? lastBlank : i;
    lines.push_back(codes.substr(start, end - start));
    start = codes[end] == '\n' || codes[end] == ' ' ? end + 1 : end;
    i = start - 1;
    used = 0;
  }
  lines.push_back(codes.substr(start));
  if (lastLines > 0 && lines.size() > lastLines) lines.erase(lines.begin(), lines.end() - lastLines);
  return lines;
}

Vec2 Text::Measure(float width) const {
  Vec2 extent(0);
  for (std::u32string_view line : Lines(width)) {
    extent = {std::max(extent.x, GetApp().Service<Fonts>().Width(font, line) * size),
              extent.y + size * kLineHeight};
  }
  return extent;
}

float Text::FitFactor(float width) const {
  return std::min((width + 0.5f) / std::max(Measure(width).x, 1.0f), 1.0f);
}

}  // namespace palun
