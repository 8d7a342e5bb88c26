#pragma once

#include <array>
#include <string_view>

namespace palun {

// The twelve kinds of bike part. One entry of each is fitted, except that any number of `Parts`
// (add-ons) may be.
// clang-format off
enum class BikeSlot { Box, Parts, VelgFront, VelgRear, Knalpot, Biled, Shock, Piringan, Kaliper, Arm, Decal, Jok };
// clang-format on

inline constexpr int kBikeSlotCount = 12;
inline constexpr auto kBikeSlots = [] {
  std::array<BikeSlot, kBikeSlotCount> slots{};
  for (int i = 0; i < kBikeSlotCount; ++i) slots[i] = static_cast<BikeSlot>(i);
  return slots;
}();

constexpr std::string_view SlotWord(BikeSlot slot) {
  constexpr std::array kWords{"Box",   "Parts",    "VelgFront", "VelgRear", "Knalpot", "Biled",
                              "Shock", "Piringan", "Kaliper",   "Arm",      "Decal",   "Jok"};
  return kWords[static_cast<size_t>(slot)];
}

}  // namespace palun
