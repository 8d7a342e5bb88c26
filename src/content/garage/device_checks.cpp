// The garage's watch on the network, and its request for the player's files.
#include "content/garage/garage.h"
#include "shell/ui_services/screen_services.h"

namespace palun {

void AddDeviceChecks(Garage& garage) {
  ScreenKit& ui = garage.ui;
  Object& holder = garage.scene.AddObject("Perangkat");
  holder.Add<PermissionHandler>();
  auto& check = holder.Add<InternetCheck>();
  // The label and close button are handed to `check` while the row builds its contents, and the
  // finished row then becomes the panel. It starts hidden.
  check.noInternetPanel = ui.Row("TanpaInternet",
                                 [&] {
                                   ui.Symbol(Icon::NoNetwork, 28, theme::kBad);
                                   check.notificationText = ui.Label("Pesan", "").Style(Font::Bold, 18);
                                   check.closeButton = ui.Button("TutupTanpaInternet", Icon::Close);
                                 })
                              .Backed()
                              .Padding(12, 6)
                              .Aligned(Align::Start, Align::Centre)
                              .At(Anchor::BottomLeft, {100, Garage::kTabBar})
                              .Hidden();
  // The result is dereferenced at once, so the screen must already hold an object named "Online"
  // with a Button when this is called.
  const Object& online = *ui.Root().FindDescendant("Online");
  check.onlineButtons = {online.Get<Button>()};
  // Built under the parent of "Online", so that it shares that button's place in the layout, and
  // hidden to begin with.
  check.offlineButtons = {ScreenKit(*online.Parent()).Button("MuatUlang", Icon::Sync, "Offline").Hidden()};
}

}  // namespace palun
