#pragma once

#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"

namespace palun {

struct ButtonState {
  std::string buttonName;  // the control's object name, and the store key: 1 is hidden
  Handle<RectTransform> rectTransform;
  bool shouldBeHidden = false;
  Handle<Control> buttonComponent;
  std::string label;  // what the toggle says; the name when it is empty
};

// The panel of toggles that hide on-screen controls. They act at once, and are stored when applied.
class ButtonCollector : public Component {
 public:
  void OnHideButtonClicked();
  void OnApplyButtonClicked();
  void ToggleAllButtons();
  void LoadVisibilitySettings();
  void SaveVisibilityChanges() const;
  void CreateTogglesForButtons();
  void UpdateTogglesState() const;
  static void UpdateButtonVisibility(const ButtonState& state) {
    SetActive(state.rectTransform, !state.shouldBeHidden);
  }

  void OnStart() override;

  std::vector<ButtonState> buttonStates;
  Template togglePrefab;
  Handle<Object> toggleContainer;
  Handle<Button> hideButton, applyButton, toggleAllButton;
  Event<bool> onPanelChanged;

  std::vector<Handle<Toggle>> toggles;
  bool areAllButtonsHidden = false;

 private:
  void ShowPanel(bool open) const;
};

}  // namespace palun
