/*
 * Shows loading progress while a scene loads in the background, and drives a panel whose buttons
 * choose which scene to load. The loader holds the new scene back until it is ready, and its
 * coroutine repeats each frame until then. The panel keeps its own open flag and switches the
 * other widgets opposite to it.
 */
#include "shell/startup/scene_loader.h"

#include "catalogue/keys.h"
#include "engine/app.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace palun {

void SceneLoader::LoadScene(const std::string& sceneName) {
  if (!progressBar || !loadingScreen || !progressText || !spinnerImage) {
    return GetLog().Error("Progress bar, loading screen, progress text, or spinner image is not assigned.");
  }
  StartRoutine(Load(sceneName));
}

// The name is taken by value because the coroutine can outlive the string its caller passed.
Routine SceneLoader::Load(std::string sceneName) {
  const std::shared_ptr<SceneLoad> load = GetApp().LoadSceneInBackground(sceneName);
  if (!load) co_return;
  loadingScreen->SetActive(true);
  spinnerImage->SetActive(true);
  // It ends with its scene, when the new one takes over.
  while (true) {
    // Scaled so that the bar reaches 100% at the ready mark, the same point at which activation is
    // allowed below.
    const float fraction = Clamp01(load->progress / SceneLoad::kReady);
    progressBar->SetValue(fraction);
    progressText->SetText(fmt::format("{}%", std::lround(fraction * 100)));
    spinnerImage->SetLocalRotation(spinnerImage->LocalRotation() *
                                   Euler(0, 0, rotationSpeed * GetClock().frameTime));
    load->allowActivation = load->progress >= SceneLoad::kReady;
    co_await NextFrame();
  }
}

void CloseCanvas::OnStart() {
  ShowLabel();
  if (auto* button = Self().Get<Button>()) button->onClick.Add(*this, &CloseCanvas::TogglePanel);
  SetActive(canvasToToggle, canvasEnabled && canvasActive);
}

void CloseCanvas::TogglePanel() {
  canvasActive = !canvasActive;
  // With canvasEnabled off the panel stays as it is, but the other widgets and the label still
  // switch.
  if (canvasEnabled) SetActive(canvasToToggle, canvasActive);
  for (const auto* others : {&otherButtons, &otherTexts, &otherImages}) {
    for (Object* other : *others) SetActive(other, !canvasActive);
  }
  ShowLabel();
}

void CloseCanvas::ShowLabel() {
  if (buttonText) buttonText->SetText(canvasActive ? "Kembali" : "Grafik");
}

void CloseCanvas::Race(int mode) {
  Store().SetInt(keys::kRaceMode, mode);
  // The mode is stored before the load begins, so it is already set when the race scene takes
  // over.
  Store().Save();
  sceneLoader->LoadScene("InGameRace");
}

}  // namespace palun
