/*
 * Polls the network to switch a notice and two groups of buttons, asks Android for storage
 * permissions, and toggles a canvas against HUD elements. The three components share no state with
 * one another. The network watcher applies its whole result on each poll, while the canvas toggle
 * keeps one flag that its visuals follow.
 */
#include "shell/ui_services/screen_services.h"

#include "engine/app.h"
#include "services/device.h"

namespace palun {
namespace {

constexpr std::string_view kReadStorage = "android.permission.READ_EXTERNAL_STORAGE";
constexpr std::string_view kWriteStorage = "android.permission.WRITE_EXTERNAL_STORAGE";

void AskFor(App& app, std::string_view permission) {
  auto& permissions = app.Service<Permissions>();
  if (!permissions.IsGranted(permission)) permissions.Request(permission);
}

// A button's picture is on it, or on its child "Icon".
UiImage* IconOf(const Object& button) {
  // Null when the chosen object has no UiImage. A child "Icon" without one does not fall back to
  // the button's own.
  const Object* icon = button.FindChild("Icon");
  return (icon ? *icon : button).Get<UiImage>();
}

}  // namespace

void InternetCheck::OnCreate() {
  closeButton->onClick.Add(*this, &InternetCheck::ClosePanel);
  for (Button* button : offlineButtons) button->onClick.Add(*this, &InternetCheck::RefreshScene);
  StartRoutine(CheckInternetStatusContinuously());
}

Routine InternetCheck::CheckInternetStatusContinuously() {
  // The flag is tested again after each wait, so once OnDestroy has cleared it the loop ends
  // without another check.
  for (isChecking = true; isChecking;) {
    CheckInternetStatus();
    co_await Seconds(5);
  }
}

void InternetCheck::CheckInternetStatus() {
  const bool online = GetApp().Service<Reachability>().IsReachable();
  // Runs on each check, so a notice closed by hand comes back at the next one, five seconds apart,
  // while the device is offline.
  online ? ClosePanel() : ShowPanel();
  ToggleButtonLists(online);
}

void InternetCheck::ToggleButtonLists(bool isOnline) const {
  for (const Button* button : onlineButtons) SetActive(button, isOnline);
  for (const Button* button : offlineButtons) SetActive(button, !isOnline);
}

void InternetCheck::ShowPanel() const {
  SetActive(noInternetPanel, true);
  notificationText->SetText("TIDAK ADA INTERNET");
}

void InternetCheck::ClosePanel() const { SetActive(noInternetPanel, false); }
void InternetCheck::RefreshScene() const { GetApp().LoadScene(GetScene().Name()); }

void InternetCheck::ShowNoInternetNotification() const {
  ShowPanel();
  GetLog().Info("Action blocked due to no internet connection");
}

void PermissionHandler::OnStart() {
  AskFor(GetApp(), kWriteStorage);
  RequestPermissions();
}

void PermissionHandler::RequestPermissions() const {
  AskFor(GetApp(), kReadStorage);
  AskFor(GetApp(), kWriteStorage);
}

void TombolGame::OnStart() {
  mainButton = Self().Get<Button>();
  if (mainButton) {
    originalIcon = IconOf(Self())->texture;
    mainButton->onClick.Add(*this, &TombolGame::ToggleCanvasAndElements);
  }
  SetActive(canvasToToggle, isCanvasActive);
  if (!newIconObject) return;
  // The second button starts hidden and gets the same handler, so either button flips the one
  // flag.
  auto* other = newIconObject->SetActive(false).Get<Button>();
  if (!other) return GetLog().Error("Tidak ditemukan komponen Button di objek ikon baru.");
  other->onClick.Add(*this, &TombolGame::ToggleCanvasAndElements);
}

void TombolGame::ToggleCanvasAndElements() {
  // The flag flips first, because the visibility of the elements and the icon swap below both read
  // its new value.
  SetActive(canvasToToggle, isCanvasActive = !isCanvasActive);
  const auto follow = [this](Component* element) {
    if (element) element->SetEnabled(!isCanvasActive);
  };
  for (UiImage* image : imagesToToggle) follow(image);
  for (const Control* button : buttonsToToggle) follow(button ? button->Self().Get<UiImage>() : nullptr);
  for (Text* text : textsToToggle) follow(text);
  if (mainButton) SwapIcon();
}

void TombolGame::SwapIcon() const {
  SetActive(newIconObject, isCanvasActive);
  // Both checks return before the second button's picture is read. Closing needs neither, since it
  // puts back the picture kept in OnStart.
  if (isCanvasActive && !newIconObject) return GetLog().Error("Objek ikon baru tidak diatur.");
  if (isCanvasActive && !IconOf(*newIconObject))
    return GetLog().Error("Tidak ditemukan komponen Image di objek ikon baru.");
  IconOf(Self())->texture = isCanvasActive ? IconOf(*newIconObject)->texture : originalIcon;
}

}  // namespace palun
