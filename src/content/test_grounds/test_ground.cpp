#include "content/places/kit/daylight.h"
#include "content/test_grounds/test_grounds.h"
#include "engine/modelling/painter.h"
#include "engine/modelling/shapes.h"
#include "engine/physics/collider.h"
#include "engine/render/renderers.h"
#include "engine/scene/scene.h"

namespace palun {
namespace {

constexpr float kSlabSize = 8;

TexturePtr PaintSlab() {
  Image image(128, 128, Color::Hex(0xC8C8C8));
  Painter(image)
      .Rect({1, 1}, {126, 126}, kWhite)
      .Rect({1, 1}, {63, 63}, Color::Hex(0xEBEBEB))
      .Rect({64, 64}, {63, 63}, Color::Hex(0xEBEBEB));
  return std::make_shared<Texture>(Texture{.name = "Slab", .image = std::move(image)});
}

}  // namespace

void BuildTestGround(Scene& scene) {
  AddDaylight(scene, Euler(48, 35, 0));
  const TexturePtr slab = PaintSlab();
  const auto paved = [&](uint32_t color) {
    return std::make_shared<Material>(Material{.color = Color::Hex(color), .texture = slab});
  };
  const auto block = [&](const char* name, uint32_t color, Vec3 size, Vec3 centre, float pitch = 0) {
    Object& object = scene.AddObject(name, centre, Euler(pitch, 0, 0));
    object.layer = Layer::Ground;
    object.Add<MeshRenderer>(Box(size).BoxUv(kSlabSize).ToMesh(), paved(color));
    object.Add<BoxCollider>(size);
    // A stop that falls between two of the crash sensor's windows goes unnoticed, so walls announce
    // themselves.
    if (object.Name() == "Wall") object.SetTag("Wall").Add<BoxCollider>(size + 0.1f).isTrigger = true;
  };

  // In tiles, because haze is worked out per vertex.
  Object& field = scene.AddObject("Field");
  field.layer = Layer::Ground;
  Shape tiles = Quad(Vec2(40)).Rotate(90, 0, 0).Move({-780, 0, -780});
  tiles.RepeatAlong(kRight * 40.0f, 40).RepeatAlong(kForward * 40.0f, 40).BoxUv(kSlabSize);
  field.Add<MeshRenderer>(tiles.ToMesh(), paved(0x8A8F98)).castsShadows = false;
  field.Add<BoxCollider>(Vec3(1600, 4, 1600), -kUp * 2.0f);

  block("Ramp", 0xF5B81F, {8, 2, 14}, {-25, 0, 60}, -9);
  block("Slope", 0x6FA85A, {16, 10, 60}, {25, -1, 70}, -8);
  block("Slope", 0x6FA85A, {16, 10, 60}, {25, -1, 128}, 8);
  for (const float z : {-600.0f, 600.0f}) block("Wall", 0xC8603A, {1204, 5, 4}, {0, 2.5f, z});
  for (const float x : {-600.0f, 600.0f}) block("Wall", 0xC8603A, {4, 5, 1196}, {x, 2.5f, 0});

  Shape cones = Cone(0.25f, 0.04f, 0.8f).Move({8, 0.4f, 0}).Mirror().RepeatAlong(kForward * 16.0f, 37);
  scene.AddObject("Cones").Add<MeshRenderer>(
      cones.ToMesh(), std::make_shared<Material>(materials::Matte(Color::Hex(0xFF6A1A))));
}

}  // namespace palun
