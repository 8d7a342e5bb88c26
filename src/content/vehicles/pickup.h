#pragma once

#include <array>

#include "engine/math/color.h"
#include "engine/scene/object.h"

namespace palun {

// A small pickup truck whose bed takes any of the bikes. It has no colliders.
struct PickupModel {
  static constexpr float kWheelRadius = 0.33f;
  static inline const Bounds kBody{{-0.84f, 0.3f, -2.25f}, {0.84f, 1.8f, 2.25f}};

  Handle<Object> root;  // on the ground under the middle, facing +z
  // Left, then right. Each is unrotated at its hub, to be spun about x and steered about y.
  std::array<Handle<Object>, 2> frontWheels, rearWheels;
  Handle<Object> driverSeat, passengerSeat;  // on the cushions; the driver sits on the right
  Handle<Object> bed;                        // the middle of its floor, where a bike's root goes
};

PickupModel BuildPickupModel(Object& parent, Color paint = Color::Hex(0x1C8FB4));

}  // namespace palun
