#pragma once

#include "engine/ui/screen_kit.h"

namespace palun {

class FungsiMobileMotor;

// The controls of the offline riding scenes, on the canvas "CanvasMotor". The bike finds its buttons by
// name, so the screen has to exist when the loader spawns it.
struct RidingScreen {
  Handle<Object> canvas;
  Handle<Object> gas;
  Handle<Object> drawer;  // a grid of the controls that are seldom used
  Handle<FungsiMobileMotor> hud;
};

RidingScreen BuildRidingScreen(Scene& scene);

}  // namespace palun
