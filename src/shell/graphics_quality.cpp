/*
 * Sets the graphics quality from the number stored last time, and stores a new choice as it is
 * made.
 */
#include "shell/graphics_quality.h"

#include "catalogue/keys.h"
#include "engine/app.h"

namespace palun {

void RestoreGraphicsQuality(App& app) {
  const int stored = app.Store().GetInt(keys::kGraphicsQuality, -1);
  // A missing key reads as -1 and, like other numbers out of range, changes nothing.
  if (stored < 0 || stored > static_cast<int>(Quality::High)) return;
  app.Service<GraphicsSettings>().chosen = static_cast<Quality>(stored);
}

void ChooseGraphicsQuality(App& app, Quality quality) {
  app.Service<GraphicsSettings>().chosen = quality;
  app.Store().SetInt(keys::kGraphicsQuality, static_cast<int>(quality));
  app.Store().Save();
}

}  // namespace palun
