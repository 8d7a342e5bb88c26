#pragma once

#include "engine/ui/screen_kit.h"
#include "shell/saves/play_games_manager.h"

namespace palun {

// The scene's cloud save, with its indicator on a canvas of its own.
PlayGamesManager& AddCloudSave(Scene& scene);

}  // namespace palun
