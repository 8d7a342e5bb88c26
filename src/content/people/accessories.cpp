// Helmets, hair, backpacks and shoes.
#include "content/people/anatomy.h"
#include "content/people/wardrobe.h"

namespace palun {
namespace {

using anatomy::kSkull;

constexpr Color kInk = Color::Hex(0x1B1C21), kPearl = Color::Hex(0xF1F2F4), kRed = Color::Hex(0xD81E24),
                kOrange = Color::Hex(0xF77A12), kBlue = Color::Hex(0x1A56D6), kLime = Color::Hex(0x7BD41C),
                kLeather = Color::Hex(0x6E4224), kGold = Color::Hex(0xE0AE3C), kVisor = Color::Hex(0x141B2B),
                kHair = Color::Hex(0x1E1612);

// The part of a surface between two parallel planes, lifted a little off it.
Shape Band(Shape shape, Vec3 direction, float from, float to, float lift, Color color) {
  return shape.Clip(direction * from, direction).Clip(direction * to, -direction).Inflate(lift).Tint(color);
}

Shape Dome() { return Sphere(1, 24).Scale({0.135f, 0.14f, 0.152f}).Move({0, 0.008f, -0.005f}); }

// Open at the face: a cap, and cheek pieces behind a slanted plane.
Shape OpenShell(Color color, Color stripe) {
  Shape cap = Dome().Clip({0, 0.048f, 0}, kUp);
  Shape sides = Dome()
                    .Clip({0, 0.048f, 0}, -kUp)
                    .Clip({0, 0, 0.06f}, Normalize(Vec3(0, 0.35f, -1)))
                    .Clip({0, -0.1f, 0}, kUp);
  const Shape shell = cap.Add(sides);
  return shell.Copy()
      .Tint(color)
      .Add(shell.Copy().Inflate(-0.004f).InsideOut().Tint(kInk))
      .Add(Band(shell, kRight, -0.022f, 0.022f, 0.0015f, stripe));
}

Shape ClosedShell(Color color, Color stripe, Color visor) {
  const Shape shell = Loft({{{0, -0.132f, 0.03f}, 0.19f, 0.235f},
                            {{0, -0.085f, 0.018f}, 0.245f, 0.305f},
                            {{0, 0, 0.002f}, 0.27f, 0.312f},
                            {{0, 0.075f, -0.005f}, 0.24f, 0.275f},
                            {{0, 0.128f, -0.008f}, 0.145f, 0.17f},
                            {{0, 0.148f, -0.008f}, 0.01f, 0.01f}},
                           {.sides = 24, .axis = kUp, .creaseAngle = 60});
  return shell.Copy()
      .Tint(color)
      .Add(Band(shell, kRight, -0.03f, 0.03f, 0.0012f, stripe))
      .Add(Band(shell, kUp, -0.14f, -0.112f, 0.002f, kInk))
      .Add(Band(shell, Normalize(Vec3(0, 1, 0.3f)), -0.06f, -0.035f, 0.0016f, stripe))
      .Add(Band(shell, kUp, -0.04f, 0.055f, 0.004f, visor).Clip({0, 0, 0.025f}, Normalize(Vec3(0, 0.2f, 1))));
}

Shape Peak(Color color, float length) {
  return Sphere(1, 12).Scale({0.11f, 0.009f, length}).Rotate(-14, 0, 0).Move({0, 0.085f, 0.11f}).Tint(color);
}

Shape HalfFace() { return OpenShell(kPearl, kRed).Add(Peak(kInk, 0.07f)).Move(kSkull); }
Shape RetroHelmet() {
  Shape goggles = Torus(0.028f, 0.009f, 12, 6).Tint(kGold).Add(Cylinder(0.027f, 0.008f).Tint(kVisor));
  goggles.Aim({0.038f, 0.09f, 0.118f}, {0.25f, 0.6f, 1}).Mirror();
  return OpenShell(kLeather, Color::Hex(0xF2E6C8)).Add(goggles).Move(kSkull);
}
Shape FullFace() { return ClosedShell(kRed, kPearl, kVisor).Move(kSkull); }
Shape CrossHelmet() {
  const Shape beak = Cone(0.07f, 0.025f, 0.09f, 8).Aim({0, -0.095f, 0.17f}, {0, -0.35f, 1}).Tint(kInk);
  return ClosedShell(kLime, kInk, kOrange).Add(Peak(kLime, 0.13f)).Add(beak).Move(kSkull);
}
Shape RaceHelmet() {
  const Shape spoiler =
      RoundedBox({0.16f, 0.018f, 0.1f}, 0.008f).Rotate(-12, 0, 0).Move({0, 0.075f, -0.15f}).Tint(kGold);
  return ClosedShell(kInk, kGold, Color::Hex(0x2AA8E8)).Add(spoiler).Move(kSkull);
}

// Hair stays within a helmet's shell, or hangs below it.
Shape Scalp() {
  return Sphere(1, 18)
      .Scale({0.106f, 0.112f, 0.118f})
      .Move({0, 0.014f, -0.006f})
      .Clip({0, 0.052f, 0.1f}, Normalize(Vec3(0, 1, -0.6f)));
}
Shape Lock(Vec3 radii, Vec3 centre) { return Sphere(1, 10).Scale(radii).Move(centre); }

Shape ShortHair() {
  return Scalp().Add(Lock({0.07f, 0.024f, 0.035f}, {0.012f, 0.078f, 0.072f})).Tint(kHair).Move(kSkull);
}
Shape Quiff() {
  return Scalp()
      .Add(Lock({0.05f, 0.035f, 0.075f}, {0, 0.092f, 0.025f}))
      .Tint(Color::Hex(0xC98F35))
      .Move(kSkull);
}
Shape Ponytail() {
  const Shape tail =
      TaperedTube(Spline({{0, -0.02f, -0.1f}, {0, -0.1f, -0.145f}, {0, -0.19f, -0.15f}, {0, -0.28f, -0.15f}}),
                  {0.025f, 0.036f, 0.028f, 0.004f});
  return Scalp().Add(tail).Tint(Color::Hex(0x4A2616)).Move(kSkull);
}
Shape LongHair() {
  return Scalp()
      .Add(Lock({0.035f, 0.13f, 0.07f}, {0.082f, -0.06f, -0.03f}).Mirror())
      .Add(Lock({0.098f, 0.15f, 0.05f}, {0, -0.07f, -0.085f}))
      .Tint(kHair)
      .Move(kSkull);
}
Shape Mohawk() {
  Shape crest;
  for (float angle = -65; angle <= 45; angle += 22)
    crest.Add(Cone(0.024f, 0.004f, 0.045f, 6).Move({0, 0.118f, 0}).Rotate(angle, 0, 0));
  return Scalp().Inflate(-0.005f).Tint(Color::Hex(0x5A4638)).Add(crest.Tint(kRed)).Move(kSkull);
}

// Backpacks hang from the chest's joint, clear of a hoodie.
Shape Pack(Vec3 size, float rounding, Color color, Color trim) {
  const Vec3 centre{0, 0.02f, -0.125f - size.z / 2};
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
Shape HikingPack() {
  return Pack({0.3f, 0.46f, 0.17f}, 0.06f, Color::Hex(0x4F6B35), kLeather)
      .Add(Rod({-0.2f, 0.29f, -0.23f}, {0.2f, 0.29f, -0.23f}, 0.058f, 10).Tint(kRed));
}

Shape Shoe(Color upper, Color sole, Color trim, float shaft) {
  const Shape foot = Loft({{{0, -0.03f, -0.065f}, 0.06f, 0.07f, 2.5f},
                           {{0, -0.018f, -0.02f}, 0.096f, 0.12f, 2.8f},
                           {{0, -0.03f, 0.06f}, 0.102f, 0.095f, 2.8f},
                           {{0, -0.047f, 0.14f}, 0.098f, 0.062f, 2.8f},
                           {{0, -0.056f, 0.185f}, 0.05f, 0.036f}},
                          {.sides = 12, .steps = 2});
  Shape shoe = foot.Copy()
                   .Tint(upper)
                   .Add(Band(foot, kUp, -0.1f, -0.058f, 0.004f, sole))
                   .Add(Band(foot, Normalize(Vec3(0, -0.5f, 1)), 0.05f, 0.075f, 0.002f, trim));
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
constexpr Accessory kHairstyles[] = {{"Rambut Pendek", 0, ShortHair},
                                     {"Jambul Pirang", 400, Quiff},
                                     {"Kuncir Kuda", 500, Ponytail},
                                     {"Gondrong", 600, LongHair},
                                     {"Mohawk", 900, Mohawk}};
constexpr Accessory kBackpacks[] = {{"Tanpa Ransel", 0, nullptr},
                                    {"Tas Sekolah", 500, SchoolBag},
                                    {"Tas Kurir", 1100, CourierBag},
                                    {"Ransel Gunung", 1700, HikingPack}};
constexpr Accessory kShoes[] = {{"Sepatu Kanvas", 0, Sneakers},
                                {"Sepatu Lari", 500, Runners},
                                {"Bot Kulit", 1100, Boots},
                                {"Bot Balap", 2000, RaceBoots}};

}  // namespace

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
