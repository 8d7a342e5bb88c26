/*
 * Makes contact sheets of the garage, the town and the race strip. Each cell builds its whole
 * place afresh when run and then sets one camera, so a change of light or a switched lamp in one
 * picture can't leak into another. The town's sheets differ just in their mood and list of views,
 * so TownSheet takes both as data. Coordinates are fixed points in the built places, and moving a
 * building or a road means checking the views that look at it.
 */
#include "content/bikes/bike_model.h"
#include "content/places/garage_room.h"
#include "content/places/race_strip.h"
#include "content/places/town.h"
#include "content/sheets/sheet.h"
#include "engine/scene/scene.h"

namespace palun {
namespace {

constexpr glm::ivec2 kCellSize{960, 540};

Sheet GarageSheet() {
  Sheet sheet{"garage-room", 2, kCellSize};
  for (const Vec3& eye : {Vec3(0.6f, 1.2f, 3.4f), Vec3(4, 1.4f, 1), Vec3(-1, 1.3f, -4), Vec3(-4, 2, 1.5f)}) {
    sheet.cells.push_back({[eye](Scene& scene) {
      // The room returns the object the bike belongs on. It is turned by 70 degrees first, and the
      // bike is then built on it.
      BuildBikeModel(BuildGarageRoom(scene).SetRotation(Euler(0, 70, 0)), 0);
      AddCamera(scene, eye, {0, 0.8f, 0}, 50);
    }});
  }
  return sheet;
}

// A camera given by two points in the town's coordinates, unlike the circling one used for bikes.
struct View {
  Vec3 eye;
  Vec3 target;
};

Sheet TownSheet(std::string name, const Daylight::Mood& mood, const std::vector<View>& views) {
  Sheet sheet{std::move(name), 2, kCellSize};
  for (const View& view : views) {
    // The view and the mood are copied into the cell, because the lists they come from are locals
    // of AddPlaceSheets and are gone by the time it runs.
    sheet.cells.push_back({[view, mood](Scene& scene) {
      BuildTown(scene).daylight.Apply(mood);
      AddCamera(scene, view.eye, view.target, 60);
    }});
  }
  return sheet;
}

Sheet RaceStripSheet() {
  Sheet sheet{"race-strip", 2, kCellSize};
  // Distances along the strip from the start: just behind it, on the way, and far down the track.
  for (const float distance : {-5.0f, 215.0f, 1165.0f}) {
    sheet.cells.push_back({[distance](Scene& scene) {
      const RaceStripLayout strip = BuildRaceStrip(scene);
      // Turns on the first start light, so the picture from behind the start shows one lit.
      strip.startLights[0]->SetActive(true);
      const Vec3 eye = strip.start.position + Vec3(0, 2, distance);
      // Looks 20 ahead and 1 down. At distance 215 the eye is 2 above the start's height and the
      // target is 1 above it, at 235.
      AddCamera(scene, eye, eye + Vec3(0, -1, 20), 60);
    }});
  }
  // Close by the crowd: the first grandstand, then the people along the barrier.
  for (const auto& view :
       {std::pair{Vec3(2, 1.7f, -2), Vec3(8.5f, 2.2f, 8)}, {Vec3(2, 2.2f, 95), Vec3(6.5f, 1, 112)}}) {
    sheet.cells.push_back({[view](Scene& scene) {
      const Pose start = BuildRaceStrip(scene).start;
      // These offsets turn with the start's rotation, whereas the views above add theirs along the
      // world's axes.
      AddCamera(scene, start.position + start.rotation * view.first,
                start.position + start.rotation * view.second, 50);
    }});
  }
  sheet.cells.push_back({[](Scene& scene) {
    const Pose camera = BuildRaceStrip(scene).finishCamera;
    // The finish camera is a pose, so a point one unit ahead of it serves as the target. Just its
    // direction matters.
    AddCamera(scene, camera.position, camera.position + camera.rotation * kForward, 40);
  }});
  return sheet;
}

}  // namespace

// Sheets appear in the order they are pushed here. The street views are used twice, by day and by
// night, so the same cell of both sheets shows the same place in two lights.
void AddPlaceSheets(std::vector<Sheet>& sheets) {
  const std::vector<View> streets{{{-2, 2, -12}, {-2, 1, 12}},   {{2, 2, 92}, {4, 3, 120}},
                                  {{-2, 2, -90}, {-12, 2, -70}}, {{190, 2, -40}, {190, 1, 0}},
                                  {{2, 2, 335}, {4, 1, 370}},    {{-2, 2, 470}, {0, 1, 520}}};
  const std::vector<View> landmarks{{{0, 2, 8}, {-14, 2, 30}},     {{-2, 2, 10}, {18, 3, 36}},
                                    {{0, 2, 178}, {-16, 3, 205}},  {{200, 2, 780}, {300, 1, 790}},
                                    {{-5, 2, 640}, {-15, 1, 670}}, {{-90, 90, -120}, {40, 0, 150}}};
  const std::vector<View> outskirts{{{0, 2, 960}, {20, 1, 1020}},     {{450, 2, 1202}, {500, 1, 1200}},
                                    {{1200, 2, 620}, {1200, 1, 520}}, {{-320, 2, 520}, {-360, 1, 500}},
                                    {{-2, 2, 385}, {-22, 3, 402}},    {{2, 2, -300}, {0, 3, -235}}};
  // Close by the rice, dry and flooded, by day and at dusk.
  const std::vector<View> fields{{{15, 1.2f, -292}, {24, 0.2f, -282}},
                                 {{-9, 1.7f, -320}, {-22, 0, -305}},
                                 {{9, 1.7f, -300}, {22, 0, -280}},
                                 {{-16, 1.3f, -318}, {-26, 0.2f, -306}}};
  sheets.push_back(GarageSheet());
  sheets.push_back(TownSheet("rice-fields", Daylight::kDay, fields));
  sheets.push_back(TownSheet("town-outskirts", Daylight::kDusk, outskirts));
  sheets.push_back(RaceStripSheet());
  sheets.push_back(TownSheet("town", Daylight::kDay, streets));
  sheets.push_back(TownSheet("town-night", Daylight::kNight, streets));
  sheets.push_back(TownSheet("town-landmarks", Daylight::kDay, landmarks));
}

}  // namespace palun
