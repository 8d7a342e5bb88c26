// How the shop fits the saved build to the shown bike, and its speed slider.
#include "catalogue/keys.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "garage/shop/shop_manager.h"
#include "shell/notifications.h"

namespace palun {
namespace {

bool IsRim(BikeSlot slot) { return slot == BikeSlot::VelgFront || slot == BikeSlot::VelgRear; }

}  // namespace

// The garage shows the bike as it will be ridden: its saved top box too, and no rim or add-on that a
// preview left out on it, so that one rim of each end and only the flagged add-ons are shown.
void ShopManager::ShowSavedBuild() {
  using enum BikeSlot;
  for (BikeSlot rim : {VelgFront, VelgRear}) ShowSavedRimColor(rim);
  // Parts is left out because add-ons are not one choice out of many; the loop below reads a flag
  // for each.
  for (BikeSlot slot :
       {Jok, Decal, Shock, Knalpot, Piringan, Arm, Kaliper, Biled, VelgFront, VelgRear, Box}) {
    ShowSavedPart(slot);
  }
  for (const PartEntry& addOn : CurrentMotor().Parts(Parts)) {
    // Hidden first, so that an add-on left on by a preview goes away unless its flag is set.
    addOn.Show(false);
    if (Store().GetInt(keys::AddOnShown(addOn.motor, addOn.id)) != 1) continue;
    // BuyItem and ToggleAddOn set this flag for an add-on that is owned, so a flag of 1 counts as
    // unlocked here.
    addOn.isUnlocked = true;
    ShowAddOn(addOn);
  }
}

// Shows the one part whose id is the fitted index and hides the rest of the slot. The match is by
// id, while the range check and parts[index] go by position, so ids have to run 0, 1, 2 in list
// order.
void ShopManager::ShowSavedPart(BikeSlot slot) {
  const std::vector<PartEntry> parts = CurrentMotor().Parts(slot);
  const int index = FittedPart(Store(), slot, currentMotorIndex, parts.size());
  // Kept before the range check, so the member can hold an index that no part has.
  if (int* kept = KeptSelection(slot)) *kept = index;
  const bool valid = InRange(index, parts);
  // An invalid rim choice leaves the rims as they are, since the loop below would hide them all
  // and take the wheel off the bike. Other slots do go bare: index 4 among ids 0 to 2 matches
  // nothing.
  if (!valid && IsRim(slot)) return;
  for (const PartEntry& part : parts) {
    part.Show(part.id == index);
    if (slot == BikeSlot::Knalpot && !part.FirstObject()) {
      GetLog().Warning("GameObjectKnalpot tidak ditemukan untuk salah satu knalpot!");
    }
  }
  // For these slots an invalid choice is not reported here; ShowSavedRimColor already logs it for
  // rims.
  if (IsRim(slot) || slot == BikeSlot::Biled || slot == BikeSlot::Box) return;
  if (!valid) {
    GetLog().Error("Indeks {} yang dipilih tidak valid!", SlotWord(slot));
  } else if (!parts[index].FirstObject()) {
    GetLog().Error("{} tidak ditemukan untuk {} yang dipilih!", ObjectFieldName(slot), SlotWord(slot));
  } else if (slot == BikeSlot::Knalpot) {
    GetLog().Info("Knalpot yang diaktifkan: {}", index);
  }
}

// Gives the address of the member that mirrors a slot's choice, for ShowSavedPart to write
// through. Null means the slot has no such member, as with rims, decals and the box.
int* ShopManager::KeptSelection(BikeSlot slot) {
  using enum BikeSlot;
  switch (slot) {
    case Jok: return &SelectedJokIndex;
    case Shock: return &SelectedShockIndex;
    case Knalpot: return &SelectedKnalpot;
    case Piringan: return &SelectedPiringanIndex;
    case Arm: return &SelectedArmIndex;
    case Kaliper: return &SelectedKaliperIndex;
    case Biled: return &SelectedBiled;
    default: return nullptr;
  }
}

void ShopManager::ShowAddOn(const PartEntry& part) {
  if (!part.FirstObject()) GetLog().Error("GameObjectModifan untuk {} tidak diinisialisasi!", part.name);
  part.Show(true);
}

void ShopManager::ShowSavedRimColor(BikeSlot rim) {
  const std::vector<PartEntry> rims = CurrentMotor().Parts(rim);
  const int index = FittedPart(Store(), rim, currentMotorIndex, rims.size());
  const int color = Store().GetInt(keys::RimColor(rim));
  // The order of these checks matters: each one makes the next lookup valid, from the index to the
  // rim's object, then its renderer. The colour is checked against the fitted rim's own colours.
  if (!InRange(index, rims)) {
    GetLog().Error("Velg {}yang dipilih tidak valid!", rim == BikeSlot::VelgRear ? "belakang " : "");
  } else if (!rims[index].FirstObject()) {
    GetLog().Error("{} tidak ditemukan!", ObjectFieldName(rim));
  } else if (!rims[index].FirstObject()->Get<MeshRenderer>()) {
    GetLog().Error("Renderer tidak ditemukan pada {}!", ObjectFieldName(rim));
  } else if (!InRange(color, rims[index].colors)) {
    GetLog().Error("Indeks warna tidak valid: {}", color);
  } else {
    // The colour is kept for whichever rim is fitted, so every preview has to show it.
    for (const PartEntry& each : rims) each.SetColor(color, GetLog());
  }
}

// Recolours and saves for the fitted rim only; the slot's other rims take the colour when
// ShowSavedRimColor next runs. A bad rim or colour index changes and stores nothing.
void ShopManager::SetRimColor(BikeSlot rim, int colorIndex) {
  const std::vector<PartEntry> rims = CurrentMotor().Parts(rim);
  const int index = FittedPart(Store(), rim, currentMotorIndex, rims.size());
  if (!InRange(index, rims) || !InRange(colorIndex, rims[index].colors)) return;
  rims[index].SetColor(colorIndex, GetLog());
  Store().SetInt(keys::RimColor(rim), colorIndex);
  Store().Save();
}

void ShopManager::StartSpeedSlider() {
  // The limit is settled first because it bounds the speed on the next line. A stored limit of 90
  // with a stored speed of 120 gives 90, and a stored limit of 250 is cut to 200.
  maxPurchasedSpeed = std::clamp(Store().GetFloat(maxSpeedKey, minSpeed), minSpeed, maxSpeed);
  currentSpeed = std::clamp(Store().GetFloat(speedKey, minSpeed), minSpeed, maxPurchasedSpeed);
  upgradeSpeedButton->onClick.Add(*this, &ShopManager::UpgradeSpeed);
  ShowSpeedSlider();
  // Added after the slider has its first value, so setting that value up cannot reach
  // OnSliderChanged.
  speedSlider->onValueChanged.Add(*this, [this](float) { OnSliderChanged(); });
}

void ShopManager::ShowSpeedSlider() {
  // The range is set before the value, which may lie above the old maximum after an upgrade.
  speedSlider->minValue = minSpeed;
  speedSlider->maxValue = maxPurchasedSpeed;
  speedSlider->SetValue(currentSpeed);
  // The mark depends on the top speed of 200, not on the purchased limit: at 90 of 90 it does not
  // appear.
  speedText->SetText(
      fmt::format("Speed: {:.1f} km/h{}", currentSpeed, currentSpeed >= maxSpeed ? " MAX!" : ""));
}

void ShopManager::OnSliderChanged() {
  currentSpeed = speedSlider->Value();
  speedText->SetText(fmt::format("Speed: {:.1f} km/h", currentSpeed));
  // Only set, without a Save, as this runs on every change of the slider.
  Store().SetFloat(speedKey, currentSpeed);
}

// Only the limit is sold: once it stands at the top, a tap takes nothing, wherever the slider is.
void ShopManager::UpgradeSpeed() {
  if (maxPurchasedSpeed >= maxSpeed) return GetLog().Info("Kecepatan sudah mencapai batas maksimum.");
  // Pay does not save, so the Save at the end covers the price together with the new limit and
  // speed.
  if (!Pay(upgradeCost)) {
    GetLog().Info("Uang tidak cukup untuk upgrade.");
    return Notify(GetScene(), notice::kNotEnoughMoney);
  }
  // Both move up by 5 within their bounds: a limit of 198 becomes 200, not 203, and a speed of 60
  // becomes 65.
  maxPurchasedSpeed = std::min(maxPurchasedSpeed + speedUpgradeAmount, maxSpeed);
  currentSpeed = std::min(currentSpeed + speedUpgradeAmount, maxPurchasedSpeed);
  Store().SetFloat(maxSpeedKey, maxPurchasedSpeed);
  Store().SetFloat(speedKey, currentSpeed);
  ShowSpeedSlider();
  Store().Save();
}

}  // namespace palun
