// People on bikes.
#pragma once

#include "content/bikes/bike_model.h"
#include "content/people/person.h"

namespace palun {

class ArcadeBike;

// In a room every client poses the riders of the other players' bikes as their owners send.
enum class RiderRole { Player, Rival, InRoom };

// Seats a rider whose posture follows the controller. The player's, in a room too, is tagged "Tpose", and
// its poses "Bat".
Person SeatRider(const BikeModel& bike, ArcadeBike& controller, RiderRole role, const Outfit& outfit = {});

// Adds the passengers, hidden, on the pillion.
std::vector<ListBoncengan> SeatPassengers(const BikeModel& bike);

}  // namespace palun
