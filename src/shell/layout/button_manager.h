// The pause in which the player drags and scales the on-screen controls.
#pragma once

#include "engine/ui/button.h"
#include "shell/layout/button_defaults_manager.h"

namespace palun {

class Light;
class Slider;

class ButtonManager : public Component {
 public:
  using ButtonState = ButtonDefaultsManager::EditedButtonState;

  void ToggleEditMode();
  // Also the way out of edit mode.
  void SaveButtonStates();
  // Back to the layout with which the scene started.
  void UndoLastChange();
  void ResetButtonStates() { defaultsManager->RestoreDefaults(); }
  bool IsEditing() const { return isEditing; }
  void SetSelectedButton(Control& button) { selectedButton = button; }
  void ClearSelectedButton() { selectedButton = nullptr; }
  void ApplyScaleChange(float scaleChange) const;
  void HandleZoom();

  void OnStart() override;
  void OnUpdate(float dt) override;
  void OnDestroy() override;

  Handle<Canvas> canvas;
  Handle<Button> editButton, saveButton, undoButton, resetButton;
  Handle<Light> directionalLight;
  Handle<Slider> intensitySlider;
  float scaleSensitivity = 0.01f;  // per pixel between the fingers
  Vec3 maxScale{3, 3, 1}, minScale{0.5f, 0.5f, 1};
  Event<bool> onEditingChanged;

  Handle<ButtonDefaultsManager> defaultsManager;
  std::vector<Handle<Control>> buttons;
  std::vector<std::pair<Handle<Control>, ButtonState>> originalStates;
  Handle<Control> selectedButton;
  bool isEditing = false, isZooming = false;
  Vec2 previousTouchDistance{0}, currentTouchDistance{0};

 private:
  void ManageControlsIn(const Object& parent);
  void SetEditing(bool editing);
  void ShowEditorButtons() const;

  std::vector<Handle<Control>> locked_;
  std::vector<Handle<const Control>> hiddenWhileEditing_;  // shown only to be placed
};

class DraggableButton : public PointerHandler {
 public:
  void Init(ButtonManager& manager, RectTransform& rect);

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

  Handle<ButtonManager> buttonManager;
  Handle<RectTransform> rectTransform;
  Vec2 offset{0};  // from the finger to the control, in canvas units

 private:
  Vec2 OnCanvas(const PointerEvent& event) const;
};

}  // namespace palun
