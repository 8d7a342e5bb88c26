/*
 * Converts a touch on a round pad into a direction of at most length 1 for the walker and its
 * animator. Press and drag both pass through SetInput, release feeds it zero, and the frame update
 * places the knob from the stored vector. Until a walker is found, touches are ignored.
 */
#include "rider/walker/joystick_virtual.h"

#include "engine/animation/animator.h"
#include "rider/walker/local_walker.h"

namespace palun {

void JoystickVirtual::OnStart() {
  isInMabarScene = GetScene().Name() == "InGameMabar";
  if (isInMabarScene) return FindLocalPlayer();
  localPlayer = GetScene().FindWithTag("PlayerWalk");
  playerAnimator = localPlayer ? localPlayer->GetInChildren<Animator>() : nullptr;
}

void JoystickVirtual::FindLocalPlayer() {
  Object* walker = FindLocalWalker(GetScene());
  if (!walker) return;
  localPlayer = walker;
  playerAnimator = walker->GetInChildren<Animator>();
  GetLog().Info("Karakter lokal ditemukan: {}", walker->Name());
}

void JoystickVirtual::OnUpdate(float /*dt*/) {
  // Online the walker may appear after this joystick, so the search repeats each frame until it
  // succeeds.
  if (isInMabarScene && !localPlayer) FindLocalPlayer();
  if (!localPlayer) return;
  knob->anchoredPosition =
      Vec2(InputVector.x, InputVector.z) * Self().Get<RectTransform>()->Size() * JoystickMaxDistance;
  Intensity = Length(InputVector);
}

void JoystickVirtual::OnPointerDown(const PointerEvent& event) {
  if (!localPlayer) return;
  IsPressed = true;
  onPressed.Raise();
  OnDrag(event);
}

void JoystickVirtual::OnDrag(const PointerEvent& event) {
  const auto& background = *Self().Get<RectTransform>();
  // Maps the pad to -1..1 on each axis: 150 on a pad 200 wide gives 0.5.
  if (localPlayer) SetInput(background.ToLocal(event.position) / background.Size() * 2.0f - 1.0f);
}

void JoystickVirtual::OnPointerUp(const PointerEvent&) {
  if (!localPlayer) return;
  IsPressed = false;
  SetInput(Vec2(0));
}

void JoystickVirtual::SetInput(Vec2 input) {
  InputVector = ClampLength({input.x, 0, input.y}, 1);
  isJoystickMoving = InputVector != kZero;
  if (playerAnimator) playerAnimator->SetParameter("speed", Length(InputVector));
}

}  // namespace palun
