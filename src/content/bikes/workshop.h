// What bikes are modelled with. Unless a function says otherwise it works in the space of BikeLayout,
// and a side-view outline is (z, y).
#pragma once

#include <array>

#include "content/bikes/bike_designs.h"
#include "content/bikes/bike_layout.h"
#include "engine/modelling/shapes.h"

namespace palun::bikes {

struct Bike : BikeDesign, BikeLayout {
  explicit Bike(int bike) : BikeDesign(BikeDesigns()[bike]), BikeLayout(LayoutOfBike(bike)), id(bike) {}

  template <class T>
  T ByStyle(T classic, T square, T sharp) const {
    return style == BikeStyle::Classic ? classic : style == BikeStyle::Square ? square : sharp;
  }
  // The height of the seat's cover.
  float SeatLine(float z) const;
  float ForkSpan() const { return frontWidth / 2 + 0.04f; }  // from the middle to a fork leg
  float FrontRimRadius() const { return frontRadius - sidewall; }
  float DiscRadius() const { return FrontRimRadius() * 0.6f; }
  float DiscX() const { return ForkSpan() - 0.032f; }

  int id;
};

// The material slots of every piece. Main is the first paint, or else the rim colour, seat cover or
// picture of a piece that has one. Those from Metal on are white and take their colour from a tint.
enum class Surface { Main, SecondPaint, Metal, Chrome, Matte, Gloss, Lamp, Glass };
inline constexpr size_t kSurfaceCount = 8;

struct Finish {
  Surface surface;
  Color tint = kWhite;
};

constexpr Finish Metal(uint32_t rgb) { return {Surface::Metal, Color::Hex(rgb)}; }
constexpr Finish Matte(uint32_t rgb) { return {Surface::Matte, Color::Hex(rgb)}; }
constexpr Finish Gloss(uint32_t rgb) { return {Surface::Gloss, Color::Hex(rgb)}; }
constexpr Finish Glow(uint32_t rgb) { return {Surface::Lamp, Color::Hex(rgb)}; }

inline constexpr Finish kMain{Surface::Main}, kSecond{Surface::SecondPaint}, kChrome{Surface::Chrome},
    kGlass{Surface::Glass, Color::Hex(0x4A6070)};
inline constexpr Finish kAlloy = Metal(0xC4C8CE), kSteel = Metal(0x868B93), kDarkMetal = Metal(0x34363C),
                        kGold = Metal(0xE8B23A), kAnodisedRed = Metal(0xE01820),
                        kAnodisedBlue = Metal(0x2070E8);
inline constexpr Finish kPlastic = Matte(0x2B2D32), kRubber = Matte(0x212225);
inline constexpr Finish kHeadlight = Glow(0xE8E4D4), kTailLight = Glow(0xD80C10), kAmber = Glow(0xF08208);

// Width over height of the photos that pictures are laid out for. A surface shows their middle.
inline constexpr float kPhotoShape = 1.5f;

// The geometry of one object.
struct Piece {
  Piece& Add(Finish finish, Shape shape);
  // The shape and its mirror image.
  Piece& Pair(Finish finish, Shape shape) { return Add(finish, std::move(shape.Mirror())); }
  Piece& Add(const Piece& other);
  // A pair of thin panels, dark inside.
  Piece& Shell(Finish finish, const Shape& outside);
  // Two finishes that meet on a line of the side view, drawn from the rear to the front.
  Piece& TwoTone(Finish above, Finish below, const Shape& shape, Vec2 rear, Vec2 front);
  Piece& Transform(const Mat4& matrix);

  std::array<Shape, kSurfaceCount> surfaces;
};

inline Vec3 WithX(Vec3 point, float x) { return {x, point.y, point.z}; }
inline Vec2 SideView(Vec3 point) { return {point.z, point.y}; }

// A body lofted along the bike through its side view.
struct HullRib {
  float z, bottom, top, width;
};
Shape Hull(const std::vector<HullRib>& ribs, float squareness = 2.6f, float taper = 0, int sides = 20,
           int steps = 2);

// A body lofted upwards through its side view; `point` (0..1) sharpens its front.
struct TowerRib {
  float y, back, front, width;
};
Shape Tower(const std::vector<TowerRib>& ribs, float squareness = 2.6f, float point = 0, int sides = 24);

// A smooth sheet through a grid of points, laid out as for Skin.
Shape Patch(const std::vector<Path>& grid, int steps = 3);
// A flat part with rounded corners and edges, `width` thick and centred on `x`.
Shape Plate(const Path2& outline, float x, float width, float cornerRadius = 0.015f, float bevel = 0.004f);
// A cylinder lying across the bike; a large one has softened edges.
Shape Drum(Vec3 centre, float radius, float width, int sides = 14);
// A bent pipe through its corners.
Shape Pipe(const Path& corners, float radius, float bend = 0.06f, int sides = 6);
// An arch over a wheel, between two angles that run from straight ahead (0) over the top (90).
Shape Mudguard(Vec3 axle, float radius, float from, float to, float width, float skirt);

// The part of a surface that lies within a convex outline of its right side view, or of its front
// view (x, y), lifted off it by `lift`.
Shape StampSide(Shape surface, const Path2& outline, float lift = 0.0015f);
Shape StampFront(Shape surface, const Path2& outline, float lift = 0.002f);

}  // namespace palun::bikes
