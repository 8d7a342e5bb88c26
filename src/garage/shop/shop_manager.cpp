/*
 * Runs the garage's shop: it settles which bikes are owned, shows one at a time and records
 * purchases in the settings store. Browsing refits the next bike from the saved choices, and only
 * an owned one is stored as selected and announced to the panels. Part and costume purchases go
 * through Pay, which renews the money copy that buttons compare with prices. The store is the
 * lasting record; money and the unlocked flags are copies of it, so a change has to reach both.
 */
#include "garage/shop/shop_manager.h"

#include "catalogue/money.h"
#include "engine/app.h"
#include "engine/audio/audio_source.h"
#include "engine/render/particles.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace palun {
namespace {

constexpr int kDeveloperGift = 50;
constexpr Color kOwnedColor{0, 1, 0, 1};
constexpr Color kForSaleColor{1, 235 / 255.0f, 4 / 255.0f, 1};

}  // namespace

void ShopManager::OnCreate() {
  GetScene().SetInstance(this);
  for (ParticleSystem* particles : {RacikanParticle, purchaseParticle}) {
    if (particles) particles->Stop();
  }
  StartSpeedSlider();
  // A bike priced 0 is owned without any record. For the others the bike's name is the store key,
  // so renaming a bike loses its purchase.
  for (Motor& motor : listMotors) motor.IsUnlocked = motor.Harga == 0 || Store().GetInt(motor.NamaMotor) != 0;

  currentMotorIndex = SelectedMotorIndex(Store(), listMotors.size());
  // Written back, because the bike's tuning and sound are looked up under the stored number.
  if (currentMotorIndex != Store().GetInt(keys::kSelectedMotor)) Store().SetInt(keys::kSelectedMotor, 0);
  // Needs currentMotorIndex settled above, as it fits the parts of CurrentMotor.
  ShowSavedBuild();
  // Compares an id with a list position, so each bike's IDMotor has to equal its place in
  // listMotors.
  for (Motor& motor : listMotors) SetActive(motor.GameObjekMotor, motor.IDMotor == currentMotorIndex);
  ShowMoney();
}

void ShopManager::OnUpdate(float /*dt*/) {
  if (GetInput().WentDown(Key::F)) {
    ChangeMoney(Store(), kDeveloperGift);
    Store().Save();
  }
  ShowMoney();
  ShowStatus();
}

void ShopManager::ShowMoney() {
  money = GetMoney(Store());
  moneyText->SetText(std::to_string(money));
}

void ShopManager::ShowStatus() {
  const Motor& motor = CurrentMotor();
  // With 500 coins a bike costing 500 is refused; 501 are needed.
  const bool affordable = motor.Harga < money;  // strictly: a bike never takes the last coin
  NamaMotor->SetText(motor.NamaMotor);
  StatusItem3DText->SetText(motor.IsUnlocked ? "Sudah di Beli"
                            : affordable     ? "Bisa di Beli !"
                                             : "Uang kamu belum cukup");
  StatusItem3DText->color = motor.IsUnlocked ? kOwnedColor : kForSaleColor;
  SetActive(playButton, motor.IsUnlocked);
  SetActive(buyButton, !motor.IsUnlocked);
  buyButton->interactable = affordable;
  buyButton->label->SetText(std::to_string(motor.Harga));
}

void ShopManager::Browse(int step) {
  previousMotorIndex = currentMotorIndex;
  // The old bike is hidden before the index moves, because CurrentMotor follows the index.
  SetActive(CurrentMotor().GameObjekMotor, false);
  const int count = static_cast<int>(listMotors.size());
  // Adding count keeps a step back from going negative: with three bikes, 0 and -1 give 2, while 2
  // and 1 give 0. The list must hold at least one bike.
  currentMotorIndex = (currentMotorIndex + step + count) % count;
  // Previews hide a slot's parts on every bike, so each bike is fitted afresh as it comes up.
  ShowSavedBuild();
  SetActive(CurrentMotor().GameObjekMotor, true);
  onMotorShown.Raise(currentMotorIndex);
  // For a locked bike the store keeps the last owned selection, though the locked one is on show.
  if (!CurrentMotor().IsUnlocked) return;
  Store().SetInt(keys::kSelectedMotor, currentMotorIndex);
  Store().Save();
  UpdateColorPickers();
  onMotorSelected.Raise(currentMotorIndex);
}

void ShopManager::unlockMotor() {
  Motor& motor = CurrentMotor();
  // Without this return a second tap in the same frame would take the price again.
  if (motor.IsUnlocked) return;  // the button stays up until the next frame
  PlayPurchaseEffects();
  motor.IsUnlocked = true;
  Store().SetInt(motor.NamaMotor, 1);
  Store().SetInt(keys::kSelectedMotor, currentMotorIndex);
  ChangeMoney(Store(), -motor.Harga);
  Store().Save();
  UpdateColorPickers();
  onMotorBought.Raise(currentMotorIndex);
}

void ShopManager::MabarGas() { GetApp().LoadScene("InGameOffline"); }

bool ShopManager::Pay(int price) {
  const bool paid = TryPay(Store(), price);
  // Renewed at once, so a caller that reads money right after paying does not see the old sum.
  ShowMoney();
  return paid;
}

void ShopManager::PlayPurchaseEffects() {
  if (purchaseAudio) purchaseAudio->Play();
  if (purchaseParticle) purchaseParticle->Play();
}

// Payment comes first, so a failed one leaves every record untouched. An add-on gets a flag of its
// own and joins those already shown, while any other part replaces the slot's selection.
void ShopManager::BuyItem(const PartEntry& part) {
  if (!Pay(part.price)) return;
  Store().SetInt(keys::PartOwned(part.slot, part.motor, part.id), 1);
  if (part.slot == BikeSlot::Parts) {
    Store().SetInt(keys::AddOnShown(part.motor, part.id), 1);
    ShowAddOn(part);
  } else {
    Store().SetInt(keys::PartSelected(part.slot), part.id);
  }
  Store().Save();
  part.isUnlocked = true;
}

void ShopManager::BuyItem(const CostumeEntry& item) {
  if (!Pay(item.price)) return;
  Store().SetInt(keys::CostumeOwned(item.kind, item.id), 1);
  // Buying also selects, so the next WearSaved of this kind picks the new item.
  Store().SetInt(keys::CostumeSelected(item.kind), item.id);
  Store().Save();
  item.isUnlocked = true;
}

bool ShopManager::IsItemBought(const PartEntry& part) const {
  // Reads the store and not the entry's isUnlocked, so it holds for an entry whose flag was never
  // set.
  return Store().GetInt(keys::PartOwned(part.slot, part.motor, part.id)) == 1;
}

bool ShopManager::IsItemBought(const CostumeEntry& item) const {
  return Store().GetInt(keys::CostumeOwned(item.kind, item.id)) == 1;
}

void ShopManager::UpdateColorPickers() {
  auto* picker = GetScene().Instance<PaintPicker>();
  // In a list of one bike a browse step lands on the same bike, and the picker is left alone.
  // previousMotorIndex starts at -1, so a purchase before any browsing still updates it.
  if (previousMotorIndex == currentMotorIndex || !picker || !GetCurrentMotorMaterial()) return;
  picker->UpdateCurrentMaterial();
  picker->ApplySavedColor();
}

// Slot 0 is what GetCurrentMotorMaterial asks for and slot 1 is GetCurrentMotorMaterial2's. An
// index outside the list gives null, which UpdateColorPickers checks for.
MaterialPtr ShopManager::PaintOfCurrent(size_t slot) const {
  if (InRange(currentMotorIndex, listMotors))
    return listMotors[currentMotorIndex].ModifanWarnas[slot].material;
  GetLog().Error("Current motor index is out of range.");
  return nullptr;
}

void ShopManager::SavePaint(int motorID, size_t slot) {
  GetLog().Info("{}", motorID);
  const auto motor = std::ranges::find(listMotors, motorID, &Motor::IDMotor);
  if (motor == listMotors.end()) return GetLog().Error("Motor dengan ID {} tidak ditemukan!", motorID);
  const ModifanWarna& paint = motor->ModifanWarnas[slot];
  // The picker does the saving, under a key made from the paint's colorKey and the bike's id; in a
  // scene without a picker nothing is stored.
  if (auto* picker = GetScene().Instance<PaintPicker>()) {
    picker->SaveColorToPlayerPrefs(paint.material, keys::PaintStem(paint.colorKey, motorID));
  }
}

}  // namespace palun
