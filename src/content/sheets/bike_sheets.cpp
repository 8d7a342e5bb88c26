/*
 * Makes contact sheets of the bikes: grids of small scenes for checking models by eye. A cell is a
 * function that builds a studio, a bike and a camera when it is run, so adding sheets costs little
 * and no scene exists yet. AddBikeSheets walks the designs once, giving each bike a cell on the
 * overview sheets and the first bike of each family larger sheets of its own. BikeCell joins the
 * pieces: a View places the camera, and an optional function changes the bike before it is seen.
 */
#include <fmt/format.h>

#include "content/bikes/bike_model.h"
#include "content/sheets/sheet.h"
#include "content/vehicles/pickup.h"
#include "engine/modelling/painter.h"
#include "engine/scene/scene.h"

namespace palun {
namespace {

// A camera that circles `target`: yaw 0 looks at the nose, 90 at the right side.
struct View {
  void AddTo(Scene& scene) const {
    // The pitch is negated so that a positive one lifts the camera. With yaw 90, pitch 0 and
    // distance 4 it stands 4 units to the right, level with the target.
    AddCamera(scene, target + Euler(-pitch, yaw, 0) * kForward * distance, target, 20);
  }

  float yaw, pitch, distance;
  Vec3 target{0, 0.57f, 0};
};

// The cell runs after this function has returned, so it keeps copies of the view and of `fit`
// instead of references. `fit` may be left out; if given, it runs once the whole bike is built.
Sheet::Cell BikeCell(int bike, const View& view, std::function<void(const BikeModel&)> fit = nullptr) {
  return {[=, fit = std::move(fit)](Scene& scene) {
    AddStudio(scene);
    const BikeModel model = BuildBikeModel(scene.AddObject("Motor"), bike);
    if (fit) fit(model);
    view.AddTo(scene);
  }};
}

// Aims at points of the bike's own layout, so one set of angles suits bikes of different sizes.
// Negative yaws look from the left, where the shock, arm and rear wheel are shown; beyond 90
// either way the camera moves towards the tail.
View CloseUp(BikeSlot slot, const BikeLayout& layout) {
  switch (slot) {
    case BikeSlot::VelgFront: return {75, 5, 2.1f, layout.FrontAxle()};
    case BikeSlot::Piringan:
    case BikeSlot::Kaliper: return {100, 5, 1.3f, layout.FrontAxle()};
    case BikeSlot::VelgRear: return {-105, 5, 2.1f, layout.RearAxle()};
    case BikeSlot::Arm: return {-100, 5, 1.8f, layout.RearAxle() + Vec3(0, 0.04f, 0.18f)};
    // Looks at a point 40% of the way from the end of the header to the exhaust tip. The header
    // must have at least one point.
    case BikeSlot::Knalpot: return {110, 8, 2.3f, Lerp(layout.header.back(), layout.exhaustTip, 0.4f)};
    case BikeSlot::Shock: return {-110, 0, 1.6f, (layout.shockTop + layout.shockBottom) / 2.0f};
    case BikeSlot::Biled: return {20, 8, 1.5f, layout.lamp};
    case BikeSlot::Box: return {120, 12, 3, layout.seatEnd};
    case BikeSlot::Jok: return {100, 22, 2.3f, layout.pillionSeat + kForward * 0.12f};
    case BikeSlot::Decal: return {90, 8, 3.6f, {0, 0.7f, -0.1f}};
    // Slots without a close-up of their own get a view of the whole bike.
    default: return {60, 12, 4, {0, 0.75f, 0}};
  }
}

// A row per slot. The cells left over at the ends of rows show the radiator, stand and open seat.
Sheet PartsSheet(int bike) {
  Sheet sheet{fmt::format("bike-parts-{}", bike), 6, {330, 220}};
  const auto showExtras = [](const BikeModel& model) {
    model.radiator->SetActive(true);
    model.stand->SetActive(true);
    model.seatHinge->SetLocalRotation(Euler(-70, 0, 0));
  };
  for (int i = 0; i < kBikeSlotCount; ++i) {
    const auto slot = BikeSlot(i);
    for (int entry = 0; entry < sheet.columns; ++entry) {
      // A slot with four designs shows them in columns 0 to 3 and the extras in 4 and 5. A seventh
      // design would not appear, as a row stops at the column count. The yaw of an extra cell
      // depends on its place, so neighbours differ: row 2, column 4 gives 30 * 2 + 15 * 4 = 120
      // degrees.
      sheet.cells.push_back(entry < int(PartDesigns(slot).size())
                                ? BikeCell(bike, CloseUp(slot, LayoutOfBike(bike)),
                                           [=](const BikeModel& model) { model.Show(slot, entry); })
                                : BikeCell(bike, {30.0f * i + 15 * entry, 15, 4.8f}, showExtras));
    }
  }
  return sheet;
}

// A sunset with the sun on the left, on every surface that takes a photo.
void ShowPhotos(const BikeModel& model) {
  Image photo(300, 200);
  Painter(photo)
      .Gradient({0, 0}, Color::Hex(0x3050C8), {0, 130}, Color::Hex(0xFF9060))
      .Circle({110, 92}, 17, Color::Hex(0xFFF060))
      .Polygon({{0, 200}, {0, 125}, {150, 118}, {200, 70}, {250, 120}, {300, 125}, {300, 200}},
               Color::Hex(0x185038));
  // One texture is shared by the decal, the seat and the plates. The sun sits off centre, at 110
  // of 300, so a surface that mirrors the photo gives itself away.
  const auto texture = std::make_shared<Texture>(Texture{.image = photo});
  for (const auto& objects :
       {model.Entries(BikeSlot::Decal)[0], model.Entries(BikeSlot::Jok)[0], model.plates}) {
    // Expects a renderer with at least one material on each of these objects.
    for (Object* object : objects) object->Get<MeshRenderer>()->materials[0]->texture = texture;
  }
}

// Takes the panels off to show what is beneath and turns the steering by 25 degrees, so that parts
// which fail to follow it stand out.
void StripDown(const BikeModel& model) {
  for (Object* panel : model.panels) panel->SetActive(false);
  model.steering->SetLocalRotation(Euler(0, 25, 0));
}

Sheet PickupSheet() {
  Sheet sheet{"pickup", 2, {900, 560}};
  for (const float yaw : {90, 40, 140, -15}) {
    sheet.cells.push_back({[yaw](Scene& scene) {
      AddStudio(scene);
      // The bike is built on the bed object of the pickup, so this also shows whether the two fit
      // together.
      BuildBikeModel(*BuildPickupModel(scene.AddObject("Mobil")).bed, 0);
      View{yaw, 12, 10, {0, 0.9f, 0}}.AddTo(scene);
    }});
  }
  return sheet;
}

}  // namespace

void AddBikeSheets(std::vector<Sheet>& sheets) {
  constexpr View kViews[] = {{90, 3, 4.3f}, {42, 12, 4.5f}, {135, 16, 4.5f}, {-65, 10, 4.3f}};
  Sheet all{"bikes", 6, {400, 260}}, side{"bikes-side", 6, {400, 230}}, front{"bikes-front", 6, {400, 260}},
      families{"bike-families", 3, {660, 400}}, dressed{"bike-photos", 3, {660, 400}},
      racks{"bike-racks", 6, {400, 260}};
  // Families already given their own sheets. A short list searched in full is enough for so few
  // entries.
  std::vector<BikeFamily> seen;
  for (int bike = 0; bike < int(BikeDesigns().size()); ++bike) {
    all.cells.push_back(BikeCell(bike, {62, 10, 4.4f}));
    side.cells.push_back(BikeCell(bike, {90, 2, 4.2f}));
    front.cells.push_back(BikeCell(bike, {22, 3, 3.0f, LayoutOfBike(bike).lamp + Vec3(0, -0.22f, -0.55f)}));
    // Skips entry 0 and cycles through the rest. With four box designs, bikes 0, 1, 2 and 3 get
    // boxes 1, 2, 3 and 1. It needs at least two designs, or the remainder would be taken by zero.
    const int box = 1 + bike % (int(PartDesigns(BikeSlot::Box).size()) - 1);  // each box on some bikes
    racks.cells.push_back(BikeCell(bike, {100, 6, 3.2f, LayoutOfBike(bike).seatEnd + Vec3(0, -0.05f, 0.05f)},
                                   [box](const BikeModel& model) { model.Show(BikeSlot::Box, box); }));
    const BikeFamily family = BikeDesigns()[bike].family;
    // From here on the work is for the first bike of a family. Whatever each bike needs has to
    // stay above this line.
    if (std::ranges::count(seen, family)) continue;
    seen.push_back(family);
    Sheet large{fmt::format("bike-{}", bike), 2, {1000, 620}};
    for (const View& view : kViews) large.cells.push_back(BikeCell(bike, view));
    // Reuses the first three views, as many as the sheet has columns, so each family fills exactly
    // one row. The fourth view appears on the large sheet alone.
    families.cells.insert(families.cells.end(), large.cells.begin(), large.cells.begin() + families.columns);
    dressed.cells.insert(dressed.cells.end(),
                         {BikeCell(bike, {75, 25, 4}, ShowPhotos), BikeCell(bike, {-115, 15, 4}, ShowPhotos),
                          BikeCell(bike, {70, 10, 4.2f}, StripDown)});
    // The family sheets are complete here and go in at once; the overview sheets still grow with
    // each bike and are added after the loop.
    sheets.insert(sheets.end(), {large, PartsSheet(bike)});
  }
  sheets.insert(sheets.end(), {all, side, front, families, dressed, racks, PickupSheet()});
}

}  // namespace palun
