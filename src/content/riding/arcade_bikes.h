// Bikes to ride: a model, a controller, a rider and everything between.
#pragma once

#include "catalogue/motor.h"
#include "content/people/seating.h"
#include "riding/arcade/rival_bike.h"

namespace palun {

class CrashDetector;

// The pieces that every arcade bike has:
//
//   root                 body, controller, crash detector
//    └ Rotator           heading and slope
//       └ Motor          tagged so on the player's bike
//          └ Lean        with the hull, which is what hits walls
//             ├ rear wheel
//             └ Wheelie  pivots on the rear axle, and holds the model
struct ArcadeBikeParts {
  BikeModel model;
  Handle<Object> body;
};

// Builds the bike at position `bike` of the catalogue round a controller that is on its root already.
ArcadeBikeParts BuildArcadeBike(ArcadeBike& controller, int bike);
// Links the detector, and gives it a wreck and a ragdoll that look like this bike and rider.
void SetUpCrash(CrashDetector& detector, ArcadeBike& controller, const BikeModel& model, int bike,
                const Person& rider);

struct PlayerBike {
  ArcadeBike& controller;
  CrashDetector& detector;
  ArcadeBikeParts parts;
  Person rider;
};

// Who rides a player's bike: the player alone, or a player in a room, where every client holds a copy of
// it and the owner's copy tells the others what it does and how it looks.
enum class Riding { Alone, InRoom };

// The player's bike at position `bike` of the catalogue, on `root`.
PlayerBike BuildPlayerBike(Object& root, int bike, Riding riding = Riding::Alone);

// The catalogue for a build loader: each record with the template of the player's bike, named as the
// bike. `equip` adds whatever else the scene wants on it.
std::vector<Motor> PlayerBikeCatalogue(const std::function<void(const PlayerBike&)>& equip = {},
                                       Riding riding = Riding::Alone);

struct RivalLook {
  std::string name;
  int bike;
  Color paint;
  Outfit outfit;
  std::string plate;  // its own: the stored plate is the player's alone
};

ArcadeBikeControllerProAI& BuildRivalBike(Object& root, const RivalLook& look);

}  // namespace palun
