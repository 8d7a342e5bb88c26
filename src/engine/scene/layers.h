#pragma once

#include <cstdint>

namespace palun {

// What kind of thing an object is, for ray casts and collision filters.
enum class Layer : uint8_t {
  Default,
  Ground,
  Player,
  Vehicle,
  Ragdoll,
  Prop,
  Water,
  Zone,
  Editable,
  PlayerMotor = Player,  // what the players ride; the online race looks for it by this name
};

using LayerMask = uint32_t;

inline constexpr LayerMask kAllLayers = ~LayerMask{0};

template <class... Layers>
constexpr LayerMask MaskOf(Layers... layers) {
  return ((LayerMask{1} << static_cast<int>(layers)) | ... | 0);
}

}  // namespace palun
