/*
 * Fills the town with things to ride to: a tour of destinations, a minimap, a workshop and a house
 * for sale. Each place is a trigger box from AddZone with its own component on it, and AddBeacon
 * can mark the spot with a glowing ring and a label. AddPlacesToVisit builds the minimap before
 * the tour, which keeps a handle to it, and the notifications before the house offer, whose button
 * closes it through them.
 */
#include "content/world/free_ride.h"
#include "engine/modelling/painter.h"
#include "engine/modelling/shapes.h"
#include "engine/physics/collider.h"
#include "engine/render/renderers.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/world_text.h"
#include "modes/world/animated_props.h"
#include "modes/world/minimap.h"
#include "modes/world/places_to_visit.h"
#include "shell/notifications.h"

namespace palun {
namespace {

// The collider is lifted by half its height, so the pose marks the ground under the zone: a box 3
// high reaches from 0 to 3 above it.
Object& AddZone(Scene& scene, std::string name, const Pose& pose, Vec3 size) {
  Object& zone = scene.AddObject(std::move(name), pose.position, pose.rotation);
  zone.layer = Layer::Zone;
  zone.Add<BoxCollider>(size, kUp * (size.y / 2)).isTrigger = true;
  return zone;
}

// A ring of light that fades upwards, under a label that turns to the camera.
void AddBeacon(Object& zone, std::string_view text, Color color, float radius, float height) {
  // A tube with no caps, so its inside shows too and the material has to be two-sided. Alpha falls
  // from 0.6 at the foot to 0 at the top edge.
  Shape ring = Lathe({{radius, 0}, {radius, height}}, 28);
  ring.Tint([&](const Vertex& vertex) { return color.WithAlpha(0.6f * (1 - vertex.position.y / height)); });
  zone.AddChild("Beacon").Add<MeshRenderer>(
      ring.ToMesh(), std::make_shared<Material>(
                         Material{.name = "Beacon", .unlit = true, .blend = Blend::Alpha, .twoSided = true}));
  auto& label = zone.AddChild("Label", kUp * (height + 1.2f)).Add<WorldText>();
  label.height = radius * 0.22f;
  label.color = color;
  label.backing = theme::kPanel;
  label.SetText(text);
  label.Self().Add<HadapPlayer>();
}

// The gate is the one bone of its animator.
Animator& AnimateGate(Object& gate, float width) {
  // The rail takes the gate's pose, so an offset of zero is the closed gate, and opening slides it
  // by the given width along its own right.
  Object& rail = gate.GetScene().AddObject("Rel Pagar", gate.Position(), gate.Rotation());
  gate.SetParent(&rail);
  auto& animator = rail.Add<Animator>();
  animator.bones[0] = gate;
  animator.states = {{"Tertutup", {{0, {.hipOffsets = {kZero}}}}},
                     {"Terbuka", {{0, {.hipOffsets = {kRight * width}}}}}};
  const auto wanted = [](Animator& self) { return self.Parameter("BukaPager") != 0; };
  // The gate opens while BukaPager is not zero. Closing needs that back at zero and the TutupPagar
  // trigger as well, and the trigger is taken only after the first test passes.
  animator.transitions = {
      {"Tertutup", "Terbuka", wanted, 1.2f},
      {"Terbuka", "Tertutup", [=](Animator& self) { return !wanted(self) && self.TakeTrigger("TutupPagar"); },
       1.2f}};
  return animator;
}

// Returns the offer.
Object& AddHouse(ScreenKit& hud, const TownLayout& town, Tamro_CanvasNotif& notifications) {
  Scene& scene = hud.Root().GetScene();
  auto& house = scene.AddObject("Rumah").Add<RumahManager>();
  const Pose& front = town.houseFront;
  house.circleRumah =
      AddZone(scene, "CircleRumah", {front.position - front.rotation * kForward * 1.2f}, {3.2f, 3, 3.2f});
  house.circleRumah->Add<BeliRumahTrigger>();
  AddBeacon(*house.circleRumah, "Rumah dijual", theme::kGood, 1.6f, 1.2f);
  town.houseSaleSign->SetParent(house.circleRumah);
  // The zone takes the gate's pose but is not its child, so it stays put while the gate slides. It
  // is 1.5 wider than the gate on either side and reaches 6 before and behind.
  house.TriggerPager =
      AddZone(scene, "TriggerPager", town.houseGate->WorldPose(), {town.gateWidth + 3, 3, 12});
  house.TriggerPager->Add<PagerTrigger>().pagerAnimator = AnimateGate(*town.houseGate, town.gateWidth);

  return hud
      .Panel("TawaranRumah",
             [&] {
               hud.Title("Rumah dijual");
               hud.Note(fmt::format("Harganya {}. Pagarnya hanya terbuka untuk pemilik.", house.hargaRumah));
               hud.Row("Pilihan", [&] {
                 hud.Button("BeliRumah", Icon::Coin, "Beli")
                     .Accent()
                     .Flex()
                     .OnClick(house, &RumahManager::BeliRumah);
                 hud.Button("TutupTawaran", Icon::Close, "Nanti")
                     .Flex()
                     .OnClick(notifications,
                              [&notifications] { notifications.NotifCustomTutup(notice::kHouseOffer); });
               });
             })
      .Size(380, 0)
      .At(Anchor::Top, {0, 90})
      .Hidden()
      .Self();
}

TexturePtr PaintMap(const TownLayout& town) {
  constexpr float kPixelsPerMetre = 0.5f;
  const Vec3 size = town.limits.Size() * kPixelsPerMetre;
  Image image(int(size.x), int(size.z), Color::Hex(0x1F3A30));
  Painter painter(image);
  // World z grows upwards on the map but rows grow downwards, so z is measured from its maximum. A
  // point 40 m right of the left edge and 60 m below the top one lands at (20, 30).
  const auto onMap = [&](Vec3 point) {
    return Vec2(point.x - town.limits.min.x, town.limits.max.z - point.z) * kPixelsPerMetre;
  };
  const auto paint = [&](const TownRoad& road, bool closed) {
    const Path& line = road.centreLine;
    // A closed road starts at 0, where the index wraps to the last point and joins the ends: of
    // four points, 3 to 0. An open one starts at 1 and never wraps.
    for (size_t i = closed ? 0 : 1; i < line.size(); ++i) {
      painter.Line(onMap(line[(i + line.size() - 1) % line.size()]), onMap(line[i]),
                   road.width * kPixelsPerMetre + 1, Color::Hex(0x8793A6));
    }
  };
  paint(town.ring, true);
  for (const TownRoad& street : town.streets) paint(street, false);
  return std::make_shared<Texture>(Texture{.name = "Map",
                                           .image = std::move(image),
                                           .filter = TextureFilter::Linear,
                                           .repeat = false,
                                           .keepPixels = false});
}

Minimap& AddMinimap(ScreenKit& hud, const TownLayout& town) {
  const Widget window =
      hud.Picture("Minimap", PaintMap(town), {160, 160}).At(Anchor::TopLeft, {theme::kMargin, 86});
  auto& picture = window.As<UiImage>();
  picture.cornerRadius = UiImage::kRound;
  picture.borderWidth = 3;
  picture.borderColor = theme::kSolidPanel;
  auto& map = window.Self().Add<Minimap>();
  // This has to be the area that PaintMap drew, or the marks drift off the painted roads.
  map.area = town.limits;
  map.roads.AddRoad(town.ring.centreLine, true);
  for (const TownRoad& street : town.streets) map.roads.AddRoad(street.centreLine, false);
  ScreenKit marks(window.Self());
  for (int i = 0; i < 32; ++i)
    map.dots.push_back(marks.Box("Rute", theme::kAccent, UiImage::kRound).Size(6, 6));
  marks.Box("Kamu", kWhite, UiImage::kRound).Size(12, 12);
  map.flag = marks.Symbol(Icon::Flag, 24, theme::kBad);
  return map;
}

void AddDestinations(Scene& scene, const TownLayout& town, Minimap& map) {
  auto& tour = scene.AddObject("Tujuan").Add<DestinationController>();
  tour.minimapRoutes = map;
  for (const auto& [name, position] : town.destinations) {
    // The list is still empty on the first pass, so the first zone starts active and the rest
    // hidden. Adding to it before this line would hide them all.
    Object& zone =
        AddZone(scene, "Tujuan " + name, {position}, {14, 6, 14}).SetActive(tour.destinations.empty());
    zone.Add<DestinationPointTriggers>();
    AddBeacon(zone, name, theme::kAccent, 6.5f, 3.5f);
    tour.destinations.emplace_back(zone);
  }
}

}  // namespace

void AddPlacesToVisit(ScreenKit& hud, const TownLayout& town) {
  Scene& scene = hud.Root().GetScene();
  AddDestinations(scene, town, AddMinimap(hud, town));
  town.water->Add<WaterScroller>().scrollSpeed = 0.15f;

  // The beacon's radius is half the zone's side, so the ring touches the edges of the trigger.
  Object& workshop = AddZone(scene, "Bengkel Ceper", town.workshop, {4, 3, 4});
  workshop.Add<CeperMotor>();
  AddBeacon(workshop, "Ceper", Color::Hex(0x5CC8FF), 2, 0.9f);

  auto& notifications = scene.AddObject("Notifikasi").Add<Tamro_CanvasNotif>();
  notifications.ObjNotif = {
      hud.Toast("NotifTujuan", Icon::Flag, "Sampai di tujuan!", theme::kGood),
      hud.Toast("NotifCeper", Icon::Height, "Motormu sudah ceper!"), AddHouse(hud, town, notifications),
      hud.Toast("NotifTurunMobil", Icon::Walk, "Tak ada tempat untuk menurunkan motor di sini", theme::kBad)};
}

}  // namespace palun
