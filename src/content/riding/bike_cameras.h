#pragma once

#include "content/bikes/bike_layout.h"
#include "content/people/person.h"

namespace palun {

class ArcadeBike;
class CrashDetector;

// The player's cameras, bound to the riding screen's buttons if there is one. "MainCameraMotor" orbits
// the bike and carries the set of three; the vlog camera, on the rider, takes its place when asked for.
// In a room the orbit is "Main Camera (1)", and only the local player's own bike keeps its cameras.
void AddBikeCameras(ArcadeBike& controller, CrashDetector& detector, Object& body, const Person& rider,
                    const BikeLayout& layout, bool inRoom = false);

}  // namespace palun
