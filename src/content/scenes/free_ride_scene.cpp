#include "appearance/loading/load_item_modifan.h"
#include "content/places/town.h"
#include "content/riding/arcade_bikes.h"
#include "content/scenes/scenes.h"
#include "content/screens/riding_screen.h"

namespace palun {

void BuildFreeRideScene(Scene& scene) {
  auto& loader = scene.AddObject("Loader").Add<LoadItemModifan>();
  const TownLayout town = BuildTown(scene);
  Object& start = scene.AddObject("Start", town.start.position, town.start.rotation);
  loader.listMotors = PlayerBikeCatalogue();
  loader.spawnPosition = {start, start};
  BuildRidingScreen(scene);
}

}  // namespace palun
