// The pieces that all families share, fitted through the bike's layout. `entry` is a position in the
// slot's PartDesigns.
#pragma once

#include "content/bikes/families/bodywork.h"

namespace palun::bikes {

enum class Axle { Front, Rear };

// wheels.cpp. The first three are modelled about the axle.
Piece Tyre(const Bike& bike, Axle axle);
Piece Rim(const Bike& bike, Axle axle, int entry);
Piece BrakeDisc(const Bike& bike, int entry);
Piece Caliper(const Bike& bike, int entry);

// suspension.cpp
Piece ForkTubes(const Bike& bike);
Piece ForkSliders(const Bike& bike);
Piece SwingArm(const Bike& bike, int entry);
Piece Shocks(const Bike& bike, int entry);

// drive.cpp
Piece Engine(const Bike& bike);
Piece Exhaust(const Bike& bike, int entry);
Piece Radiator(const Bike& bike);
Piece RadiatorFan();  // about its hub

// controls.cpp
Piece Handlebar(const Bike& bike);
Piece Mirror(const Bike& bike, float side);
Piece Footrests(const Bike& bike);
Piece Headlight(const Shape& lens, int entry);

// trim.cpp
Piece Seat(const Bike& bike, int entry);
Color SeatColor(const Bike& bike, int entry);
Piece Decal(const Bike& bike, const Flank& flank, int entry);

// accessories.cpp
// On a rack whose plate rests on the tail, just behind the seat.
Piece TopBox(const Bike& bike, const Bodywork& body, int entry);
Piece AddOn(const Bike& bike, int entry);
bool AddOnSteers(const Bike& bike, int entry);
Piece RearFender(const Bike& bike);
Pose PlatePose(const Bike& bike, Axle end);
Piece NumberPlate(Axle end);  // about its middle
Piece PaddockStand(const Bike& bike);

}  // namespace palun::bikes
