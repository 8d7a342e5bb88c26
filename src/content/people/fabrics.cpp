// The pictures on jackets. One shows half a trunk, from the zip on the left to the spine,
// and beside it half a sleeve, from its outside to its inside; the other halves mirror them.
#include "content/people/fabrics.h"

#include "content/people/anatomy.h"
#include "engine/modelling/painter.h"

namespace palun {
namespace {

// Paints jacket cloth into an image and gives the trunk and sleeve the texture coordinates that
// fit it. Both sides meet in UvAt: a row stands for a height on the standing body, a column for
// the way round the trunk or sleeve. The pattern functions work in those pixels, so a change to
// the constants moves the picture and the coordinates together, but not the numbers written into
// the patterns. Columns 250 to 262 are a gap between the two halves, and patterns run into it so
// that no other colour shows at the spine.
constexpr float kSpine = 250, kSleeve = 262, kWidth = 352, kHeight = 336;  // pixels
constexpr float kTopY = 1.482f, kPixelsPerMetre = 500;
constexpr float kCollarRow = 20, kHemRow = 242, kCuffRow = 302;

// The hem of the torso, at y = 0.95, falls on row (1.482 - 0.95) * 500 = 266, which is v = 0.79.
Vec2 UvAt(float column, float y) { return {column / kWidth, (kTopY - y) * kPixelsPerMetre / kHeight}; }

void Band(Painter& cloth, float row, float height, Color color) {
  cloth.Rect({0, row}, {kWidth, height}, color);
}

// Goes on after the pattern, to cover it at collar, hem and cuff. The rectangles reach beyond the
// picture and count on Painter to cut them off.
void Edging(Painter& cloth, Color color) {
  cloth.Rect({0, 0}, {kSleeve - 4, kCollarRow}, color).Rect({0, kHemRow}, {kSleeve - 4, kHeight}, color);
  Band(cloth, kCuffRow, kHeight, color);
}

// Only half the zip, 4 columns; the mirrored half makes it 8.
void Zip(Painter& cloth, Color color) { cloth.Rect({0, 0}, {4, kHeight}, color); }

void PaintTrack(Painter& cloth, const JacketCloth& fabric) {
  const Color dark = fabric.main.Shaded(0.5f);
  cloth.Polygon({{0, 112}, {125, 84}, {256, 118}, {256, 146}, {125, 112}, {0, 140}}, fabric.trim)
      .Polygon({{0, 146}, {125, 118}, {256, 152}, {256, 162}, {125, 128}, {0, 156}}, dark)
      .Line({52, 190}, {64, 222}, 4, dark)
      .Rect({kSleeve - 3, 48}, {14, kHeight}, fabric.trim);
  Edging(cloth, dark);
  Zip(cloth, dark);
}

void PaintStitched(Painter& cloth, const JacketCloth& fabric) {
  const Color dark = fabric.main.Shaded(0.74f);
  cloth.Rect({0, 0}, {256, 88}, fabric.main.Shaded(1.14f)).Rect({0, 88}, {256, 2}, fabric.trim);
  for (const float seam : {46, 196}) cloth.Line({seam, 90}, {seam + 6, kHemRow}, 2, fabric.trim);
  cloth.Rect({26, 100}, {44, 46}, dark, 7)
      .Rect({26, 112}, {44, 2}, fabric.trim)
      .Circle({48, 109}, 3, fabric.trim);
  Edging(cloth, dark);
  cloth.Rect({0, 0}, {9, kHeight}, dark);
  // Centred next to the edge, so that each half stud meets its mirror image. The rows are 56, 94,
  // 132, 170 and 208.
  for (float row = 56; row < kHemRow; row += 38) cloth.Circle({1, row}, 4, fabric.trim);
}

void PaintFlannel(Painter& cloth, const JacketCloth& fabric) {
  // Half clear, so where two stripes cross the trim's share rises to 0.75, which gives the darker
  // squares of a check. One loop can serve both directions because the picture is wider than high.
  const Color thread = fabric.trim.WithAlpha(0.5f);
  for (float at = 12; at < kWidth; at += 45) {
    cloth.Rect({at, 0}, {21, kHeight}, thread);
    Band(cloth, at, 21, thread);
  }
  for (float row = 56; row < kHemRow; row += 38) cloth.Circle({1, row}, 3.5f, kWhite);
}

// Kawung: four petals round a dot.
void PaintBatik(Painter& cloth, const JacketCloth& fabric) {
  // Five cells fit the 250 columns from zip to spine, so both edges cut through the centres of
  // motifs and the mirrored halves join up.
  constexpr float kCell = 50;
  // The extra cell adds the row of motifs at y = 350, whose upper petals still reach into the
  // picture.
  for (float y = 0; y < kHeight + kCell; y += kCell) {
    for (float x = 0; x < kWidth + kCell; x += kCell) {
      const Vec2 centre{x, y};
      for (const Vec2& way : {Vec2(1, 1), Vec2(1, -1), Vec2(-1, 1), Vec2(-1, -1)}) {
        cloth.Line(centre + way * 9.0f, centre + way * 17.0f, 13, fabric.trim)
            .Circle(centre + way * 13.0f, 2.5f, fabric.main);
      }
      cloth.Circle(centre + Vec2(kCell / 2, 0), 3, kWhite);
    }
  }
  Edging(cloth, fabric.main.Shaded(0.6f));
  Zip(cloth, fabric.trim);
}

void PaintRacing(Painter& cloth, const JacketCloth& fabric) {
  cloth.Polygon({{0, 0}, {256, 0}, {256, 128}, {160, 78}, {90, 78}, {0, 116}}, fabric.trim)
      .Polygon({{0, 124}, {90, 86}, {160, 86}, {256, 136}, {256, 154}, {160, 104}, {90, 104}, {0, 142}},
               kWhite)
      .Polygon({{105, 130}, {145, 130}, {175, kHemRow}, {75, kHemRow}}, fabric.trim)
      .Rect({kSleeve - 4, 0}, {kWidth, 104}, fabric.trim)
      .Rect({kSleeve - 4, 112}, {kWidth, 16}, kWhite)
      .Rect({kSleeve - 4, 250}, {kWidth, 22}, fabric.trim);
  for (float row = 172; row < 230; row += 16)
    cloth.Line({226, row}, {256, row + 6}, 7, fabric.main.Shaded(1.9f));
  Zip(cloth, fabric.main.Shaded(2.4f));
}

}  // namespace

Shape JacketTrunk() {
  constexpr float kRounding = 1.5f;  // the trunk is this much wider than deep
  Shape trunk = anatomy::Torso(0);
  for (Vertex& vertex : trunk.vertices) {
    const Vec3 point = vertex.position;
    // Scaling z makes the trunk nearly round, so the columns are spread evenly. The front gives
    // angle 0 and column 0, the side 90 degrees and column 125, the back 180 degrees and column
    // 250. The absolute x lays both halves on the same picture.
    vertex.uv = UvAt(kSpine * std::atan2(std::abs(point.x), point.z * kRounding) / kPi, point.y);
  }
  return trunk;
}

Shape JacketSleeve() {
  Shape sleeve = anatomy::Sleeve(0);
  for (Vertex& vertex : sleeve.vertices) {
    // A loft's u starts at the front, so a quarter turn on it is at the outside.
    const float fromOutside = std::abs(DeltaAngle(90, vertex.uv.x * 360)) / 180;
    // The outside, u = 0.25, gives 0 and column 262; the inside, u = 0.75, gives 1 and column 352.
    // At the front u = 0 and u = 1 both give 0.5, so the loft's seam doesn't show. The old u must
    // be read before this line replaces it.
    vertex.uv = UvAt(Lerp(kSleeve, kWidth, fromOutside), vertex.position.y);
  }
  return sleeve;
}

Image PaintFabric(const JacketCloth& fabric) {
  // The main colour fills the picture first, so the patterns paint only what differs from it.
  Image image(int(kWidth), int(kHeight), fabric.main);
  Painter cloth(image);
  switch (fabric.pattern) {
    case JacketCloth::Pattern::Track: PaintTrack(cloth, fabric); break;
    case JacketCloth::Pattern::Stitched: PaintStitched(cloth, fabric); break;
    case JacketCloth::Pattern::Flannel: PaintFlannel(cloth, fabric); break;
    case JacketCloth::Pattern::Batik: PaintBatik(cloth, fabric); break;
    case JacketCloth::Pattern::Racing: PaintRacing(cloth, fabric); break;
  }
  return image;
}

}  // namespace palun
