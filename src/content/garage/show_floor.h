#pragma once

#include "content/bikes/bike_model.h"
#include "content/people/person.h"

namespace palun {

// What stands in the middle of the garage.
struct ShowFloor {
  Handle<Object> turntable;      // carries the bikes; a drag turns it
  std::vector<BikeModel> bikes;  // all hidden
  Person rider;                  // with the passengers listed
};

ShowFloor BuildShowFloor(Scene& scene);

}  // namespace palun
