#pragma once

#include "engine/core/event.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"

namespace palun {

class Animator;

// The on-screen joystick, on its round background. It is inert without a walker.
class JoystickVirtual : public PointerHandler {
 public:
  float Horizontal() const { return InputVector.x; }
  float Vertical() const { return InputVector.z; }

  void OnStart() override;
  void OnUpdate(float dt) override;
  void OnDisable() override { InputVector = kZero; }
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

  float JoystickMaxDistance = 0.33f;  // of the knob, in background sizes
  Handle<RectTransform> knob;
  Vec3 InputVector = kZero;
  bool IsPressed = false;
  float Intensity = 0;
  bool isJoystickMoving = false;
  bool isInMabarScene = false;  // online: every player's walker is here, and ours may come later
  Event<> onPressed;

 private:
  void SetInput(Vec2 input);
  void FindLocalPlayer();

  Handle<Object> localPlayer;
  Handle<Animator> playerAnimator;
};

}  // namespace palun
