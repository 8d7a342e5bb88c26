// A colour in the store is four floats, under a stem followed by R, G, B and A.
#pragma once

#include <optional>

#include "engine/math/color.h"
#include "engine/storage/settings_store.h"

namespace palun {

// A channel from the store or a peer, brought within 0..1.
inline float SoundChannel(float value) { return value > 0 ? std::min(value, 1.0f) : 0; }
inline Color SoundColor(float r, float g, float b, float a) {
  return {SoundChannel(r), SoundChannel(g), SoundChannel(b), SoundChannel(a)};
}

inline std::optional<Color> ReadStoredColor(const SettingsStore& store, const std::string& stem) {
  if (!store.HasKey(stem + "R")) return std::nullopt;
  return SoundColor(store.GetFloat(stem + "R"), store.GetFloat(stem + "G"), store.GetFloat(stem + "B"),
                    store.GetFloat(stem + "A"));
}

// Also saves the store.
inline void SaveStoredColor(SettingsStore& store, const std::string& stem, Color color) {
  store.SetFloat(stem + "R", color.r);
  store.SetFloat(stem + "G", color.g);
  store.SetFloat(stem + "B", color.b);
  store.SetFloat(stem + "A", color.a);
  store.Save();
}

}  // namespace palun
