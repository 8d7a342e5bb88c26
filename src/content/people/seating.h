// People on bikes.
#pragma once

#include "content/bikes/bike_model.h"
#include "content/people/person.h"

namespace palun {

class ArcadeBike;

enum class RiderRole { Player, Rival };

// Seats a rider whose posture follows the controller. The player's is tagged "Tpose", and its poses "Bat".
Person SeatRider(const BikeModel& bike, ArcadeBike& controller, RiderRole role, const Outfit& outfit = {});

// Adds the passengers, hidden, on the pillion.
std::vector<ListBoncengan> SeatPassengers(const BikeModel& bike);

}  // namespace palun
