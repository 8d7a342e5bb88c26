/*
 * Lets the player hide listed controls through a panel with one toggle for each. At the start the
 * stored states are applied first, and the toggles are then made from them. A toggle changes its
 * entry in buttonStates and the control at once, while the store is written on apply. Opening the
 * panel sets the toggles from the entries again.
 */
#include "shell/layout/button_collector.h"

#include "engine/storage/settings_store.h"
#include "engine/ui/text.h"

namespace palun {

void ButtonCollector::OnStart() {
  // Without the container and all three buttons nothing is loaded or connected.
  if (!toggleContainer || !hideButton || !applyButton || !toggleAllButton) return;
  LoadVisibilitySettings();
  CreateTogglesForButtons();
  hideButton->onClick.Add(*this, &ButtonCollector::OnHideButtonClicked);
  applyButton->onClick.Add(*this, &ButtonCollector::OnApplyButtonClicked);
  toggleAllButton->onClick.Add(*this, &ButtonCollector::ToggleAllButtons);
  ShowPanel(false);
}

void ButtonCollector::LoadVisibilitySettings() {
  for (ButtonState& state : buttonStates) {
    state.shouldBeHidden = Store().GetInt(state.buttonName) == 1;
    UpdateButtonVisibility(state);
  }
}

void ButtonCollector::SaveVisibilityChanges() const {
  // The flag is stored as 1 or 0, and loading hides a control on exactly 1.
  for (const ButtonState& state : buttonStates) Store().SetInt(state.buttonName, state.shouldBeHidden);
  Store().Save();
}

void ButtonCollector::CreateTogglesForButtons() {
  toggles.clear();
  for (size_t i = 0; i < buttonStates.size(); ++i) {
    Object& made = GetScene().Instantiate(togglePrefab, *toggleContainer);
    auto* toggle = made.GetInChildren<Toggle>(Include::Hidden);
    const Object* label = made.FindDescendant("Label");
    if (!toggle || !label) continue;
    toggle->Self().SetName("Tampil" + buttonStates[i].buttonName);
    const ButtonState& state = buttonStates[i];
    label->Get<Text>()->SetText(state.label.empty() ? state.buttonName : state.label);
    // The handler keeps the index and not a reference, which would dangle if buttonStates grew.
    toggle->onValueChanged.Add(*this, [this, i](bool shown) {
      // A toggle that is on means shown, the opposite of the stored flag.
      buttonStates[i].shouldBeHidden = !shown;
      UpdateButtonVisibility(buttonStates[i]);
    });
    toggles.emplace_back(toggle);
  }
  UpdateTogglesState();
}

void ButtonCollector::UpdateTogglesState() const {
  for (size_t i = 0; i < toggles.size(); ++i) toggles[i]->SetOn(!buttonStates[i].shouldBeHidden);
}

void ButtonCollector::ShowPanel(bool open) const {
  SetActive(toggleContainer, open);
  SetActive(applyButton, open);
  SetActive(hideButton, !open);
  onPanelChanged.Raise(open);
}

void ButtonCollector::OnHideButtonClicked() {
  ShowPanel(true);
  UpdateTogglesState();
}

void ButtonCollector::OnApplyButtonClicked() {
  SaveVisibilityChanges();
  ShowPanel(false);
}

void ButtonCollector::ToggleAllButtons() {
  if (toggles.empty()) return;
  // The flag flips whatever the single toggles say, so the first press hides all the controls,
  // even if some are hidden already.
  areAllButtonsHidden = !areAllButtonsHidden;
  for (ButtonState& state : buttonStates) {
    state.shouldBeHidden = areAllButtonsHidden;
    UpdateButtonVisibility(state);
  }
  UpdateTogglesState();
}

}  // namespace palun
