/*
 * Paints signs into one shared texture, row by row from the top, and gives out quads whose texture
 * coordinates point at the painted cells. A design is looked up by its words first and painted
 * only if it is new. A white square in the corner serves shapes of one colour and signs that could
 * not be painted. Signs have to be made before the texture is first drawn, as its pixels are not
 * kept after that.
 */
#include "content/places/kit/sign_atlas.h"

#include "engine/app.h"
#include "engine/modelling/painter.h"
#include "engine/modelling/shapes.h"
#include "engine/ui/world_text.h"

namespace palun {
namespace {

constexpr int kBlankSide = 32;  // the white square in the top left corner
constexpr float kBlankMiddle = kBlankSide / 2.0f;
constexpr int kMargin = 4;  // round each sign, so that distant ones do not bleed into each other

// Centres a line on `middle`, smaller than asked if it would not fit the width.
void Letter(App& app, Image& board, const std::string& text, Color ink, float middle, float height) {
  const auto pixels = int(float(board.height) * height);
  const int room = board.width - board.height / 3 - 2 * kMargin;
  Image line = RasterizeText(app, text, pixels, ink);
  if (line.width > room) line = RasterizeText(app, text, pixels * room / line.width, ink);
  Painter(board).Blit(line, (board.width - line.width) / 2,
                      int(float(board.height) * middle) - line.height / 2);
}

}  // namespace

SignAtlas::SignAtlas(App& app, int width, int height)
    : app_(app),
      texture_(std::make_shared<Texture>(Texture{
          .name = "Signs", .image = Image(width, height, kWhite), .anisotropy = 8, .keepPixels = false})),
      cursor_(kBlankSide, 0),
      rowHeight_(kBlankSide) {}

Shape SignAtlas::Board(const SignDesign& design, Vec2 size, int pixelHeight) {
  // Only the words make the key, so designs that differ just in colour share the first one's
  // picture.
  const auto [entry, isNew] = cells_.try_emplace(design.title + '\n' + design.subtitle);
  if (isNew) entry->second = Paint(design, {int(float(pixelHeight) * size.x / size.y), pixelHeight});
  const Vec2 page(texture_->image.width, texture_->image.height);
  Shape board = Quad(size);
  for (Vertex& vertex : board.vertices)
    vertex.uv = (entry->second.corner + vertex.uv * entry->second.size) / page;
  return board;
}

Shape SignAtlas::Lit(Shape shape, Color color) const {
  const Vec2 page(texture_->image.width, texture_->image.height);
  // All vertices sit on one point amid the white square, so only the vertex colour shows.
  for (Vertex& vertex : shape.vertices) vertex.uv = Vec2(kBlankMiddle) / page;
  return shape.Tint(color);
}

SignAtlas::Cell SignAtlas::Paint(const SignDesign& design, glm::ivec2 size) {
  Image board(size.x + 2 * kMargin, size.y + 2 * kMargin, design.ground);
  Image& page = texture_->image;
  if (page.pixels.empty()) {
    app_.GetLog().Error("The signs are drawn already, so the sign '{}' cannot be added", design.title);
    // A cell of no size puts the whole board on one white pixel. It stays in cells_, so each
    // design logs its error once.
    return {Vec2(kBlankMiddle), Vec2(0)};
  }
  // Starts a new row below the tallest board of this one; the row height is reset for the next.
  if (cursor_.x + board.width > page.width) cursor_ = {0, cursor_.y + std::exchange(rowHeight_, 0)};
  if (board.width > page.width || cursor_.y + board.height > page.height) {
    app_.GetLog().Error("No room is left for the sign '{}'", design.title);
    return {Vec2(kBlankMiddle), Vec2(0)};
  }

  const float rule = float(size.y) / 28;
  for (const float y : {kMargin + rule, float(kMargin + size.y) - 2 * rule}) {
    Painter(board).Rect({0, y}, {board.width, rule}, design.ink.WithAlpha(0.75f));
  }
  if (design.subtitle.empty()) {
    Letter(app_, board, design.title, design.ink, 0.5f, 0.72f);
  } else {
    Letter(app_, board, design.title, design.ink, 0.4f, 0.54f);
    Letter(app_, board, design.subtitle, design.ink, 0.72f, 0.23f);
  }
  for (int y = 0; y < board.height; ++y)
    std::copy_n(&board.At(0, y), board.width, &page.At(cursor_.x, cursor_.y + y));

  // The cell leaves out the margin, which is painted in the sign's own ground colour.
  Cell cell{Vec2(cursor_ + kMargin), Vec2(size)};
  cursor_.x += board.width;
  rowHeight_ = std::max(rowHeight_, board.height);
  return cell;
}

}  // namespace palun
