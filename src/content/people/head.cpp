// The head, its hair and its helmets. They are laid out on a globe: yaw 0 is the nose and 90 the right
// ear, pitch 90 the crown.
#include "content/people/head.h"

#include "content/people/anatomy.h"
#include "engine/math/curve.h"

namespace palun::anatomy {
namespace {

constexpr Vec3 kGlobe{0, 1.565f, 0.008f};  // its centre, in the space that the shapes are drawn in
constexpr Color kInk = Color::Hex(0x241A17), kPadding = Color::Hex(0x25262B);

// Moves the globe's centre to the origin first, so that the scale shrinks a shape about that
// centre and not about the ground. Head, face, hair and helmet each pass through once, which keeps
// them aligned; anything added afterwards must already be measured from the head's joint.
Shape OnNeck(Shape shape) { return shape.Move(-kGlobe).Scale(0.95f).Move(kSkull); }

// Pitch is negated because a positive turn about x dips the nose. Pitches past 90 run over the
// crown and down the back: 168 is 12 degrees above the horizon behind.
Vec3 Towards(float yaw, float pitch) { return Euler(-pitch, yaw, 0) * kForward; }

// `lift` is the height above the skin.
Vec3 OnHead(float yaw, float pitch, float lift = 0) {
  // Above the equator `low` is 0 and this is a plain ellipsoid. Below it the jaw narrows and
  // slides forward with the square of the depth: straight down, the point lies 0.128 under the
  // centre and 0.022 ahead of it.
  const Vec3 way = Towards(yaw, pitch);
  const float low = std::max(0.0f, -way.y);
  const Vec3 radii{0.112f * (1 - 0.12f * low * low), 0.128f, 0.118f};
  return kGlobe + way * (radii + lift) + kForward * (0.022f * low * low);
}

// Below its equator a helmet comes down nearly straight, and juts out round the chin.
Vec3 OnHelmet(float yaw, float pitch, float lift = 0) {
  const float low = std::max(0.0f, -SinDeg(pitch)), front = std::max(0.0f, CosDeg(yaw));
  // At the nose and pitch -66, `low` squared is about 0.83, so the forward part grows by 1 + 0.72
  // * 0.83, or 1.6, and the chin stands some 10 cm ahead of the centre instead of 6. From the ears
  // back `front` is 0.
  const Vec3 way =
      Towards(yaw, pitch) * Vec3(1 + 0.2f * low * low, 1, 1 + (0.12f + 0.6f * front) * low * low);
  return kGlobe + Vec3(0, 0.008f, -0.004f) + way * (Vec3(0.143f, 0.152f, 0.156f) + lift);
}

using Globe = Vec3 (*)(float yaw, float pitch, float lift);

// A piece of a globe, `span` degrees either side of the nose, between pitches that vary with the yaw.
struct Patch {
  // Walks from +span to -span in `columns` + 1 points; `down` is 0 on the top curve and 1 on the
  // bottom one. The curves are read at the yaw's absolute value, so both sides match. At a span of
  // 180 the first and last points meet behind the head and close the ring.
  Path Row(float down, float height) const {
    Path row;
    for (int i = 0; i <= columns; ++i) {
      const float yaw = span * (1 - 2.0f * i / columns);
      row.push_back(
          globe(yaw, Lerp(top.Evaluate(std::abs(yaw)), bottom.Evaluate(std::abs(yaw)), down), height));
    }
    return row;
  }
  // With a `thickness`, the lower edge turns in by that much.
  Shape Sheet(float thickness = 0) const {
    std::vector<Path> all;
    for (int i = 0; i <= rows; ++i) all.push_back(Row(float(i) / rows, lift));
    // Where `thickness` exceeds `lift`, the edge ends under the skin and leaves no gap: the hair's
    // 0.013 less 0.016 is 3 mm inside.
    if (thickness > 0) all.push_back(Row(1, lift - thickness));
    return Skin(all, 60);
  }

  // Several patches are filled in by position, so this order must hold: `bottom` comes before
  // `top`.
  Globe globe;
  Curve bottom;
  Curve top{{0, 90}};
  float lift = 0;
  float span = 180;
  int columns = 24;
  int rows = 7;
};

// A flattened ball lying on the face.
Shape Spot(float yaw, float pitch, Vec3 radii, float lift, int sides = 8) {
  // The ball is scaled before it is turned to its place, so `radii` mean half width, half height
  // and depth through the skin wherever it lies.
  return Sphere(1, sides).Rotate(90, 0, 0).Scale(radii).Rotate(-pitch, yaw, 0).Move(OnHead(yaw, pitch, lift));
}

Shape Stroke(const Path2& yawsAndPitches, const std::vector<float>& radii) {
  Path path;
  for (const Vec2& at : Spline2(yawsAndPitches, 2)) path.push_back(OnHead(at.x, at.y));
  return TaperedTube(path, radii, 4);
}

// A lock of hair that grows at one place and ends in a point at another.
Shape Lock(Vec2 from, Vec2 to, float tipLift, float radius) {
  // The middle is a plain average of angles, so the yaws must not wrap: 350 to 10 would pass
  // through 180, behind the head, where 350 to 370 would not. The root starts 4 mm under the skin,
  // which hides its end.
  const Vec2 middle = Lerp(from, to, 0.5f);
  return TaperedTube({OnHead(from.x, from.y, -0.004f), OnHead(middle.x, middle.y, 0.006f + tipLift / 2),
                      OnHead(to.x, to.y, tipLift)},
                     {radius, radius * 0.85f, 0.002f}, 5);
}

Shape Hijab() {
  const Curve opening{{0, 30}, {30, 26}, {50, 0}, {62, -70}};
  Shape scarf = Patch{.globe = OnHead, .bottom = opening, .lift = 0.016f, .columns = 28}.Sheet(0.02f);
  // Closes the chin. It reaches yaw 70, past the opening's edge at 62, and lies 4 mm lower, so its
  // ends tuck under the scarf.
  scarf.Add(Patch{OnHead, {{0, -88}}, {{0, -54}, {30, -48}, {62, -10}}, 0.012f, 70, 10, 3}.Sheet());
  return scarf.Add(Loft({{{0, 1.36f, 0}, 0.27f, 0.235f},
                         {{0, 1.405f, -0.002f}, 0.22f, 0.195f},
                         {{0, 1.445f, 0}, 0.18f, 0.18f},
                         {{0, 1.5f, -0.01f}, 0.19f, 0.17f}},
                        {.sides = 12, .steps = 2, .axis = kUp}));
}

Shape HairTop(HairCut cut) {
  Shape hair;
  if (cut == HairCut::Spiky) {
    // Fewer locks near the crown keep the gaps alike as the rings shrink: 36 degrees apart at
    // pitch 36 and 120 apart at pitch 78 both come to 25 to 29 degrees along the surface.
    for (const auto& [pitch, count] : {std::pair{36.0f, 10}, {58.0f, 7}, {78.0f, 3}}) {
      for (int i = 0; i < count; ++i) {
        const float yaw = 360.0f * i / count;
        hair.Add(Lock({yaw, pitch}, {yaw + 6, pitch + 10}, 0.062f, 0.034f));
      }
    }
  } else if (cut == HairCut::Mohawk) {
    for (float pitch = 42; pitch < 175; pitch += 18)
      hair.Add(Lock({0, pitch}, {0, pitch + 6}, 0.075f, 0.028f));
  } else if (cut == HairCut::Curly) {
    constexpr int kCurls = 36;
    // Equal steps in height cut a sphere into equal areas, so the curls spread evenly. The last
    // sine is 1 - 0.86 * 35 / 36, or 0.16, which is about 9 degrees above the cap's own equator.
    for (int i = 0; i < kCurls; ++i) {
      // A sunflower spiral on a cap that is tipped back.
      const Vec3 way = Euler(-38, 0, 0) * Towards(i * 137.5f, std::asin(1 - 0.86f * i / kCurls) * kRadToDeg);
      hair.Add(Sphere(0.047f, 6).Move(kGlobe + way * 0.128f));
    }
  } else {
    for (const float yaw : {-42, -20, 2, 24}) hair.Add(Lock({yaw - 14, 68}, {yaw + 20, 22}, 0.012f, 0.032f));
    hair.Add(Lock({-40, 66}, {-66, 14}, 0.012f, 0.028f));
  }
  return hair;
}

// A stripe over the top, from `inner` to `outer` metres either side of the middle.
Shape Stripes(const Shape& shell, float inner, float outer) {
  // The inflated copy keeps a stripe 1.5 mm clear of the shell. Only the right half is cut, then
  // mirrored, so an `inner` of 0 joins both halves into one stripe twice `outer` wide.
  return shell.Copy().Inflate(0.0015f).Clip({inner, 0, 0}, kRight).Clip({outer, 0, 0}, -kRight).Mirror();
}

Shape Peak(float pitch, float reach, float rise) {
  const Path root = Patch{.globe = OnHelmet, .bottom = {{0, pitch}}, .span = 62, .columns = 8}.Row(1, 0);
  Path edge = root;
  // The push fades with the cube of the distance from the middle: whole at the centre, 0.875 of it
  // halfway out and nothing at the ends, so the corners stay on the shell.
  for (Vec3& point : edge)
    point += Vec3(0, rise, reach) * (1 - std::pow(std::abs(point.x / root[0].x), 3.0f));
  return Skin({root, edge}).TwoSided().Add(Tube(edge, 0.004f, 4));
}

}  // namespace

Shape HeadShape() {
  Shape head = Patch{.globe = OnHead, .bottom = {{0, -90}}, .columns = 18, .rows = 12}.Sheet();
  head.Add(Spot(0, -14, {0.014f, 0.013f, 0.015f}, 0).Tint(Color::Hex(0xFFEDE6)));
  head.Add(Spot(90, -8, {0.018f, 0.027f, 0.014f}, 0.002f, 6).Mirror());
  // The neck joins after OnNeck because its ends are already measured from the head's joint.
  return OnNeck(head).Add(Capsule({0, -0.02f, -0.012f}, {0, 0.04f, 0}, 0.047f).Tint(kWhite.Shaded(0.93f)));
}

Shape FaceShape(int face) {
  struct Features {
    Vec2 eye;  // the white's half width and height
    Vec2 iris;
    float yaw;   // of the eyes' centres
    Path2 brow;  // the right one, in yaws and pitches
    float browWeight;
    Path2 mouth;
    Color lips;
    bool moustache = false;
  };
  // kFaceCount must equal the number of entries: were it larger, the array would end in blank
  // faces.
  static const std::array<Features, kFaceCount> kFaces{
      Features{{0.02f, 0.021f},
               {0.0135f, 0.0165f},
               23,
               {{13, 14}, {24, 16.5f}, {35, 13}},
               1,
               {{-17, -28}, {-8, -33}, {8, -33}, {17, -28}},
               Color::Hex(0x8A3A30)},
      // Narrow eyes under straight, heavy brows, and a straight mouth.
      Features{{0.019f, 0.0125f},
               {0.012f, 0.0115f},
               22,
               {{12, 10.5f}, {24, 11.5f}, {36, 10}},
               1.35f,
               {{-13, -31}, {0, -32.5f}, {13, -31}},
               Color::Hex(0x7A3430)},
      // Round eyes, thin arched brows and a wide smile.
      Features{{0.022f, 0.024f},
               {0.015f, 0.018f},
               24,
               {{12, 16.5f}, {23, 21}, {35, 15.5f}},
               0.65f,
               {{-21, -26}, {-10, -34.5f}, {10, -34.5f}, {21, -26}},
               Color::Hex(0xA8464A)},
      // Small eyes, level brows, and a moustache over a short mouth.
      Features{{0.018f, 0.017f},
               {0.0115f, 0.0135f},
               22,
               {{11, 13}, {23, 15.5f}, {35, 14}},
               1.2f,
               {{-11, -34}, {0, -34.5f}, {11, -34}},
               Color::Hex(0x7E3A32),
               true}};
  const Features& look = kFaces[std::clamp(face, 0, kFaceCount - 1)];
  Shape shape = Stroke(look.mouth, {0.002f, 0.0042f, 0.0042f, 0.002f}).Tint(look.lips);
  if (look.moustache) {
    shape.Add(Stroke({{-17, -27.5f}, {-6, -24}, {6, -24}, {17, -27.5f}}, {0.003f, 0.0065f, 0.0065f, 0.003f})
                  .Tint(kInk));
  }
  // Each layer must stand out beyond the last: the white reaches 4 mm above the skin (5 - 1), the
  // iris 6 mm and the glint 7.5 mm.
  Shape side = Spot(look.yaw, -1, {look.eye.x, look.eye.y, 0.005f}, -0.001f, 10).Tint(kWhite);
  side.Add(Spot(look.yaw - 1, -1, {look.iris.x, look.iris.y, 0.004f}, 0.002f, 10).Tint(kInk));
  side.Add(Spot(look.yaw + 1, 2, {0.004f, 0.004f, 0.002f}, 0.0055f, 5).Tint(kWhite));
  const float weight = look.browWeight;
  side.Add(Stroke(look.brow, {0.0045f * weight, 0.005f * weight, 0.0025f * weight}).Tint(kInk));
  return OnNeck(shape.Add(side.Mirror()));
}

Shape HairShape(HairCut cut, Color color, bool underHelmet) {
  if (cut == HairCut::Hijab) return OnNeck(Hijab().Tint(color));
  const bool isLong = cut == HairCut::Ponytail || cut == HairCut::Long;
  // The short hairline dips to -10 before the ear, rises to 8 above it at yaw 90 and falls again
  // to the nape, so the ear, centred at pitch -8, stays free. The long one passes below the ear.
  const Curve hairline = isLong ? Curve{{0, 38}, {45, 28}, {75, -32}, {180, -50}}
                                : Curve{{0, 36}, {50, 32}, {72, -10}, {90, 8}, {125, -30}, {180, -42}};
  Shape shape =
      Patch{.globe = OnHead, .bottom = hairline, .lift = 0.013f, .columns = 20, .rows = underHelmet ? 4 : 6}
          .Sheet(0.016f);
  // These locks hang out below a helmet too. A step of 22.5 is exact in binary, so the loop does
  // reach 270 and the sides match.
  if (cut == HairCut::Long) {
    for (float yaw = 90; yaw <= 270; yaw += 22.5f) shape.Add(Lock({yaw, 5}, {yaw, -52}, 0.075f, 0.028f));
  }
  // Tint colours what the shape holds so far, so the cap comes before the top. A mohawk keeps a
  // dark cap under its coloured crest.
  shape.Tint(cut == HairCut::Mohawk ? kInk : color);
  if (!underHelmet) shape.Add(HairTop(cut).Tint(color));
  if (cut == HairCut::Ponytail) {
    // The helmets' rims end between pitch -28 and -38 at the back, so under one the tail is tied
    // lower, at -42.
    const Vec3 knot = underHelmet ? OnHead(180, -42, 0.012f) : OnHead(180, 22, 0.018f);
    const Path tail{knot, knot + Vec3(0, -0.015f, -0.05f), knot + Vec3(0, -0.1f, -0.075f),
                    knot + Vec3(0.01f, -0.21f, -0.06f)};
    shape.Add(TaperedTube(Spline(tail, 2), {0.018f, 0.036f, 0.036f, 0.004f}, 7).Tint(color));
    shape.Add(Sphere(0.028f, 6).Move(knot).Tint(Color::Hex(0xF0527A)));
  }
  return OnNeck(shape);
}

Shape HelmetShape(HelmetCut cut, Color main, Color trim) {
  const bool isClosed = cut == HelmetCut::FullFace || cut == HelmetCut::Trail;
  const Curve rim = isClosed                  ? Curve{{0, -66}, {90, -56}, {180, -38}}
                    : cut == HelmetCut::Retro ? Curve{{0, 22}, {45, 18}, {85, -22}, {180, -28}}
                                              : Curve{{0, 22}, {42, 19}, {72, -44}, {180, -36}};
  const Patch dome{
      .globe = OnHelmet, .bottom = rim, .columns = isClosed ? 24 : 28, .rows = isClosed ? 10 : 7};
  const Shape shell = dome.Sheet();
  Shape shape = shell.Copy().Tint(main);
  // A lip that starts just above the rim, passes 5 mm outside it and turns 35 mm inwards, towards
  // the head.
  shape.Add(Skin({dome.Row(0.97f, 0.003f), dome.Row(1.0f, 0.005f), dome.Row(1, -0.035f)}, 80).Tint(kPadding));
  const Patch visor{OnHelmet, {{0, -22}, {50, -18}, {82, -2}}, {{0, 18}, {82, 10}}, 0.005f, 80, 12, 3};
  const Shape pivots =
      Sphere(1, 8).Scale({0.008f, 0.02f, 0.02f}).Move(OnHelmet(86, 4)).Mirror().Tint(kPadding);

  switch (cut) {
    case HelmetCut::OpenFace:
      shape.Add(Stripes(shell, 0.012f, 0.046f).Tint(trim)).Add(pivots);
      // The visor is pushed up.
      shape.Add(Patch{OnHelmet, {{0, 24}, {45, 21}, {84, 0}}, {{0, 52}, {84, 12}}, 0.009f, 84, 14, 3}
                    .Sheet(0.01f)
                    .Tint(Color::Hex(0x2C3A4E)));
      break;
    case HelmetCut::Retro:
      shape.Add(Stripes(shell, 0, 0.03f).Tint(trim)).Add(Peak(23, 0.05f, -0.008f).Tint(trim));
      break;
    case HelmetCut::FullFace:
      shape.Add(Stripes(shell, 0.03f, 0.07f).Tint(trim)).Add(pivots);
      shape.Add(ExtrudeSide({{-0.07f, 0.135f}, {-0.175f, 0.105f}, {-0.13f, 0.06f}}, 0.11f, 0.008f, 1)
                    .Move(kGlobe)
                    .Tint(trim));
      shape.Add(visor.Sheet(0.006f).Tint(Color::Hex(0x3D5F8C)));
      break;
    case HelmetCut::Trail:
      shape.Add(Patch{OnHelmet, {{0, -8}}, {{0, 8}}, 0.003f, 180, 24, 1}.Sheet().Tint(kPadding));
      shape.Add(Peak(26, 0.095f, 0.028f).Tint(trim)).Add(Stripes(shell, 0, 0.022f).Tint(trim));
      shape.Add(Sphere(0.04f, 8).Move(OnHelmet(0, -42, -0.016f)).Tint(kPadding));
      shape.Add(visor.Sheet(0.006f).Tint(Color::Hex(0x35A8D8)));
      break;
  }
  return OnNeck(shape);
}

}  // namespace palun::anatomy
