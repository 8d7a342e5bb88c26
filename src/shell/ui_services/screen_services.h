// Small components that several screens use.
#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace palun {

class Object;

// Watches the device's network, and swaps the controls that need one for those that reload the scene.
class InternetCheck : public Component {
 public:
  void CheckInternetStatus();
  void ToggleButtonLists(bool isOnline) const;
  void ClosePanel() const;
  void RefreshScene() const;
  void ShowNoInternetNotification() const;
  Routine CheckInternetStatusContinuously();

  void OnCreate() override;
  void OnDestroy() override { isChecking = false; }

  Handle<Object> noInternetPanel;
  Handle<Text> notificationText;
  Handle<Button> closeButton;
  std::vector<Handle<Button>> onlineButtons, offlineButtons;
  bool isChecking = false;

 private:
  void ShowPanel() const;
};

// Asks for the storage permissions, and waits for no answer.
class PermissionHandler : public Component {
 public:
  void RequestPermissions() const;

  void OnStart() override;
};

// A button that opens and closes a canvas, and takes HUD elements away while it is open.
class TombolGame : public Component {
 public:
  void ToggleCanvasAndElements();

  void OnStart() override;

  Handle<Object> canvasToToggle;
  std::vector<Handle<UiImage>> imagesToToggle;
  std::vector<Handle<Control>> buttonsToToggle;  // only their images go
  std::vector<Handle<Text>> textsToToggle;
  Handle<Object> newIconObject;  // a second button, whose picture this one wears while the canvas is open
  bool isCanvasActive = false;

  Handle<Button> mainButton;
  TexturePtr originalIcon;

 private:
  void SwapIcon() const;
};

}  // namespace palun
