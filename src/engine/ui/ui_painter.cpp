/*
 * Turns placed rectangles into the vertices, indices and batches of an overlay. PaintUi walks the
 * rectangles in order, skips those wholly outside their clip and hands the rest to one Painter, so
 * later rectangles end up on top. Paint stores the current rectangle in placed_, from which the
 * helpers take size, clip, opacity and screen position. A shape first calls Use, which continues
 * or opens a batch, and then adds vertices and triangles, which are counted into that last batch.
 */
#include "engine/ui/ui_painter.h"

#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace palun {
namespace {

// Shapes without a texture sample this point, so they can share a batch with the glyphs around
// them.
constexpr Vec2 kSolidUv{0.001f};      // the atlas's solid corner
constexpr float kLargeArea = 60'000;  // units²; above it, not sampling the atlas is worth a batch
constexpr float kCapHeight = 0.727f;  // of the typeface, in font sizes
constexpr Color kShadow{0, 0, 0, 0.55f};

// Lives for one PaintUi call and holds references to the fonts and the overlay. The private
// helpers dereference placed_, so they may run only from within Paint.
class Painter {
 public:
  Painter(Fonts& fonts, float scale, Overlay& overlay) : fonts_(fonts), scale_(scale), overlay_(overlay) {}

  void Paint(const PlacedRect& placed) {
    placed_ = &placed;
    // The image goes first, so the letters lie on top of it.
    if (const auto* image = placed.rect->Self().Get<UiImage>(); image && image->IsEnabled())
      PaintImage(*image);
    const auto* text = placed.rect->Self().Get<Text>();
    if (!text || !text->IsEnabled() || text->GetText().empty()) return;
    // The shadow goes under the letters and fades with them. At size 20 it sits 1 + 20 / 30, about
    // 1.67 units, lower; a text of alpha 0.5 gets a shadow of 0.55 * 0.5 = 0.275.
    if (text->shadow)
      PaintText(*text, kShadow.WithAlpha(kShadow.a * text->color.a), Vec2(0, -1 - text->size / 30));
    PaintText(*text, text->color, Vec2(0));
  }

 private:
  // Must come before the first triangle of a shape, because AddTriangle counts into the last
  // batch. A change of texture or clip opens a new batch, which starts at the present end of the
  // indices with a count of zero.
  void Use(const TexturePtr& texture) {
    const Rect& clip = placed_->clip;
    const Overlay::Batch* last = overlay_.batches.empty() ? nullptr : &overlay_.batches.back();
    if (last && last->texture == texture && Rect{last->clipMin, last->clipMax} == clip) return;
    overlay_.batches.push_back(
        {texture, static_cast<uint32_t>(overlay_.indices.size()), 0, clip.min, clip.max});
  }
  // The rectangle's opacity is applied here, so callers pass colours without it.
  uint32_t AddVertex(Vec2 screen, Vec2 uv, Color color) {
    overlay_.vertices.push_back({screen, uv, color.WithAlpha(color.a * placed_->opacity)});
    return static_cast<uint32_t>(overlay_.vertices.size() - 1);
  }
  void AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    overlay_.indices.insert(overlay_.indices.end(), {a, b, c});
    overlay_.batches.back().indexCount += 3;
  }
  // The corners must go round the quad in order, as it is split along the diagonal from a to c.
  void AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
  }

  // The image's outline, `inset` inside its edge. Returns the first of its vertices.
  template <class Shade>
  uint32_t AddOutline(const UiImage& image, int cornerSteps, float inset, Shade shade) {
    const Vec2 size = placed_->rect->Size();
    // Limited to half the shorter side, so neighbouring arcs meet without crossing: a radius of 30
    // on a 100 by 40 image becomes 20.
    const float radius = std::min({image.cornerRadius, size.x / 2, size.y / 2});
    const auto first = static_cast<uint32_t>(overlay_.vertices.size());
    float angle = 0;
    for (Vec2 corner : {Vec2(1, 1), Vec2(0, 1), Vec2(0, 0), Vec2(1, 0)}) {
      // Once the inset exceeds the radius, the arc shrinks to a point that keeps moving inwards,
      // giving a square corner. With radius 0 and inset 2, the top right corner of a 100 by 40
      // image lands on (98, 38).
      const Vec2 centre = corner * size + (1.0f - 2.0f * corner) * std::max(radius, inset);
      for (int step = 0; step <= cornerSteps; ++step) {
        // The corners run counter-clockwise from the top right, a quarter turn each. Each adds
        // cornerSteps + 1 vertices whatever the inset, so rings of one image match vertex for
        // vertex.
        const float turn = angle + 90.0f * static_cast<float>(step) / static_cast<float>(cornerSteps);
        const Vec2 point = centre + Vec2(CosDeg(turn), SinDeg(turn)) * std::max(radius - inset, 0.0f);
        const Vec2 uv = image.texture
                            ? Vec2(image.uvTransform * Vec3(point.x / size.x, 1 - point.y / size.y, 1))
                            : kSolidUv;
        AddVertex(placed_->rect->ToScreen(point), uv, shade(point.y / size.y));
      }
      angle += 90;
    }
    return first;
  }

  void PaintImage(const UiImage& image) {
    const Vec2 size = placed_->rect->Size();
    // A press counts as a fill, so even a transparent image lights up under a finger.
    const bool filled = image.color.a > 0 || image.bottomColor || placed_->pressed;
    if ((!filled && image.borderWidth == 0) || size.x <= 0 || size.y <= 0) return;
    // The comparison is strict: a 300 by 200 image, exactly 60,000, still samples the atlas.
    Use(image.texture ? image.texture : size.x * size.y > kLargeArea ? nullptr : fonts_.Atlas());

    // Grows with the square root of the radius in pixels. A radius of 14 at scale 1 gives 1 + 3 =
    // 4 steps and so 20 vertices a ring; a radius of 0 gives 1 step and 8 vertices.
    const int steps =
        1 + static_cast<int>(std::sqrt(std::min({image.cornerRadius, size.x, size.y}) * scale_));
    const auto count = static_cast<uint32_t>(4 * (steps + 1));
    const auto fill = [&](float height) {
      const Color color = Lerp(image.bottomColor.value_or(image.color), image.color, height);
      return placed_->pressed ? Lerp(color, kWhite.WithAlpha(0.9f), 0.25f) : color;
    };
    const auto rim = [&](float height) { return image.borderWidth > 0 ? image.borderColor : fill(height); };
    // Edges fade over one pixel, which is all the anti-aliasing they need.
    const float soft = image.cornerRadius > 0 ? 1 / scale_ : 0;
    // The outermost ring is fully transparent and the next one, a pixel further in, has full
    // colour. Without rounding, soft is 0 and the two coincide, which leaves a hard edge.
    uint32_t outer = AddOutline(image, steps, 0, [&](float height) { return rim(height).WithAlpha(0); });
    // Joins the current ring to the next one inwards, then makes that one current. j starts at the
    // last vertex and trails i, which closes the ring.
    const auto bandTo = [&](uint32_t inner) {
      for (uint32_t i = 0, j = count - 1; i < count; j = i++)
        AddQuad(outer + j, outer + i, inner + i, inner + j);
      outer = inner;
    };
    bandTo(AddOutline(image, steps, soft, rim));
    if (image.borderWidth > 0) {
      bandTo(AddOutline(image, steps, std::max(image.borderWidth, soft), rim));
      // One more pixel-wide band blends the border into the fill.
      bandTo(AddOutline(image, steps, std::max(image.borderWidth, soft) + soft, fill));
    }
    // A fan from the ring's first vertex covers the middle, which works because the outline is
    // convex. Without a fill, the middle stays open.
    for (uint32_t i = 2; filled && i < count; ++i) AddTriangle(outer, outer + i - 1, outer + i);
  }

  void PaintText(const Text& text, Color color, Vec2 shift) {
    const Vec2 room = placed_->rect->Size();
    // A factor of 0.5 is raised to 0.7, so size 20 is drawn at 14 and the loop below cuts off what
    // does not fit.
    const float size = text.size * std::max(text.FitFactor(room.x), Text::kMostShrinking);
    const std::vector<std::u32string_view> lines = text.Lines(room.x);
    const float lineHeight = size * Text::kLineHeight;
    float middle = (room.y + lineHeight * static_cast<float>(lines.size() - 1)) / 2;
    for (std::u32string_view line : lines) {
      const float slack = std::max(room.x - fonts_.Width(text.font, line) * size, 0.0f);
      Vec2 pen(text.align == Align::Start ? 0
               : text.align == Align::End ? slack
                                          : slack / 2,
               middle - size * (text.font == Font::Icons ? 1 : kCapHeight) / 2);
      for (char32_t code : line) {
        const float advance = fonts_.Advance(text.font, code) * size;
        // The one unit of tolerance keeps rounding from dropping the last letter of a text that
        // just fits.
        if (pen.x + advance > room.x + 1) break;
        // Glyphs are fetched at their size in screen pixels, while the pen moves in canvas units.
        PaintGlyph(fonts_.GetGlyph(text.font, code, static_cast<int>(std::lround(size * scale_))),
                   pen + shift, color);
        pen.x += advance;
      }
      middle -= lineHeight;
    }
  }

  void PaintGlyph(const Fonts::Glyph& glyph, Vec2 pen, Color color) {
    // A glyph without pixels draws nothing, but the caller still advances the pen past it.
    if (glyph.size.x == 0) return;
    Use(fonts_.Atlas());
    const RectTransform& rect = *placed_->rect;
    const Vec2 exact = rect.ToScreen(pen);
    const Vec2 snap = glm::round(exact) - exact;  // on whole pixels the glyph stays crisp
    const auto corner = [&](int right, int down) {
      const glm::ivec2 texel = glyph.size * glm::ivec2(right, down);
      // Glyph offsets are in pixels, hence the division. Texels count downwards and canvas heights
      // upwards, hence the minus.
      const Vec2 offset = Vec2(glyph.offset.x + texel.x, glyph.offset.y - texel.y) / scale_;
      return AddVertex(rect.ToScreen(pen + offset) + snap,
                       Vec2(glyph.corner + texel) / static_cast<float>(fonts_.Atlas()->image.width), color);
    };
    const std::array corners{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
    AddQuad(corners[0], corners[1], corners[2], corners[3]);
  }

  Fonts& fonts_;
  float scale_;
  Overlay& overlay_;
  const PlacedRect* placed_ = nullptr;
};

}  // namespace

void PaintUi(std::span<const PlacedRect> rects, Fonts& fonts, float canvasScale, Overlay& overlay) {
  // Done before the first glyph is placed, so it cannot come between glyphs whose atlas positions
  // are already in the vertices.
  fonts.MakeRoom();
  Painter painter(fonts, canvasScale, overlay);
  for (const PlacedRect& placed : rects) {
    const Rect area = placed.rect->ScreenRect();
    // Half the diagonal: a 30 by 40 area reaches 25 from its centre on both axes. This may keep a
    // rectangle that is just out of sight, but drops none that shows.
    const Vec2 reach(Length(area.Size()) / 2);  // however it is turned
    if (!placed.clip.Within({area.Centre() - reach, area.Centre() + reach}).IsEmpty()) painter.Paint(placed);
  }
}

}  // namespace palun
