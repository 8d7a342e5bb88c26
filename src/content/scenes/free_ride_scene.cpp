/*
 * Assembles the free-ride scene step by step, each step taking what earlier ones returned: the
 * town gives the start and the places, and the riding screen carries the controls on which the
 * on-foot part builds. The bike is left to the loader, whose catalogue callback equips it and
 * links it to the pit panel.
 */
#include "appearance/loading/load_item_modifan.h"
#include "content/riding/own_look.h"
#include "content/scenes/scenes.h"
#include "content/screens/layout_editor.h"
#include "content/screens/pit_panel.h"
#include "content/world/day_and_night.h"
#include "content/world/free_ride.h"

namespace palun {

void BuildFreeRideScene(Scene& scene) {
  auto& loader = scene.AddObject("Loader").Add<LoadItemModifan>();
  const TownLayout town = BuildTown(scene);
  Object& start = scene.AddObject("Start", town.start.position, town.start.rotation);
  loader.spawnPosition = {start, start};

  const RidingScreen riding = BuildRidingScreen(scene);
  AddParkingControls(riding);
  const OnFoot onFoot = AddOnFoot(scene, riding);
  AddPropEditor(scene, town, onFoot);
  AddPickup(scene, town, riding, onFoot);
  ScreenKit hud(scene, "CanvasDunia", 1);
  AddPlacesToVisit(hud, town);
  AddDayAndNight(hud, {.daylight = town.daylight, .ghostSpot = town.ghostSpot}, riding);
  AddPlatesAndEngineSound(scene);
  AddPictureBoard(scene, {{-8.2f, 0, 30}, Euler(0, -25, 0)});
  // Kept as a pointer because the callback captures by value: a reference would make it copy the
  // Object itself.
  const Object* pit = &AddPitPanel(scene);
  AddLayoutEditor(riding);
  loader.listMotors = PlayerBikeCatalogue([=](const PlayerBike& bike) {
    EquipForFreeRide(bike, riding, onFoot);
    LinkPitPanel(*pit, bike.parts.model, *riding.canvas);
  });
}

}  // namespace palun
