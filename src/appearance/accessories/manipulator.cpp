/*
 * Turns taps into a selected part and button presses into steps on it. OnUpdate casts a ray from a
 * new touch and hands a hit with the right tag to Select, which outlines the part and starts a
 * fresh undo history. Move, Rotate, Scale and ResetTransform first call RecordState, which both
 * saves the pose and tells them whether a part is selected. Undo puts the saved poses back, newest
 * first.
 */
#include "appearance/accessories/manipulator.h"

#include "engine/app.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/renderers.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace palun {

void UIManipulatorController::OnStart() {
  for (Button* button : manipulationButtons) {
    button->onClick.Add(*this, [this] {
      if (selectedObject) SetActive(manipulationUIPanel, true);
    });
  }
  if (undoButton) undoButton->onClick.Add(*this, &UIManipulatorController::Undo);
  SetActive(manipulationUIPanel, false);
}

void UIManipulatorController::OnUpdate(float /*dt*/) {
  const std::vector<Touch>& touches = GetInput().Touches();
  // Only the frame in which the first touch begins counts, so a finger held down or dragged does
  // not pick again.
  if (isInteractingWithUI || touches.empty() || touches.front().phase != TouchPhase::Began) return;
  isInteractingWithUI = touches.front().overUi;
  const Camera* camera = mainCamera ? mainCamera.Get() : Camera::Current(GetScene());
  if (!camera) return;
  const auto hit = GetApp().Service<Physics>().Raycast(camera->ScreenPointToRay(touches.front().position),
                                                       camera->farPlane, {.layers = pickLayers});
  if (!hit || hit->collider->Self().Tag() != interactableTag) return ForceDeselect();
  Select(hit->collider->Self());
  // Set after Select, because deselecting the previous part in there clears the flag.
  isInteractingWithUI = true;
}

void UIManipulatorController::Select(Object& part) {
  // Tapping the selected part again keeps its undo history and the pose that ResetTransform
  // returns to.
  if (selectedObject.Get() == &part) return;
  // The old part must lose its outline before the handle is overwritten. The state recorded here
  // goes when the stack is cleared below.
  if (RecordState()) ForceDeselect();
  selectedObject = part;
  initialObjectState = TransformState(part);
  undoStack.clear();
  auto& outline = part.GetOrAdd<Outline>();
  outline.color = outlineColor;
  outline.width = outlineWidth;
  outline.SetEnabled(true);
  SetActive(manipulationUIPanel, true);
}

void UIManipulatorController::ForceDeselect() {
  if (!selectedObject) return;
  std::exchange(selectedObject, {})->GetOrAdd<Outline>().SetEnabled(false);
  isInteractingWithUI = false;
  SetActive(manipulationUIPanel, false);
}

bool UIManipulatorController::RecordState() {
  if (!selectedObject) return false;
  // At 50 entries the oldest is dropped, so the 51st change can no longer reach back to the first
  // pose.
  if (undoStack.size() == maxUndoSteps) undoStack.pop_front();
  undoStack.emplace_back(*selectedObject);
  GetLog().Info("Saved state for {}", selectedObject->Name());
  SetActive(manipulationUIPanel, true);
  return true;
}

void UIManipulatorController::Move(Vec3 direction) {
  if (RecordState()) selectedObject->SetPosition(selectedObject->Position() + direction * moveStep);
}

void UIManipulatorController::Rotate(Vec3 axis) {
  if (RecordState()) selectedObject->RotateWorld(axis, rotationAngle);
}

void UIManipulatorController::Scale(float factor) {
  if (!RecordState()) return;
  const Vec3 scale = selectedObject->LocalScale() * factor;
  // The smallest axis decides: at 0.105, a step down by 1.1 would give about 0.095, below
  // minScale, and the scale stays as it was.
  if (std::min({scale.x, scale.y, scale.z}) > minScale) selectedObject->SetLocalScale(scale);
}

void UIManipulatorController::ResetTransform() {
  // The pose before the reset is recorded like any other, so Undo can bring it back.
  if (RecordState()) initialObjectState.Apply();
}

void UIManipulatorController::Undo() {
  if (undoStack.empty() || !selectedObject) return;
  undoStack.back().Apply();
  undoStack.pop_back();
}

Routine UIManipulatorController::FlipUIMode() {
  co_await Seconds(0.3f);
  // The flag is read after the wait, so it flips whatever value it has by then.
  isInteractingWithUI = !isInteractingWithUI;
  if (uiModeToggleButton)
    uiModeToggleButton->label->SetText(isInteractingWithUI ? "UI Mode (ON)" : "UI Mode (OFF)");
  if (isInteractingWithUI) ForceDeselect();
  SetActive(manipulationUIPanel, isInteractingWithUI);
}

}  // namespace palun
