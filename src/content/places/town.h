#pragma once

#include <string>
#include <vector>

#include "content/places/kit/daylight.h"
#include "engine/modelling/paths.h"

namespace palun {

class Object;

struct TownRoad {
  Path centreLine;  // points at most 10 m apart; every end lies on another road's centre line
  float width = 0;
};

// Where things are in the town. Every pose is on the ground, which is at y = 0 outside the river. Traffic
// keeps left. The objects belong to the scene that was built.
struct TownLayout {
  struct Destination {
    std::string name;
    Vec3 position;
  };

  Pose start;
  TownRoad ring;  // closed: the last point is followed by the first. It runs the way the start faces
  std::vector<TownRoad> streets;
  Bounds limits;  // the inside of the invisible walls

  Pose ramp;       // the middle of its foot, facing up it, with 60 m of paving before it
  Pose crashWall;  // the middle of its face, facing into it, with 35 m of paving before it
  Pose pickupSpot;
  Pose propsSpot;                         // with 5 m free all round
  Pose ghostSpot;                         // under the banyan in the graveyard, facing the road
  Pose houseFront;                        // outside the gate of the house for sale, facing it
  Pose workshop;                          // the middle of the lowering workshop's bay, 7 m square, facing in
  std::vector<Destination> destinations;  // each on a road, in an order that makes a tour

  Daylight daylight;
  Object* houseGate = nullptr;  // solid; hide it, or slide it gateWidth along its own x axis
  float gateWidth = 0;
  Object* houseSaleSign = nullptr;
  Object* water = nullptr;  // its MeshRenderer's texture flows along u; it has no collider
};

// The scenery, colliders, sun and air of the town, by day.
TownLayout BuildTown(Scene& scene);

}  // namespace palun
