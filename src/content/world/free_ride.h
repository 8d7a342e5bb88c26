// What free ride adds to the town and the bike. Each function builds one thing, with its controls.
#pragma once

#include "content/places/town.h"
#include "content/riding/arcade_bikes.h"
#include "content/screens/riding_screen.h"
#include "engine/ui/screen_kit.h"

namespace palun {

// The camera and the screen that exist only while the player walks. Both start hidden.
struct OnFoot {
  Handle<Object> camera;
  Handle<Object> canvas;
};

OnFoot AddOnFoot(Scene& scene, const RidingScreen& riding);
void AddPropEditor(Scene& scene, const TownLayout& town, const OnFoot& onFoot);
void AddPickup(Scene& scene, const TownLayout& town, const RidingScreen& riding, const OnFoot& onFoot);

// These go on `hud`, a canvas that shows in every mode.
void AddPlacesToVisit(ScreenKit& hud, const TownLayout& town);

// Adds "Turun" and the showcase's buttons to the riding screen.
void AddParkingControls(const RidingScreen& riding);
// The rider's postures, style pose and revs, for the buttons that AddParkingControls adds.
void AddShowcase(const PlayerBike& bike, bool inRoom = false);
// Gives the spawned bike its stand, its walker and its showcase.
void EquipForFreeRide(const PlayerBike& bike, const RidingScreen& riding, const OnFoot& onFoot);

}  // namespace palun
