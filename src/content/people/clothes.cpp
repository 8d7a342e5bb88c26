// Jackets, hoodies and trousers.
#include "content/people/anatomy.h"
#include "content/people/wardrobe.h"

namespace palun {
namespace {

using namespace anatomy;

// Holds the tables of jackets, hoodies and trousers, and the functions that build their meshes and
// materials. Hoodies and trousers are geometry: tinted body shapes with some ease, put through
// Garment so that they bend with the body. A jacket is only data here, a trouser colour and a
// fabric, which JacketMaterial has painted into a texture. Layers are kept apart by their ease, so
// changing one can make it sink into another.
constexpr Color kInk = Color::Hex(0x22242A), kPearl = Color::Hex(0xEEEFF2), kRed = Color::Hex(0xD2232A),
                kGold = Color::Hex(0xE3B040), kDenim = Color::Hex(0x33507F), kTeal = Color::Hex(0x12909A),
                kOlive = Color::Hex(0x66703F);

using enum JacketCloth::Pattern;

constexpr JacketDesign kJackets[] = {
    {"Jaket Parasut", 0, kDenim, {Track, kTeal, kPearl}},
    {"Jaket Kulit", 900, Color::Hex(0x3A3D45), {Stitched, Color::Hex(0x7A4526), kGold}},
    {"Kemeja Flanel", 600, Color::Hex(0x5E82B5), {Flannel, kRed, kInk}},
    {"Jaket Batik", 1500, kInk, {Batik, Color::Hex(0x63351C), kGold}},
    {"Jaket Balap", 2800, kRed, {Racing, kInk, kRed}}};

// Cuts out the band between two heights and lifts it 3 mm, so that it doesn't lie in the same
// surface as the cloth beneath. A limit may pass the end of the shape: from 0.83 on a sleeve that
// starts at 0.84 just keeps its edge.
Shape Hoop(Shape shape, float from, float to, Color color) {
  return shape.Clip(kUp * from, kUp).Clip(kUp * to, -kUp).Inflate(0.003f).Tint(color);
}

// The ease of 11 mm clears the jacket's trunk, which has none. The details go through OnTorso too,
// so they bend with the cloth: the pocket, from y = 1.01 to 1.11, follows hips and spine, while
// the hood follows the chest alone.
MeshPtr Hoodie(Color color, Color trim, bool sleeves) {
  constexpr float kEase = 0.011f;
  Garment hoodie;
  hoodie
      .OnTorso(Torso(kEase)
                   .Tint(color)
                   .Add(Hoop(Torso(kEase), 0.94f, 0.985f, trim))
                   .Add(Hoop(Torso(kEase), 1.24f, 1.28f, trim)))
      .OnTorso(Torus(0.095f, 0.036f, 14, 7).Rotate(18, 0, 0).Move({0, 1.45f, -0.025f}).Tint(color))
      .OnTorso(
          Sphere(1, 10).Scale({0.105f, 0.09f, 0.05f}).Move({0, 1.39f, -0.125f}).Tint(color.Shaded(0.88f)))
      .OnTorso(RoundedBox({0.2f, 0.1f, 0.03f}, 0.014f).Move({0, 1.06f, 0.113f}).Tint(color.Shaded(0.85f)))
      .OnTorso(Rod({0.035f, 1.42f, 0.09f}, {0.04f, 1.3f, 0.133f}, 0.005f, 5).Mirror().Tint(kPearl));
  if (sleeves) hoodie.OnArms(Sleeve(kEase).Tint(color).Add(Hoop(Sleeve(kEase), 0.83f, 0.88f, trim)));
  return hoodie.ToMesh();
}

MeshPtr GreyHoodie() { return Hoodie(Color::Hex(0x9A9EA6), Color::Hex(0x7B7F88), true); }
MeshPtr YellowVest() { return Hoodie(Color::Hex(0xF5C518), kInk, false); }
MeshPtr PurpleHoodie() { return Hoodie(Color::Hex(0x6A35B8), Color::Hex(0x38E0C8), true); }

constexpr float kTrouserEase = 0.006f;

// The chain gives a reference to the local garment, so the return type must stay a value, which
// copies it.
Garment Trousers(Color color) {
  Garment trousers;
  return trousers.OnTorso(Pelvis(kTrouserEase).Tint(color)).OnLegs(TrouserLeg(kTrouserEase).Tint(color));
}

// Only turn-ups: the jeans themselves go with the jacket.
MeshPtr Jeans() {
  return Garment().OnLegs(Hoop(TrouserLeg(0.002f), 0.09f, 0.14f, Color::Hex(0xA9BCD6))).ToMesh();
}
// The pocket's lower edge, at y = 0.585, is above the knee's blend, which ends at 0.49 + 0.06 =
// 0.55, so it stays stiff when the knee bends.
MeshPtr Cargo() {
  return Trousers(kOlive)
      .OnLegs(RoundedBox({0.04f, 0.15f, 0.12f}, 0.015f).Move({0.178f, 0.66f, 0}).Tint(kOlive.Shaded(0.78f)))
      .ToMesh();
}
// The skin is a leg of its own with 3 mm of ease, under cloth at 12 + 3 mm. The cloth's upper
// limit of 1 cuts nothing, as the leg ends at 0.97.
MeshPtr Shorts() {
  constexpr Color kKhaki = Color::Hex(0xD8B878);
  return Garment()
      .OnTorso(Pelvis(kTrouserEase).Tint(kKhaki))
      .OnLegs(TrouserLeg(0.003f).Tint(kSkin))
      .OnLegs(Hoop(TrouserLeg(0.012f), 0.55f, 1, kKhaki))
      .ToMesh();
}
MeshPtr RacePants() {
  // The z limits leave a strip 4 cm wide on both the outside and the inside of the leg, and the x
  // limit drops the inner one. The extra 2 mm lifts it off the trousers.
  const Shape stripe = TrouserLeg(kTrouserEase + 0.002f)
                           .Clip({0.1f, 0, 0}, kRight)
                           .Clip({0, 0, -0.02f}, kForward)
                           .Clip({0, 0, 0.02f}, -kForward);
  return Trousers(kInk)
      .OnLegs(stripe.Copy().Tint(kRed))
      .OnLegs(Sphere(1, 10).Scale({0.055f, 0.08f, 0.04f}).Move({0.108f, 0.48f, 0.055f}).Tint(kPearl))
      .ToMesh();
}

constexpr Clothing kHoodies[] = {{"Tanpa Hoodie", 0, nullptr},
                                 {"Hoodie Abu", 700, GreyHoodie},
                                 {"Rompi Kuning", 900, YellowVest},
                                 {"Hoodie Ungu", 1500, PurpleHoodie}};
constexpr Clothing kTrousers[] = {{"Celana Jins", 0, Jeans},
                                  {"Celana Kargo", 600, Cargo},
                                  {"Celana Pendek", 400, Shorts},
                                  {"Celana Balap", 1900, RacePants}};

}  // namespace

// Every kind other than Hoodie gets the trousers, so callers must ask only for kinds that belong
// here.
std::span<const Clothing> Clothes(CostumeKind kind) {
  return kind == CostumeKind::Hoodie ? std::span<const Clothing>(kHoodies) : kTrousers;
}

std::span<const JacketDesign> Jackets() { return kJackets; }

// Each call paints a new picture. Repeat is off because the zip lies at u = 0 and the sleeve's
// inside at u = 1, and filtering across the border would mix them.
Material JacketMaterial(const JacketDesign& design) {
  return {.name = design.name,
          .texture = std::make_shared<Texture>(
              Texture{.name = design.name, .image = PaintFabric(design.fabric), .repeat = false}),
          .smoothness = 0.2f};
}

}  // namespace palun
