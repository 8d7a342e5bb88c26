/*
 * Runs the edit mode for the on-screen controls. At the start it walks the canvas, makes the
 * controls it finds draggable and remembers how they stood. Entering edit mode shows them all,
 * locks the canvas's controls except save and undo, and stops the clock. DraggableButton then
 * moves a control and selects it, and OnUpdate scales the selected one by pinch or wheel. Saving
 * hands the places to ButtonDefaultsManager and leaves the mode, which unlocks the controls and
 * hides those that were hidden before.
 */
#include "shell/layout/button_manager.h"

#include "engine/app.h"
#include "engine/render/lighting.h"
#include "engine/ui/layout_pass.h"
#include "engine/ui/slider.h"

namespace palun {

void ButtonManager::OnStart() {
  if (directionalLight && intensitySlider) {
    // The slider takes the light's value before the handler is added, so this first setting does
    // not run it.
    intensitySlider->SetValue(directionalLight->intensity);
    intensitySlider->onValueChanged.Add(*directionalLight,
                                        [this](float value) { directionalLight->intensity = value; });
  }
  defaultsManager = Self().GetOrAdd<ButtonDefaultsManager>();
  ManageControlsIn(canvas->Self());
  editButton->onClick.Add(*this, &ButtonManager::ToggleEditMode);
  saveButton->onClick.Add(*this, &ButtonManager::SaveButtonStates);
  undoButton->onClick.Add(*this, &ButtonManager::UndoLastChange);
  if (resetButton) resetButton->onClick.Add(*this, &ButtonManager::ResetButtonStates);
  ShowEditorButtons();
}

void ButtonManager::ManageControlsIn(const Object& parent) {
  for (Object* child : parent.Children()) {
    auto* button = child->Get<Control>();
    // A control hidden for now is still the player's to place: a race holds its throttle back until
    // "GO!". What a hidden group holds is not on the screen's face.
    if (!child->IsActiveSelf() && !button) continue;
    // The children of a hidden control are not searched, though the control itself is managed.
    if (child->IsActiveSelf()) ManageControlsIn(*child);
    // The editor's own buttons are left out, as ShowEditorButtons decides when they show.
    if (!button || button == editButton.Get() || button == saveButton.Get() || button == undoButton.Get())
      continue;
    child->Add<DraggableButton>().Init(*this, *child->Get<RectTransform>());
    buttons.emplace_back(button);
    originalStates.emplace_back(button, ButtonState::Of(*button));
  }
}

void ButtonManager::ShowEditorButtons() const {
  SetActive(editButton, !isEditing);
  SetActive(saveButton, isEditing);
  SetActive(undoButton, isEditing);
}

void ButtonManager::ToggleEditMode() {
  for (const Control* button : buttons) {
    // Must be read before the next line makes the control active, and only on the way in; on the
    // way out all of them are showing.
    if (!isEditing && button && !button->Self().IsActiveSelf()) hiddenWhileEditing_.emplace_back(button);
    SetActive(button, true);
  }
  SetEditing(!isEditing);
}

void ButtonManager::SetEditing(bool editing) {
  isEditing = editing;
  ShowEditorButtons();
  // Shown to be placed, they go back to the scene's keeping: the countdown stood still meanwhile.
  if (!editing) {
    // The exchange empties the list, so leaving a second time does not hide controls that the
    // scene has shown since.
    for (const Control* button : std::exchange(hiddenWhileEditing_, {})) SetActive(button, false);
  }
  // Earlier locks are undone before new ones are made, so that a repeated call with true loses
  // none of them.
  for (Control* button : std::exchange(locked_, {})) {
    if (button) button->interactable = true;
  }
  // Controls that came up after the start are not managed, but must not act in the pause either.
  for (Control* button : canvas->Self().GetAllInChildren<Control>()) {
    // A control that was already not interactable is not noted, and so is not switched on when the
    // mode ends.
    if (!editing || !button->interactable || button == saveButton.Get() || button == undoButton.Get())
      continue;
    button->interactable = false;
    locked_.emplace_back(button);
  }
  GetClock().timeScale = editing ? 0 : 1;
  onEditingChanged.Raise(editing);
}

void ButtonManager::OnDestroy() {
  // Without this, a scene left in the middle of editing would leave the time scale at 0.
  if (isEditing) GetClock().timeScale = 1;
}

void ButtonManager::SaveButtonStates() {
  for (const Control* button : buttons) {
    // The controls are noted first and written once, instead of once for each control.
    if (button) defaultsManager->NoteEditedButtonState(*button);
  }
  defaultsManager->SaveToFile();
  // Applying the list again marks the controls for the check against the screen, so one dropped
  // partly outside is pulled back in.
  defaultsManager->ApplyEditedButtonStates();
  SetEditing(false);
}

void ButtonManager::UndoLastChange() {
  // This puts back all managed controls, not just the last one moved. The file stays as it is
  // until the next save.
  for (const auto& [button, state] : originalStates) {
    if (button) state.ApplyTo(*button);
  }
}

void ButtonManager::OnUpdate(float /*dt*/) {
  constexpr float kPerNotch = 0.1f;
  if (!isEditing || !selectedButton) return;
  HandleZoom();
  ApplyScaleChange(GetInput().TakeWheel() * kPerNotch);
}

void ButtonManager::HandleZoom() {
  const std::vector<Touch>& touches = GetInput().Touches();
  // A pinch needs exactly two touches. Its first frame only records the distance, since comparing
  // it with that of an earlier pinch would make the control jump.
  const bool wasZooming = std::exchange(isZooming, touches.size() == 2);
  if (!isZooming) return;
  currentTouchDistance = touches[0].position - touches[1].position;
  if (wasZooming)
    ApplyScaleChange((glm::length(currentTouchDistance) - glm::length(previousTouchDistance)) *
                     scaleSensitivity);
  previousTouchDistance = currentTouchDistance;
}

void ButtonManager::ApplyScaleChange(float scaleChange) const {
  if (scaleChange == 0 || !selectedButton) return;
  Object& object = selectedButton->Self();
  // The change is added to x and y, not multiplied. With the default limits these stay within 0.5
  // and 3, and z is held at 1.
  object.SetLocalScale(
      glm::clamp(object.LocalScale() + Vec3(scaleChange, scaleChange, 0), minScale, maxScale));
}

void DraggableButton::Init(ButtonManager& manager, RectTransform& rect) {
  buttonManager = manager;
  rectTransform = rect;
}

Vec2 DraggableButton::OnCanvas(const PointerEvent& event) const {
  // A mouse can be dragged out of the window; the control must not follow it there.
  const Vec2 screen = GetApp().screenSize;
  return glm::clamp(event.position, Vec2(0), screen) / CanvasScale(screen);
}

void DraggableButton::OnPointerDown(const PointerEvent& event) {
  if (!buttonManager || !buttonManager->IsEditing()) return;
  // Keeps the control from jumping to the finger: with the control at 100 and the finger at 130
  // the offset is -30, and a drag to 200 puts the control at 170.
  offset = rectTransform->anchoredPosition - OnCanvas(event);
  buttonManager->SetSelectedButton(*Self().Get<Control>());
}

void DraggableButton::OnDrag(const PointerEvent& event) {
  if (buttonManager && buttonManager->IsEditing()) rectTransform->anchoredPosition = OnCanvas(event) + offset;
}

}  // namespace palun
