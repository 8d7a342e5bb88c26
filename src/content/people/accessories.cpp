// Helmets, hair, backpacks and shoes.
#include "content/people/anatomy.h"
#include "content/people/head.h"
#include "content/people/wardrobe.h"

namespace palun {
namespace {

using anatomy::HairCut;
using anatomy::HelmetCut;

// Builds the shapes of helmets, hair, backpacks and shoes in code, and lists them in constant
// tables with a name and a price. Accessories hands out one table by costume kind; a shape is made
// when a caller runs an entry's maker. Small functions without arguments settle colours and sizes,
// then call the shared builders: Pack and Shoe here, HelmetShape and HairShape elsewhere. The
// order of entries matters, as the crowd picks its hair by position and wears shoe 0.
constexpr Color kInk = Color::Hex(0x1B1C21), kPearl = Color::Hex(0xF1F2F4), kRed = Color::Hex(0xD81E24),
                kOrange = Color::Hex(0xF77A12), kBlue = Color::Hex(0x1A56D6), kLime = Color::Hex(0x7BD41C),
                kLeather = Color::Hex(0x6E4224), kGold = Color::Hex(0xE0AE3C);

Shape HalfFace() { return HelmetShape(HelmetCut::OpenFace, kPearl, kRed); }
Shape RetroHelmet() { return HelmetShape(HelmetCut::Retro, Color::Hex(0x2FA79B), Color::Hex(0xF6EBCF)); }
Shape FullFace() { return HelmetShape(HelmetCut::FullFace, kRed, kPearl); }
Shape CrossHelmet() { return HelmetShape(HelmetCut::Trail, kLime, kPearl); }
Shape RaceHelmet() { return HelmetShape(HelmetCut::FullFace, kInk, kGold); }

// The cut and the colour are template arguments so that the lambdas capture nothing. Only then can
// they turn into plain function pointers, which a constant table can hold. The two makers differ
// in HairShape's last argument alone.
template <HairCut kCut, uint32_t kRgb>
constexpr Accessory Hairstyle(const char* name, int price) {
  return {name, price, [] { return HairShape(kCut, Color::Hex(kRgb), false); },
          [] { return HairShape(kCut, Color::Hex(kRgb), true); }};
}

// Backpacks hang from the chest's joint, clear of a hoodie.
Shape Pack(Vec3 size, float rounding, Color color, Color trim) {
  // Keeps the face next to the wearer at z = -0.125 whatever the depth. The school bag, 0.13 deep,
  // gets its centre at -0.19 and its far face at -0.255.
  const Vec3 centre{0, 0.02f, -0.125f - size.z / 2};
  // The path runs over the shoulder, down the chest and back under the arm. Both ends lie at z =
  // -0.14, 15 mm inside the bag, so no gap shows where they meet it.
  Shape straps = Tube(Spline({{0.08f, 0.15f, -0.14f},
                              {0.1f, 0.245f, -0.02f},
                              {0.11f, 0.17f, 0.115f},
                              {0.13f, 0, 0.125f},
                              {0.185f, -0.1f, 0},
                              {0.1f, -0.12f, -0.14f}}),
                      0.014f, 5);
  return RoundedBox(size, rounding, 3)
      .Move(centre)
      .Tint(color)
      .Add(RoundedBox({size.x * 0.7f, size.y * 0.4f, 0.06f}, 0.025f)
               .Move(centre + Vec3(0, -size.y * 0.17f, -size.z / 2))
               .Tint(trim))
      .Add(straps.Mirror().Tint(kInk));
}
Shape SchoolBag() { return Pack({0.27f, 0.35f, 0.13f}, 0.055f, kBlue, kGold); }
Shape CourierBag() { return Pack({0.38f, 0.38f, 0.26f}, 0.02f, kOrange, kPearl); }
// The roll on top is centred at y = 0.29, while the pack ends at 0.02 + 0.23 = 0.25. With a radius
// of 0.058 it sinks 18 mm into the pack.
Shape HikingPack() {
  return Pack({0.3f, 0.46f, 0.17f}, 0.06f, Color::Hex(0x4F6B35), kLeather)
      .Add(Rod({-0.2f, 0.29f, -0.23f}, {0.2f, 0.29f, -0.23f}, 0.058f, 10).Tint(kRed));
}

Shape Shoe(Color upper, Color sole, Color trim, float shaft) {
  constexpr float kInsole = -0.062f, kSoleHeight = 0.026f;
  // Raises each rib by half its height, so the underside stays flat at kInsole while the top
  // varies: a height of 0.11 spans -0.062 to 0.048.
  const auto rib = [](float z, float width, float height) {
    return CrossSection{{0, kInsole + height / 2, z}, width, height, 3, 0.12f};
  };
  const Shape foot =
      Loft({rib(-0.064f, 0.05f, 0.085f), rib(-0.03f, 0.088f, 0.11f), rib(0.03f, 0.09f, 0.105f),
            rib(0.11f, 0.098f, 0.062f), rib(0.16f, 0.078f, 0.048f), rib(0.183f, 0.03f, 0.026f)},
           {.sides = 10, .steps = 1, .creaseAngle = 70});
  const Path2 print{{0, -0.072f}, {0.046f, -0.045f}, {0.049f, 0.04f},  {0.054f, 0.13f},
                    {0, 0.194f},  {-0.054f, 0.13f},  {-0.049f, 0.04f}, {-0.046f, -0.045f}};
  Shape shoe = foot.Copy().Tint(upper);
  // The print is drawn flat, with its y towards the toe, and the turn lays it down. The sole then
  // fills -0.08 to -0.054, overlapping the foot's underside by 8 mm.
  shoe.Add(Extrude(Spline2(print, 2, Ends::Closed), kSoleHeight)
               .Rotate(90, 0, 0)
               .Move(kUp * (anatomy::kSole.y + kSoleHeight / 2))
               .Tint(sole));
  // The toe cap is the same foot cut off ahead of z = 0.13, and 2 mm larger so that it covers the
  // upper.
  shoe.Add(foot.Copy().Inflate(0.002f).Clip({0, 0, 0.13f}, kForward).Tint(sole));
  // Three laces, each 21 mm further forward and 11.5 mm lower, which follows the slope of the
  // instep.
  shoe.Add(Box({0.044f, 0.006f, 0.008f})
               .Move({0, 0.033f, 0.055f})
               .RepeatAlong({0, -0.0115f, 0.021f}, 3)
               .Tint(trim));
  // The shaft rises from the ankle's joint, y = 0, and a slightly wider cuff hides its rim. A
  // shaft of 0 leaves a low shoe.
  if (shaft > 0)
    shoe.Add(Cone(0.058f, 0.07f, shaft).Move({0, shaft / 2, -0.002f}).Tint(upper))
        .Add(Cylinder(0.073f, 0.025f).Move({0, shaft - 0.01f, -0.002f}).Tint(trim));
  return shoe;
}
Shape Sneakers() { return Shoe(kInk, kPearl, kPearl, 0); }
Shape Runners() { return Shoe(kLime, kPearl, kBlue, 0.045f); }
Shape Boots() { return Shoe(kLeather, kInk, kGold, 0.12f); }
Shape RaceBoots() { return Shoe(kPearl, kInk, kRed, 0.24f); }

constexpr Accessory kHelmets[] = {{"Helm Standar", 0, HalfFace},
                                  {"Helm Retro", 700, RetroHelmet},
                                  {"Helm Full Face", 1400, FullFace},
                                  {"Helm Cross", 2000, CrossHelmet},
                                  {"Helm Balap", 3200, RaceHelmet}};
constexpr Accessory kHairstyles[] = {Hairstyle<HairCut::Fringe, 0x2B211E>("Rambut Pendek", 0),
                                     Hairstyle<HairCut::Spiky, 0xD9A441>("Jambul Pirang", 400),
                                     Hairstyle<HairCut::Ponytail, 0x5E3320>("Kuncir Kuda", 500),
                                     Hairstyle<HairCut::Long, 0x2B211E>("Gondrong", 600),
                                     Hairstyle<HairCut::Mohawk, 0xD81E24>("Mohawk", 900),
                                     Hairstyle<HairCut::Curly, 0x33241D>("Kribo", 700),
                                     Hairstyle<HairCut::Hijab, 0xE79AA8>("Hijab", 500)};
// The first entry has no maker, so test for null before calling it.
constexpr Accessory kBackpacks[] = {{"Tanpa Ransel", 0, nullptr},
                                    {"Tas Sekolah", 500, SchoolBag},
                                    {"Tas Kurir", 1100, CourierBag},
                                    {"Ransel Gunung", 1700, HikingPack}};
constexpr Accessory kShoes[] = {{"Sepatu Kanvas", 0, Sneakers},
                                {"Sepatu Lari", 500, Runners},
                                {"Bot Kulit", 1100, Boots},
                                {"Bot Balap", 2000, RaceBoots}};

}  // namespace

// The spans point at constants that live as long as the program. Kinds without a table here, such
// as Hoodie, get an empty span, which must not be indexed.
std::span<const Accessory> Accessories(CostumeKind kind) {
  switch (kind) {
    case CostumeKind::Helm: return kHelmets;
    case CostumeKind::Rambut: return kHairstyles;
    case CostumeKind::Ransel: return kBackpacks;
    case CostumeKind::Sepatu: return kShoes;
    default: return {};
  }
}

}  // namespace palun
