// The garage is built in topics that share this.
#pragma once

#include "content/garage/show_floor.h"
#include "engine/render/camera.h"
#include "engine/ui/screen_kit.h"
#include "garage/shop/data_kostum.h"
#include "garage/shop/shop_manager.h"
#include "garage/show/garage_tabs.h"
#include "garage/tuning/motor_customization.h"

namespace palun {

class AdsManager;
class Tamro_CanvasNotif;

struct Garage {
  // Of the screen: the bars along the top and bottom, and the side panel between them.
  static constexpr float kTopBar = 84, kTabBar = 88, kPanelWidth = 384;

  Scene& scene;
  ShowFloor floor;
  MotorCustomization& tuning;
  ShopManager& shop;
  DataKostum& costumes;
  DaftarTombolModif& tabs;
  AdsManager& ads;
  Camera& mainCamera;
  ScreenKit ui;       // what the graphics panel hides
  ScreenKit dialogs;  // in front of it
};

// Each topic is in the file of its name.
void AddShopTabs(Garage& garage);
void AddShowTools(Garage& garage);
void AddRewards(Garage& garage);
void AddTopBar(Garage& garage);
void AddDeviceChecks(Garage& garage);
// The rewards panel opens and closes as the scene's pop-up `notice::kRewardsPanel`.
void PopTheRewardsPanel(Garage& garage, Tamro_CanvasNotif& notifications);

}  // namespace palun
