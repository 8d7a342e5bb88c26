// The controls of a player on foot, which every scene where one can walk lays out the same way.
#pragma once

#include "engine/ui/screen_kit.h"
#include "rider/cameras/orbit_camera.h"

namespace palun {

class JoystickVirtual;
class WalkerInput;

inline constexpr float kDragSensitivity = 0.22f;

// The stick under the left thumb, named "Joystick".
JoystickVirtual& AddJoystick(ScreenKit& ui);
// Jump, crouch, prone, roll and walk under the right.
void AddMoves(ScreenKit& ui, WalkerInput& input);

// A clear area behind the controls that turns `camera` when dragged.
template <class Area>
Area& AddDragArea(ScreenKit& ui, std::string name, TurnableCamera& camera) {
  auto& area = ui.Box(std::move(name), kClear).Fill().Self().Add<Area>();
  area.cameraControl = camera;
  area.touchSensitivity = kDragSensitivity;
  return area;
}

}  // namespace palun
