/*
 * Paints the textures of the scenery's fabrics in code and wraps them in materials.
 * SceneryMaterial picks the settings of a fabric and, where it has a texture, hands one of the
 * pattern functions to Painted, which runs it over an image. GroundTileSize says how far that
 * image stretches on the ground, so a pattern's counts and this size together decide how large its
 * details look.
 */
#include "content/places/kit/surfaces.h"

#include "engine/app.h"
#include "engine/math/random.h"
#include "engine/modelling/painter.h"

namespace palun {
namespace {

// Each pattern maps a point of the unit square to a colour, and tiles.
using Pattern = Color (*)(Vec2);

// The number that scales the point also goes to Noise as its second argument. The two must stay
// equal for the blotches to meet at the edges of the square.
float Blotches(Vec2 at, int across) { return Noise(at * float(across), across); }

Color RoofTiles(Vec2 at) {
  const Vec2 within = glm::fract(at * 4.0f);
  const float weathering = Noise(glm::floor(at * 4.0f));
  const float roll = std::sin(within.x * kPi);
  return kWhite.Shaded((0.8f + 0.2f * roll) * (0.9f + 0.1f * weathering) * Lerp(0.66f, 1, within.y * 3.5f));
}

Color Grass(Vec2 at) {
  const float dry = Blotches(at, 5) * 0.6f + Blotches(at, 17) * 0.4f;
  return Color{0.82f + 0.18f * dry, 0.92f + 0.08f * dry, 0.9f}.Shaded(0.86f + 0.14f * Blotches(at, 110));
}

Color Crops(Vec2 at) {
  // The absolute value folds 4 full waves into 8 ridges, so with a Field tile of 6 m the rows are
  // 0.75 m apart.
  const float row = std::abs(std::sin(at.x * 8 * kPi));
  return kWhite.Shaded(0.78f + 0.12f * row + 0.1f * Blotches(at, 32));
}

Color Slabs(Vec2 at) {
  const Vec2 within = glm::fract(at * 4.0f);
  // Darkening the two low edges is enough, as the next slab brings the others. A slab is 0.75 m of
  // the 3 m tile, so a joint is about 4 cm.
  const float joint = std::min(within.x, within.y) < 0.05f ? 0.88f : 1;
  return kWhite.Shaded(joint * (0.92f + 0.05f * Noise(glm::floor(at * 4.0f)) + 0.03f * Blotches(at, 40)));
}

Color Tarmac(Vec2 at) {
  return kWhite.Shaded(0.8f + 0.06f * Blotches(at, 3) + 0.04f * Blotches(at, 14) + 0.1f * Blotches(at, 128));
}

Color SoftDisc(Vec2 at) {
  // Reaches 0 at the rim and is clamped in the corners, so the square it is drawn on doesn't show.
  const float reach = Clamp01(1 - Length(at * 2.0f - 1.0f));
  return kWhite.WithAlpha(SmoothStep(reach));
}

TexturePtr Painted(App& app, const std::string& name, int side, Pattern pattern,
                   TextureFilter filter = TextureFilter::Mipmapped) {
  // Get is given just the name and the callback, so a different pattern, side or filter needs a
  // name of its own.
  return app.Assets().Get<Texture>("Scenery/" + name, [&] {
    Texture texture{.name = name, .image = Image(side, side), .filter = filter, .anisotropy = 8};
    Painter(texture.image).EachPixel([&](Vec2 pixel, Color) { return pattern(pixel / float(side)); });
    return texture;
  });
}

}  // namespace

// The decal layers follow the order in which surfaces lie on one another: field 1, paving 2,
// asphalt 3, paint 4, glow 5. A new ground fabric needs its place in this order and a size in
// GroundTileSize.
Material SceneryMaterial(App& app, Fabric fabric) {
  switch (fabric) {
    case Fabric::Goods: return {.name = "Goods", .emission = kWhite.Shaded(0.7f), .glowsAtNight = true};
    case Fabric::Tiles: return {.name = "Tiles", .texture = Painted(app, "Tiles", 64, RoofTiles)};
    case Fabric::Window:
      return {.name = "Window",
              .color = Color::Hex(0x4A78A8),
              .emission = Color::Hex(0xFFC870),
              .glowsAtNight = true};
    case Fabric::Sign: return {.name = "Sign", .emission = kWhite.Shaded(0.9f), .glowsAtNight = true};
    case Fabric::Glow:
      return {.name = "Glow",
              .color = kBlack,
              .texture = Painted(app, "Glow", 64, SoftDisc, TextureFilter::Linear),
              .emission = kWhite,
              .glowsAtNight = true,
              .blend = Blend::Additive,
              .decalLayer = 5};
    case Fabric::Soil: return {.name = "Soil", .texture = Painted(app, "Grass", 256, Grass)};
    case Fabric::Field:
      return {.name = "Field", .texture = Painted(app, "Crops", 64, Crops), .decalLayer = 1};
    case Fabric::Paving:
      return {.name = "Paving", .texture = Painted(app, "Slabs", 128, Slabs), .decalLayer = 2};
    case Fabric::Asphalt:
      return {.name = "Asphalt", .texture = Painted(app, "Tarmac", 256, Tarmac), .decalLayer = 3};
    case Fabric::Marking:
      // Road paint is reflective: it stays faintly visible beyond the headlight.
      return {.name = "Marking", .emission = kWhite.Shaded(0.25f), .glowsAtNight = true, .decalLayer = 4};
    default: return materials::Matte();
  }
}

float GroundTileSize(Fabric fabric) {
  switch (fabric) {
    case Fabric::Soil: return 24;
    case Fabric::Field: return 6;
    case Fabric::Paving: return 3;
    case Fabric::Asphalt: return 9;
    default: return 0;
  }
}

}  // namespace palun
