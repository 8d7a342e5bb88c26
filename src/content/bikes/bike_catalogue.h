// The catalogue records of the bikes, for the shop and for every loader.
#pragma once

#include "catalogue/motor.h"
#include "content/bikes/bike_model.h"

namespace palun {

// A bike's name and price, without parts.
Motor MotorRecord(int bike);
// The whole record, with the parts and paints of that model.
Motor MotorRecord(int bike, const BikeModel& model);
// Every bike's record with its parts' names and prices, but no objects.
std::vector<Motor> MotorRecordsWithoutModels();

}  // namespace palun
