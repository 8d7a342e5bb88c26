#pragma once

#include <string>

#include "engine/scene/object.h"

namespace palun {

class Slider;
class Text;

// Loads a scene behind a loading screen.
class SceneLoader : public Component {
 public:
  void LoadScene(const std::string& sceneName);

  Handle<Slider> progressBar;
  Handle<Object> loadingScreen;
  Handle<Text> progressText;
  Handle<Object> spinnerImage;
  float rotationSpeed = 360;  // degrees per second

 private:
  Routine Load(std::string sceneName);
};

// The garage's graphics button, and the handlers of its mode buttons.
class CloseCanvas : public Component {
 public:
  void Race0() { Race(0); }
  void Race1() { Race(1); }
  void Bebas() { sceneLoader->LoadScene("InGameOffline"); }
  void Online() { sceneLoader->LoadScene("Sarvo-Launcher"); }

  void OnStart() override;

  Handle<Object> canvasToToggle;
  Handle<Text> buttonText;
  // Hidden while the panel is open.
  std::vector<Handle<Object>> otherButtons, otherTexts, otherImages;
  Handle<SceneLoader> sceneLoader;
  bool canvasEnabled = true;
  bool canvasActive = false;

 private:
  void Race(int mode);
  void TogglePanel();
  void ShowLabel();
};

}  // namespace palun
