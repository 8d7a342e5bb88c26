/*
 * Draws a line of text into an image on the processor and shows it on a quad in the scene.
 * RasterizeText copies glyph coverage out of the font atlas; SetText may lay the result on a pill,
 * widens it to a power of two and hands it to an unlit, blended material. The quad and the uv
 * scale both depend on the width before widening, so that is noted first.
 */
#include "engine/ui/world_text.h"

#include <bit>

#include "engine/app.h"
#include "engine/modelling/shapes.h"
#include "engine/render/renderers.h"

namespace palun {
namespace {

// The letters keep their height and gain a third of it on both sides: 64 pixels high means margins
// of 21 and ends of radius 32.
Image OnPill(const Image& letters, Color backing) {
  const int radius = letters.height / 2, margin = letters.height / 3;
  Image image(letters.width + 2 * margin, letters.height, backing);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      // The distance to the line between the centres of the two round ends; its x part is 0
      // between them. Alpha falls from 1 to 0 over the last pixel before the radius, which smooths
      // the rim.
      const Vec2 fromAxis(std::max({radius - x, x - (image.width - 1 - radius), 0}), y - radius);
      const Color pill = backing.WithAlpha(backing.a * Clamp01(radius - glm::length(fromAxis)));
      const bool lettered = x >= margin && x < margin + letters.width;
      const Color ink = lettered ? letters.At(x - margin, y).ToColor() : kClear;
      // The letter's alpha serves as the blend weight, so its soft edge mixes with the pill.
      image.At(x, y) = Lerp(pill, ink.WithAlpha(1), ink.a);
    }
  }
  return image;
}

// A picture whose sides are not both powers of two takes the software driver a tenth of a second to
// make its code for, every time the game starts: the letters are drawn from a power-of-two-wide
// picture, the rest of it clear and in the colour of its edge, so the filtered edge stays the same.
Image ToPowerOfTwoWide(Image image) {
  // A width of 300 becomes 512, while 256 is returned as it is.
  const int width = static_cast<int>(std::bit_ceil(static_cast<unsigned>(image.width)));
  if (width == image.width) return image;
  Image wide(width, image.height);
  for (int y = 0; y < image.height; ++y) {
    std::copy_n(&image.At(0, y), image.width, &wide.At(0, y));
    Color32 edge = image.At(image.width - 1, y);
    edge.a = 0;
    std::fill_n(&wide.At(image.width, y), width - image.width, edge);
  }
  return wide;
}

}  // namespace

Image RasterizeText(App& app, std::string_view text, int pixelHeight, Color color, Font font) {
  auto& fonts = app.Service<Fonts>();
  const std::u32string codes = DecodeUtf8(text);
  // The rest of the height leaves room above and below the letters. For 64 pixels the size is 51,
  // with the baseline 49 rows down, or 56 for icons.
  const float size = std::round(static_cast<float>(pixelHeight) * 0.8f);
  const float margin = size * 0.1f;
  const int baseline = static_cast<int>(font == Font::Icons ? size + margin : size * 0.98f);
  // The clear pixels already have the text's colour, and the loop writes alpha alone, so filtering
  // does not tint the edges.
  Image image(static_cast<int>(fonts.Width(font, codes) * size + 2 * margin) + 1, pixelHeight,
              color.WithAlpha(0));
  float pen = margin;
  for (char32_t code : codes) {
    // Asked for twice: the reference to draw from is taken after MakeRoom, as is the atlas image.
    fonts.GetGlyph(font, code, static_cast<int>(size));
    fonts.MakeRoom();  // in case that one did not fit
    const Fonts::Glyph& glyph = fonts.GetGlyph(font, code, static_cast<int>(size));
    const Image& atlas = fonts.Atlas()->image;
    const glm::ivec2 origin(static_cast<int>(pen) + glyph.offset.x, baseline - glyph.offset.y);
    // Cuts the glyph to the image: with an origin 3 pixels left of it, copying starts at the
    // glyph's column 3.
    const glm::ivec2 from = glm::max(-origin, 0),
                     to = glm::min(glyph.size, glm::ivec2(image.width, image.height) - origin);
    for (int y = from.y; y < to.y; ++y) {
      for (int x = from.x; x < to.x; ++x) {
        uint8_t& alpha = image.At(origin.x + x, origin.y + y).a;
        // Where neighbouring glyphs overlap, the stronger coverage wins, so a later one does not
        // erase an earlier one.
        alpha = std::max(alpha,
                         static_cast<uint8_t>(atlas.At(glyph.corner.x + x, glyph.corner.y + y).a * color.a));
      }
    }
    pen += fonts.Advance(font, code) * size;
  }
  return image;
}

void WorldText::SetText(std::string_view text) {
  constexpr int kPixelHeight = 64;
  text_ = text;
  Image image = RasterizeText(GetApp(), text, kPixelHeight, color);
  if (backing.a > 0) image = OnPill(image, backing);
  const auto width = static_cast<float>(image.width);
  auto texture = std::make_shared<Texture>(
      Texture{.name = std::string(text), .image = ToPowerOfTwoWide(std::move(image)), .repeat = false});
  auto& renderer = Self().GetOrAdd<MeshRenderer>();
  // An image 300 pixels wide at height 0.3 gives 0.3 * 300 / 64, about 1.41 metres. Beyond
  // maxWidth only the width shrinks, which squeezes the letters.
  renderer.mesh = Quad(Vec2(std::min(maxWidth, height * width / kPixelHeight), height)).ToMesh();
  // The uv scale leaves out the added clear strip: 300 of 512 pixels gives about 0.59.
  renderer.SetMaterial(
      std::make_shared<Material>(Material{.texture = texture,
                                          .uvScale = {width / static_cast<float>(texture->image.width), 1},
                                          .unlit = true,
                                          .blend = Blend::Alpha}));
}

}  // namespace palun
