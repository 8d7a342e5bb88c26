/*
 * Builds the garage by creating its manager components first, then gathering them with the show
 * floor and two canvases in one Garage that is passed to each later step. The shop is stocked from
 * the show floor before its tabs are added, and the notifications get their toasts once the dialog
 * canvas exists. The Garage is a local value, so a callback that outlives the build must not hold
 * a reference to it.
 */
#include "content/bikes/bike_catalogue.h"
#include "content/garage/garage.h"
#include "content/garage/tab_camera.h"
#include "content/scenes/scenes.h"
#include "content/sounds/sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/render/particles.h"
#include "shell/notifications.h"
#include "shell/rewards/ads_manager.h"

namespace palun {
namespace {

// Emits for 0.2 s at 300 a second, about 60 particles in all. `speed` sets the starting area, the
// rise and the scatter together. At 1.8 a particle without scatter climbs about 0.4 in 0.45 s and
// is back at its starting height as its 0.9 s run out.
ParticleSystem& AddBurst(Scene& scene, std::string name, Vec3 position, Color color, float speed) {
  return scene.AddObject(std::move(name), position)
      .Add<ParticleSystem>(ParticleSystem::Settings{.rate = 300,
                                                    .duration = 0.2f,
                                                    .lifetime = 0.9f,
                                                    .area = Vec3(0.15f * speed),
                                                    .velocity = kUp * speed,
                                                    .scatter = speed,
                                                    .acceleration = kUp * -4.0f,
                                                    .startSize = 0.045f,
                                                    .endSize = 0.02f,
                                                    .startColor = color,
                                                    .endColor = color.WithAlpha(0),
                                                    .additive = true});
}

void StockShop(Garage& garage) {
  ShopManager& shop = garage.shop;
  for (const BikeModel& model : garage.floor.bikes) {
    // The number is the list's size before the push, so with an empty list the first bike gets 0
    // and the second 1, the same as their positions.
    shop.listMotors.push_back(MotorRecord(static_cast<int>(shop.listMotors.size()), model));
  }
  // The cast limits the assignment to the CostumeLists part, leaving the other fields of
  // `costumes` as they are.
  static_cast<CostumeLists&>(garage.costumes) = garage.floor.rider.costumes;
  shop.purchaseAudio = shop.Self().Add<AudioSource>();
  shop.purchaseAudio->clip = PurchaseSound(garage.scene.GetApp());
  shop.purchaseParticle = AddBurst(garage.scene, "EfekBeli", kUp * 0.6f, Color::Hex(0xFFD35A), 1.8f);
  shop.RacikanParticle = AddBurst(garage.scene, "EfekPasang", kUp * 0.45f, Color::Hex(0x7CC8FF), 1.1f);
}

}  // namespace

void BuildGarageScene(Scene& scene) {
  // In the order in which they need each other.
  auto& notifications = scene.AddObject("Notifikasi").Add<Tamro_CanvasNotif>();
  auto& tuning = scene.AddObject("Racikan").Add<MotorCustomization>();
  auto& shop = scene.AddObject("Toko").Add<ShopManager>();
  auto& costumes = scene.AddObject("Kostum").Add<DataKostum>();
  auto& tabs = scene.AddObject("DaftarTab").Add<DaftarTombolModif>();
  auto& ads = scene.AddObject("Iklan").Add<AdsManager>();
  auto& camera = scene.AddObject("KameraUtama").SetTag("MainCamera").Add<GarageCamera>();
  camera.priority = 1;  // the bike tab shows every tab's camera
  // Braces evaluate their contents from left to right, so the show floor is built before the
  // canvases.
  Garage garage{scene,
                BuildShowFloor(scene),
                tuning,
                shop,
                costumes,
                tabs,
                ads,
                camera,
                ScreenKit(scene, "CanvasGarasi"),
                ScreenKit(scene, "CanvasDialog", 10)};

  StockShop(garage);
  AddShopTabs(garage);
  AddShowTools(garage);
  AddRewards(garage);
  AddTopBar(garage);
  AddDeviceChecks(garage);
  // The first entry is the warning about too little money, the second the praise for a perfect
  // mix. Keep them filled in before the rewards step below, which is given these notifications.
  notifications.ObjNotif = {
      garage.dialogs.Toast("NotifUang", Icon::Coin, "Uangmu belum cukup", theme::kBad),
      garage.dialogs.Toast("NotifRacikan", Icon::Star, "Racikan sempurna!", theme::kGood)};
  PopTheRewardsPanel(garage, notifications);
}

}  // namespace palun
