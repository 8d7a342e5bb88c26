#pragma once

#include "engine/ui/screen_kit.h"

namespace palun {

class Button;
class FungsiMobileMotor;

// The controls of the riding scenes. The bike finds its buttons by name, so the screen has to exist when
// the loader spawns it.
struct RidingScreen {
  Handle<Object> canvas;
  Handle<Object> gas;
  Handle<Object> drawer;  // a grid of the controls that are seldom used
  Handle<Button> menu;    // shows and hides the drawer
  Handle<FungsiMobileMotor> hud;
  Handle<Button> garage;  // bound to the relay's way home, which a room replaces
};

// A room's bikes have no speedometer, no lowering and no helmet to take off, and their screen goes by
// another name.
struct RidingScreenKind {
  const char* canvas = "CanvasMotor";
  bool inRoom = false;
};

RidingScreen BuildRidingScreen(Scene& scene, const RidingScreenKind& kind = {});

}  // namespace palun
