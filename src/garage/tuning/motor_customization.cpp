/*
 * Scores the mix of engine parts fitted to a bike and turns the score into top speed and
 * acceleration. Which parts are bought and fitted lives in the settings store, keyed by bike,
 * category and part, and the score is worked out afresh from there. Tapping an owned option writes
 * the store first and then has the manager score the mix again. Nearly everything goes by
 * currentMotorIndex, so that must be set before the list is rebuilt or a mix is scored.
 */
#include "garage/tuning/motor_customization.h"

#include "catalogue/keys.h"
#include "engine/render/particles.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "garage/shop/shop_manager.h"
#include "shell/notifications.h"

namespace palun {
namespace {

constexpr float kRefreshDelay = 1;
constexpr EngineResult kUntuned{100, 5};
constexpr float kAccelerationPerPart = 2.5f;  // gained for a right one, lost for a wrong one

}  // namespace

EngineResult ResultOfMix(int correct, bool automatic) {
  constexpr std::array kTopSpeeds{100.0f, 120.0f, 140.0f, 180.0f, 240.0f, 300.0f, 400.0f, 450.0f};
  // The 7 and 6 must match the number of categories that Categories() gives for each kind of
  // engine, and the table needs an entry for every count from 0 to 7.
  const int wrong = (automatic ? 7 : 6) - correct;
  const float gain = kAccelerationPerPart * static_cast<float>(correct - wrong);
  // A manual engine with 4 right parts has 2 wrong, so it gains 2.5 * 2 = 5 and gets speed 240 and
  // acceleration 10. With 2 right the gain would be -5, which is held at zero, leaving 5. All 6
  // right would read 400 from the table, so a perfect mix is given the last entry, 450, for both
  // kinds of engine.
  return {wrong == 0 ? kTopSpeeds.back() : kTopSpeeds[correct], kUntuned.acceleration + std::max(gain, 0.0f)};
}

void MotorCustomization::OnCreate() {
  GetScene().SetInstance(this);
  ShowEffects(false);
  currentMotorIndex = SelectedMotorIndex(Store(), motors.size());
  maxSpeed = Store().GetFloat(keys::MotorSpeed(currentMotorIndex), kUntuned.maxSpeed);
  acceleration = Store().GetFloat(keys::MotorAcceleration(currentMotorIndex), kUntuned.acceleration);
  FollowShop();
  DisableEnableRefresh();
  RefreshItemList();
  CustomizeMotor(currentMotorIndex);
}

void MotorCustomization::OnStart() { ShowActiveParts(); }

void MotorCustomization::FollowShop() {
  auto* shop = GetScene().FindOfType<ShopManager>();
  if (!shop) return;
  // The engine shown and the perfect mix's effects are the browsed bike's too.
  shop->onMotorSelected.Add(*this, [this](int index) {
    currentMotorIndex = index;
    RefreshItemList();
    // CustomizeMotor hides the effects only when no part is right, so those of the bike browsed
    // before must go first. It then shows them again if this bike's mix is perfect.
    ShowEffects(false);
    CustomizeMotor(index);
  });
  shop->onMotorBought.Add(*this, [this](int index) {
    currentMotorIndex = index;
    CustomizeMotor(index);
    DisableEnableRefresh();
    // The list stays empty until the refresh routine started above fills it again after its delay.
    HapusChildRacikan();
  });
}

Routine MotorCustomization::DisableAndEnableScript() {
  SetEnabled(false);
  co_await Seconds(kRefreshDelay);
  // The routine has to keep running while the component is disabled, since it is what enables it
  // again.
  SetEnabled(true);
  RefreshItemList();
}

bool MotorCustomization::IsAutomatic(int motorIndex) const {
  return motorIndex >= 0 && motorIndex < std::ssize(motors) && motors[motorIndex].automatic;
}

std::vector<EngineCategory> MotorCustomization::Categories() const {
  std::vector<EngineCategory> categories(kEngineCategories.begin(), kEngineCategories.end());
  if (!IsAutomatic(currentMotorIndex))
    std::erase_if(categories, [](const auto& c) { return c.automaticOnly; });
  return categories;
}

void MotorCustomization::RefreshItemList() {
  HapusItemList();
  for (const EngineCategory& category : Categories()) {
    for (const MotorModification& option : motors[currentMotorIndex].*category.options) {
      AddEntry<CanvasModifRacikan>()->Init(option, *this);
    }
  }
}

int MotorCustomization::ActivePart(std::string_view category) const {
  // The -1 marks a category with nothing fitted, so no part may have it as its partID.
  const int active = Store().GetInt(keys::EnginePartActive(currentMotorIndex, category), -1);
  if (active == -1)
    GetLog().Warning("Tidak ada {} yang aktif untuk Motor ID {}.", category, currentMotorIndex);
  return active;
}

int MotorCustomization::CalculatePartBonus(std::span<const MotorModification> options, int correctIndex,
                                           std::string_view category) {
  const int active = ActivePart(category);
  if (active == -1 || !InRange(correctIndex, options)) return 0;
  // correctIndex is a position in the list while the store holds a partID, so it is translated
  // before comparing. If the options have IDs 11, 12 and 13 and correctIndex is 2, the fitted ID
  // must be 13.
  const int correct = options[correctIndex].partID;
  if (active != correct) {
    GetLog().Error("{} tidak sesuai! (ID Aktif: {}, ID Benar: {})", category, active, correct);
    return 0;
  }
  GetLog().Info("{} sesuai! (ID Aktif: {}, ID Benar: {})", category, active, correct);
  return 1;
}

// Sets maxSpeed and acceleration, celebrates a perfect mix, and returns the number of right parts.
int MotorCustomization::EvaluateMix(int motorIndex) {
  const RacikanMotor& motor = motors[motorIndex];
  int correct = 0;
  // Categories() and the fitted parts go by currentMotorIndex, but the options come from
  // motorIndex. The two must be the same bike, as they are in every call in this file.
  for (const EngineCategory& category : Categories()) {
    correct += CalculatePartBonus(motor.*category.options, motor.*category.correctIndex, category.name);
  }
  const EngineResult result = ResultOfMix(correct, IsAutomatic(currentMotorIndex));
  maxSpeed = result.maxSpeed;
  acceleration = result.acceleration;
  if (correct == std::ssize(Categories())) {
    Notify(GetScene(), notice::kPerfectMix);
    ShowEffects(true);
  }
  return correct;
}

void MotorCustomization::CustomizeMotor(int motorIndex) {
  const int correct = EvaluateMix(motorIndex);
  GetLog().Info("Acceleration Motor {}: {}", motorIndex, acceleration);
  GetLog().Info("Motor Max Speed: {}, Total Benar: {}, Salah: {}", maxSpeed, correct,
                std::ssize(Categories()) - correct);
  if (correct == 0) ShowEffects(false);
  ShowEngine(motorIndex);
}

void MotorCustomization::OnProcessButtonClicked() {
  const int correct = EvaluateMix(currentMotorIndex);
  GetLog().Info("Motor Max Speed: {}, Total Benar: {}", maxSpeed, correct);
  // Scoring alone changes just the fields; the results reach the store when the player presses the
  // process button.
  Store().SetFloat(keys::MotorSpeed(currentMotorIndex), maxSpeed);
  Store().SetFloat(keys::MotorAcceleration(currentMotorIndex), acceleration);
  Store().Save();
}

void MotorCustomization::ShowEffects(bool shown) {
  SetActive(correctRacikanEffect, shown);
  SetActive(correctRacikanEffectApi, shown);
}

void MotorCustomization::ShowEngine(int motorIndex) {
  if (mesinMotor.size() < 2) return GetLog().Error("MesinMotor array tidak memiliki dua elemen!");
  const bool automatic = IsAutomatic(motorIndex);
  SetActive(mesinMotor[0], automatic);
  SetActive(mesinMotor[1], !automatic);
  GetLog().Info("Mesin motor diatur: Matic = {}", automatic ? "True" : "False");
}

void MotorCustomization::ShowActiveParts() {
  for (const EngineCategory& category : Categories()) {
    const RacikanMotor::Options& options = motors[currentMotorIndex].*category.options;
    // With nothing fitted the search is for -1, finds no option, and the category is skipped.
    const auto active = std::ranges::find(options, ActivePart(category.name), &MotorModification::partID);
    if (active == options.end()) continue;
    SetActive(active->partImageDisplay, true);
    GetLog().Info("Part aktif: {} - {} (ID: {}) diaktifkan.", category.name, active->partName,
                  active->partID);
  }
  ShowEngine(currentMotorIndex);
}

std::string_view MotorCustomization::DetermineCategory(const MotorModification& option) const {
  for (const EngineCategory& category : kEngineCategories) {
    for (const MotorModification& candidate : motors[currentMotorIndex].*category.options) {
      // Compares addresses, not contents, so the option must be the very element held in motors
      // for the current bike. A copy, or another bike's option, comes out as "Unknown".
      if (&candidate == &option) return category.name;
    }
  }
  return "Unknown";
}

std::span<const MotorModification> MotorCustomization::GetPartsByCategory(const RacikanMotor& motor,
                                                                          std::string_view category) const {
  const auto found = std::ranges::find(kEngineCategories, category, &EngineCategory::name);
  if (found != kEngineCategories.end()) return motor.*found->options;
  GetLog().Error("Kategori tidak dikenal: {}", category);
  return {};
}

void CanvasModifRacikan::Init(const MotorModification& option, MotorCustomization& manager) {
  // Points into the manager's motors, so those lists must not be resized or replaced while this
  // button is in use.
  motorModification = &option;
  motorCustomization = manager;
  // Must be set before IsInUse and BoughtKey are called below, because both build their store keys
  // from it.
  category_ = manager.DetermineCategory(option);
  ShowListing(option.partName, option.price);
  itemDescriptionText->SetText(option.partText);
  if (option.partImage) itemImage->texture = option.partImage;
  SetActive(option.partImageDisplay, IsInUse());
  buyButton->interactable = Store().GetInt(BoughtKey()) != 1;
}

std::string CanvasModifRacikan::BoughtKey() const {
  // The bike is part of the key, so a part bought for one bike is not owned on another. Within a
  // category, options sharing a partID would also share their purchase.
  return keys::EnginePartBought(motorCustomization->currentMotorIndex, category_, motorModification->partID);
}

bool CanvasModifRacikan::IsInUse() const {
  return Store().GetInt(keys::EnginePartActive(motorCustomization->currentMotorIndex, category_), -1) ==
         motorModification->partID;
}

void CanvasModifRacikan::OnBuyButtonClick() {
  ShopManager& shop = *GetScene().Instance<ShopManager>();
  // Payment comes before anything is stored, so a refused one leaves the part unowned and its buy
  // button usable.
  if (!shop.Pay(motorModification->price)) {
    Notify(GetScene(), notice::kNotEnoughMoney);
    return GetLog().Warning("Uang tidak cukup untuk membeli item ini!");
  }
  shop.PlayPurchaseEffects();
  if (shop.RacikanParticle) shop.RacikanParticle->Play();
  Store().SetInt(BoughtKey(), 1);
  Store().Save();
  buyButton->interactable = false;
  GetLog().Info("Part {} berhasil dibeli.", motorModification->partName);
}

void CanvasModifRacikan::OnItemClick() {
  // A usable buy button means the part is not owned yet, so the tap does nothing.
  if (buyButton->interactable) return;
  MotorCustomization& manager = *motorCustomization;
  if (ParticleSystem* sparks = GetScene().Instance<ShopManager>()->RacikanParticle) sparks->Play();
  Store().SetInt(keys::EnginePartActive(manager.currentMotorIndex, category_), motorModification->partID);
  Store().Save();
  SetActive(manager.processButton, true);
  GetLog().Info("Part {} dipilih sebagai aktif di kategori {}.", motorModification->partName, category_);
  for (const MotorModification& option :
       manager.GetPartsByCategory(manager.motors[manager.currentMotorIndex], category_)) {
    // Exactly the tapped option's display stays on within its category; the address tells it apart
    // from the others.
    SetActive(option.partImageDisplay, &option == motorModification);
  }
  // Has to follow the write to the store, because scoring reads the fitted part back from there.
  manager.CustomizeMotor(manager.currentMotorIndex);
}

}  // namespace palun
