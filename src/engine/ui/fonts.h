#pragma once

#include <memory>
#include <string_view>

#include "engine/render/image.h"

namespace palun {

class App;

enum class Font { Regular, Bold, Display, Icons };

// The code points of a UTF-8 text. Each invalid byte becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

// The typefaces, with a symbol font behind them for what they lack, and the atlas of drawn glyphs.
class Fonts {
 public:
  struct Glyph {
    glm::ivec2 corner{0}, size{0};  // in the atlas
    glm::ivec2 offset{0};           // from the pen on the baseline to the top left corner; y is up
  };

  explicit Fonts(App& app);
  ~Fonts();

  // In units of the font size.
  float Advance(Font font, char32_t code);
  float Width(Font font, std::u32string_view text);
  const Glyph& GetGlyph(Font font, char32_t code, int pixelSize);

  // White, with the glyphs in its alpha. Its top left corner is solid.
  const TexturePtr& Atlas();
  // Empties the atlas if it overflowed. Glyphs fetched before are then void.
  void MakeRoom();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace palun
