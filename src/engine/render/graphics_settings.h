#pragma once

#include <optional>

namespace palun {

enum class Quality {
  Low,     // no shadows, a short view
  Medium,  // shadows
  High,    // sharper, softer-edged shadows and anti-aliasing
};

// A service of the App, read by the display every frame.
struct GraphicsSettings {
  std::optional<Quality> chosen;      // by the player
  Quality automatic = Quality::High;  // by the display, to fit its driver

  Quality Current() const { return chosen.value_or(automatic); }
};

}  // namespace palun
