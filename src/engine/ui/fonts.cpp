/*
 * Turns text into code points and code points into glyphs in one shared atlas. Faces open on first
 * use, and advances and glyphs are cached per font and character, glyphs also per pixel size. A
 * glyph not yet cached is rendered, trimmed to its visible pixels and packed into the atlas. When
 * the atlas is full, new glyphs come back empty until MakeRoom drops it, after which they are
 * drawn again on demand.
 */
#include "engine/ui/fonts.h"

#include <SDL_ttf.h>

#include "engine/app.h"

namespace palun {
namespace {

// In the order of Font; the last is the fallback.
constexpr std::array kFiles{
    "/usr/share/fonts/opentype/inter/Inter-Medium.otf",
    "/usr/share/fonts/opentype/inter/Inter-Bold.otf",
    "/usr/share/fonts/opentype/inter/Inter-BlackItalic.otf",
    "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf",
    "/usr/share/fonts/truetype/ancient-scripts/Symbola_hint.ttf",
};
constexpr int kMeasuringSize = 512;  // large, so that whole-pixel advances are precise
constexpr int kAtlasSize = 1024;
constexpr int kSolidCorner = 4;
constexpr char32_t kReplacement = 0xFFFD;

// Packs the font into the low 8 bits, the size into the next 24 and the code above them. Bold 'A'
// at 16 pixels is 65 << 32 | 16 << 8 | 1.
uint64_t KeyOf(Font font, char32_t code, int pixelSize) {
  return uint64_t{code} << 32 | static_cast<uint64_t>(pixelSize) << 8 | static_cast<uint64_t>(font);
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string codes;
  while (!text.empty()) {
    const auto lead = static_cast<uint8_t>(text[0]);
    // The leading one bits of the first byte give the length; ASCII has none and counts as 1. For
    // E2 82 AC the length is 3, the lead contributes 2, and the two later bytes make it 0x20AC.
    const auto length = static_cast<size_t>(std::max(std::countl_one(lead), 1));
    // A stray continuation byte has one leading one bit and would pass for a length of 1, hence
    // the separate test.
    bool valid = (lead & 0xC0) != 0x80 && length <= std::min<size_t>(text.size(), 4);
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t i = 1; valid && i < length; ++i) {
      valid = (text[i] & 0xC0) == 0x80;
      code = code << 6 | (text[i] & 0x3F);
    }
    codes += valid && code <= 0x10FFFF ? code : kReplacement;
    // After an invalid sequence only one byte is skipped, so a valid character right behind it is
    // still found.
    text.remove_prefix(valid ? length : 1);
  }
  return codes;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string bytes;
  for (char32_t code : text) {
    const int extra = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
    // The shifted mask sets the length bits, and the cast keeps the low byte. For 0x20AC, extra is
    // 2: the mask ends in E0, and 0x20AC >> 12 adds 2, giving E2.
    bytes += static_cast<char>((extra ? 0xFF80 >> extra : 0) | code >> 6 * extra);
    for (int i = extra - 1; i >= 0; --i) bytes += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
  }
  return bytes;
}

struct Fonts::State {
  TTF_Font* Face(size_t index) {
    // Marked as opened before the attempt, so a missing font is logged once and not tried again.
    if (!std::exchange(opened[index], true)) {
      faces[index] = TTF_OpenFont(kFiles[index], kMeasuringSize);
      if (faces[index]) TTF_SetFontHinting(faces[index], TTF_HINTING_LIGHT);
      if (!faces[index]) log.Error("The font {} is missing; ./run.sh installs it.", kFiles[index]);
    }
    return faces[index];
  }
  TTF_Font* FaceFor(Font font, char32_t code, int pixelSize) {
    TTF_Font* face = Face(static_cast<size_t>(font));
    if (!face || !TTF_GlyphIsProvided32(face, code)) face = Face(kFiles.size() - 1);
    // Measuring and drawing share the face, so its size must be set on every request.
    if (face) TTF_SetFontSize(face, pixelSize);
    return face;
  }
  Glyph Draw(Font font, char32_t code, int pixelSize);
  bool Reserve(Glyph& glyph);

  Log& log;
  std::array<TTF_Font*, kFiles.size()> faces{};
  std::array<bool, kFiles.size()> opened{};
  std::unordered_map<uint64_t, float> advances;
  std::unordered_map<uint64_t, Glyph> glyphs;
  TexturePtr atlas;
  glm::ivec2 pen{0};
  int rowHeight = 0;
  bool overflowed = false;
};

// Packs glyphs in rows with a gap of one pixel, so that linear filtering does not pick up a
// neighbour. With the pen at (1000, 0), a row height of 40 and a glyph 30 wide, the pen moves to
// (0, 41).
bool Fonts::State::Reserve(Glyph& glyph) {
  if (pen.x + glyph.size.x >= kAtlasSize) pen = {0, pen.y + std::exchange(rowHeight, 0) + 1};
  if (glm::any(glm::greaterThanEqual(pen + glyph.size, glm::ivec2(kAtlasSize)))) return !(overflowed = true);
  glyph.corner = pen;
  pen.x += glyph.size.x + 1;
  rowHeight = std::max(rowHeight, glyph.size.y);
  return true;
}

Fonts::Glyph Fonts::State::Draw(Font font, char32_t code, int pixelSize) {
  TTF_Font* face = FaceFor(font, code, pixelSize);
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> cell(
      face ? TTF_RenderGlyph32_Blended(face, code, {255, 255, 255, 255}) : nullptr, SDL_FreeSurface);
  if (!cell) return {};
  const auto alphaAt = [&](int x, int y) {
    // The pitch is in bytes and a pixel has four. Alpha is the top byte.
    return static_cast<uint8_t>(static_cast<const uint32_t*>(cell->pixels)[y * cell->pitch / 4 + x] >> 24);
  };
  // Starts inside out, so the first visible pixel sets both corners. If there is none, as in a
  // space, high stays 0, which the test below relies on.
  glm::ivec2 low(cell->w, cell->h), high(0);
  for (int y = 0; y < cell->h; ++y) {
    for (int x = 0; x < cell->w; ++x) {
      if (alphaAt(x, y) > 0) low = glm::min(low, {x, y}), high = glm::max(high, {x + 1, y + 1});
    }
  }
  int left = 0;
  TTF_GlyphMetrics32(face, code, &left, nullptr, nullptr, nullptr, nullptr);
  // The cell begins left of the pen when the glyph does. Vertically, an ascent of 20 with 6 empty
  // rows on top puts the glyph's top 14 above the baseline.
  Glyph glyph{.size = high - low, .offset = {low.x + std::min(left, 0), TTF_FontAscent(face) - low.y}};
  if (high.x == 0 || !Reserve(glyph)) return {};
  for (int y = 0; y < glyph.size.y; ++y) {
    for (int x = 0; x < glyph.size.x; ++x) {
      atlas->image.At(glyph.corner.x + x, glyph.corner.y + y).a = alphaAt(low.x + x, low.y + y);
    }
  }
  ++atlas->revision;
  return glyph;
}

Fonts::Fonts(App& app) : state_(new State{app.GetLog()}) { TTF_Init(); }

Fonts::~Fonts() {
  // The faces must be closed before TTF_Quit shuts the library down.
  for (TTF_Font* face : state_->faces) TTF_CloseFont(face);
  TTF_Quit();
}

float Fonts::Advance(Font font, char32_t code) {
  // Advances do not depend on the pixel size, so the key uses 0. Without a face the entry stays 0.
  const auto [entry, isNew] = state_->advances.try_emplace(KeyOf(font, code, 0));
  if (TTF_Font* face = isNew ? state_->FaceFor(font, code, kMeasuringSize) : nullptr) {
    int advance = 0;
    TTF_GlyphMetrics32(face, code, nullptr, nullptr, nullptr, nullptr, &advance);
    // 256 pixels at the measuring size make an advance of 0.5.
    entry->second = static_cast<float>(advance) / kMeasuringSize;
  }
  return entry->second;
}

float Fonts::Width(Font font, std::u32string_view text) {
  float width = 0;
  for (char32_t code : text) width += Advance(font, code);
  return width;
}

const Fonts::Glyph& Fonts::GetGlyph(Font font, char32_t code, int pixelSize) {
  // Draw writes into the atlas, so it must exist first; MakeRoom may have dropped it. The returned
  // reference survives later insertions but not MakeRoom.
  Atlas();
  const auto [entry, isNew] = state_->glyphs.try_emplace(KeyOf(font, code, pixelSize));
  if (isNew) entry->second = state_->Draw(font, code, pixelSize);
  return entry->second;
}

const TexturePtr& Fonts::Atlas() {
  State& state = *state_;
  if (state.atlas) return state.atlas;
  state.atlas = std::make_shared<Texture>(
      Texture{"Glyphs", Image(kAtlasSize, kAtlasSize, kWhite.WithAlpha(0)), TextureFilter::Linear, false});
  state.atlas->whiteWithAlpha = true;
  for (int y = 0; y < kSolidCorner; ++y) std::fill_n(&state.atlas->image.At(0, y), kSolidCorner, kWhite);
  // Packing starts beside the solid corner, and the row height keeps the next row below it.
  state.pen = {kSolidCorner + 1, 0};
  state.rowHeight = kSolidCorner;
  return state.atlas;
}

void Fonts::MakeRoom() {
  if (!std::exchange(state_->overflowed, false)) return;
  // Atlas and glyphs go together, since the cached corners point into the old picture. The
  // advances stay valid, and Atlas resets the pen.
  state_->atlas.reset();
  state_->glyphs.clear();
}

}  // namespace palun
