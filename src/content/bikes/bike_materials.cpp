/*
 * Makes the materials that a bike is drawn with and settles which of them are shared. Paints, rims
 * and the common surfaces come from the app's assets under a key, so models share them. Seat
 * covers, decals and plates are new materials on each call, but take their first texture from the
 * assets.
 */
#include "content/bikes/bike_materials.h"

#include <fmt/format.h>

#include "content/bikes/bike_model.h"
#include "engine/app.h"
#include "engine/modelling/painter.h"

namespace palun {

// The key holds the bike and the slot, so models of one bike share a paint; Repaint swaps in
// another material instead of changing this one.
MaterialPtr BikePaint(App& app, int bike, int paintSlot) {
  return app.Assets().Get<Material>(fmt::format("bike/{}/paint{}", bike, paintSlot), [&] {
    const BikeDesign& design = BikeDesigns()[bike];
    return materials::Paint(paintSlot == 0 ? design.paint : design.secondPaint);
  });
}

std::vector<MaterialPtr> RimMaterials(App& app) {
  // One list in the order of RimColors(), so a colour's position finds its material. The return
  // copies the pointers, not the materials.
  return *app.Assets().Get<std::vector<MaterialPtr>>("bike/rims", [] {
    std::vector<MaterialPtr> all;
    for (const RimColor& rim : RimColors())
      all.push_back(std::make_shared<Material>(materials::Paint(rim.color)));
    return all;
  });
}

namespace bikes {
namespace {

MaterialPtr Pictured(Material material, TexturePtr texture) {
  material.texture = std::move(texture);
  return std::make_shared<Material>(std::move(material));
}

TexturePtr Plain(App& app, Color32 color) {
  return app.Assets().Get<Texture>(fmt::format("bike/plain/{},{},{},{}", color.r, color.g, color.b, color.a),
                                   [&] { return Texture{.name = "Polos", .image = Image(4, 4, color)}; });
}

}  // namespace

std::vector<MaterialPtr> SurfaceMaterials(App& app, MaterialPtr main, MaterialPtr secondPaint) {
  const auto shared = [&](std::string_view key, const Material& material) {
    return app.Assets().Get<Material>(key, [&] { return material; });
  };
  // The order is that of Surface. Dress may put another material in place of the first.
  return {std::move(main),
          std::move(secondPaint),
          shared("bike/metal", materials::BrushedMetal(kWhite)),
          shared("bike/chrome", materials::Chrome()),
          shared("bike/matte", {.name = "Plastic", .smoothness = 0.28f}),
          shared("bike/gloss", materials::Paint(kWhite)),
          shared("bike/lamp", {.name = "Lamp",
                               .color = kWhite.Shaded(0.6f),
                               .smoothness = 0.8f,
                               .clearCoat = 1,
                               .emission = kWhite.Shaded(0.9f)}),
          shared("bike/glass", materials::Glass(kWhite.WithAlpha(0.5f)))};
}

MaterialPtr SeatCover(App& app, Color color) { return Pictured(materials::Vinyl(kWhite), Plain(app, color)); }

MaterialPtr DecalPicture(App& app) {
  Material picture = materials::Paint(kWhite);
  picture.blend = Blend::Cutout;
  return Pictured(picture, Plain(app, kClear));
}

MaterialPtr PlatePicture(App& app) {
  return Pictured(materials::Vinyl(kWhite), app.Assets().Get<Texture>("bike/plate", [] {
    constexpr Color kGround = Color::Hex(0x16171A);
    Image image(144, 96, kGround);
    // The second rectangle lies two pixels inside the first on every side, which leaves a white
    // frame two pixels wide.
    Painter(image).Rect({2, 20}, {140, 56}, kWhite, 6).Rect({4, 22}, {136, 52}, kGround, 4);
    return Texture{.name = "Plat", .image = image};
  }));
}

}  // namespace bikes
}  // namespace palun
