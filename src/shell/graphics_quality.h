// The player's choice of picture quality, kept in the store.
#pragma once

#include "engine/render/graphics_settings.h"

namespace palun {

class App;

void RestoreGraphicsQuality(App& app);
void ChooseGraphicsQuality(App& app, Quality quality);

}  // namespace palun
