/*
 * Builds the shop list of one part slot for the shown bike and carries out the taps and purchases
 * on its entries. A panel clears and refills its list when it is enabled or when the shop reports
 * a bike selected or bought, and gives each button an entry and the shop to work with. Ownership
 * comes from the shop, while the chosen part, add-on flags and rim colours go to the settings
 * store. RulesOf settles where slots differ in logging, notices and effects, so both classes serve
 * all slots.
 */
#include "garage/panels/part_panels.h"

#include "catalogue/keys.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/button.h"
#include "garage/shop/shop_manager.h"
#include "shell/notifications.h"

namespace palun {
namespace {

struct SlotRules {
  bool followsShop = false;  // rebuilt when the shop selects or sells a bike
  bool logsSearch = false;
  bool noticeWhenShort = true;
  bool purchaseEffects = true;
  bool carriesPicture = false;  // also remembered per bike, for the player's picture
};

// Arm, Kaliper and Piringan have no case and take the defaults: no rebuild on shop events, but a
// notice and effects on purchase.
constexpr SlotRules RulesOf(BikeSlot slot) {
  switch (slot) {
    case BikeSlot::Biled:
    case BikeSlot::Knalpot: return {.followsShop = true, .logsSearch = true};
    case BikeSlot::Box: return {.followsShop = true, .noticeWhenShort = false, .purchaseEffects = false};
    case BikeSlot::Parts: return {.followsShop = true};
    case BikeSlot::VelgFront:
    case BikeSlot::VelgRear: return {.followsShop = true, .purchaseEffects = false};
    case BikeSlot::Decal: return {.carriesPicture = true};
    case BikeSlot::Jok: return {.logsSearch = true, .carriesPicture = true};
    case BikeSlot::Shock: return {.logsSearch = true};
    default: return {};
  }
}

}  // namespace

void PartListPanel::OnCreate() {
  if (!RulesOf(slot_).followsShop) return;
  shopMotorSC->onMotorSelected.Add(*this, [this](int) { RefreshItemList(); });
  shopMotorSC->onMotorBought.Add(*this, [this](int) { RefreshItemList(); });
}

void PartListPanel::RefreshItemList() {
  // Clearing first keeps a second refresh from doubling the entries, and leaves the list empty
  // when no bike matches.
  HapusItemList();
  for (Motor& motor : shopMotorSC->listMotors) {
    if (RulesOf(slot_).logsSearch) {
      GetLog().Info("{}", motor.IDMotor);
      GetLog().Info("{}", shopMotorSC->currentMotorIndex);
    }
    if (motor.IDMotor != shopMotorSC->currentMotorIndex) continue;
    for (const PartEntry& part : motor.Parts(slot_)) AddEntry<PartButton>()->Init(part, *shopMotorSC);
    return;
  }
}

void PartButton::OnCreate() {
  // The handler copies i, so each colour button keeps its own index after the loop has ended.
  for (int i = 0; i < std::ssize(colorButtons); ++i)
    colorButtons[i]->onClick.Add(*this, [this, i] { SetColor(i); });
}

void PartButton::Init(const PartEntry& entry, ShopManager& shop) {
  part_.emplace(entry);
  shopManager_ = shop;
  ShowListing(entry.name, entry.price);
  // A part can be bought only for a bike that is already owned, and only once.
  buyButton->interactable = shop.CurrentMotor().IsUnlocked && !shop.IsItemBought(entry);
}

bool PartButton::IsOwned() const {
  return shopManager_->listMotors[part_->motor].IsUnlocked && shopManager_->IsItemBought(*part_);
}

// Each add-on has its own flag, so several can be in use together; any other slot has one fitted
// part, which FittedPart works out from the store.
bool PartButton::IsInUse() const {
  if (part_->slot == BikeSlot::Parts) return Store().GetInt(keys::AddOnShown(part_->motor, part_->id)) == 1;
  const size_t count = shopManager_->listMotors[part_->motor].Parts(part_->slot).size();
  return FittedPart(Store(), part_->slot, part_->motor, count) == part_->id;
}

void PartButton::OnItemClick() {
  if (part_->slot == BikeSlot::Parts) return ToggleAddOn();
  // The preview comes before the ownership check, so a part can be tried unowned; only the saving
  // below needs it to be owned.
  Preview();
  if (!IsOwned()) return;
  if (RulesOf(part_->slot).carriesPicture)
    Store().SetInt(keys::PictureCarrier(part_->slot, part_->motor), part_->id);
  Store().SetInt(keys::PartSelected(part_->slot), part_->id);
  Store().Save();
}

void PartButton::Preview() {
  for (Motor& motor : shopManager_->listMotors) {
    for (const PartEntry& other : motor.Parts(part_->slot)) other.Show(false);
  }
  part_->Show(true);
  shopManager_->onPartPreviewed.Raise(part_->slot, part_->id);
}

void PartButton::ToggleAddOn() {
  // The first object's state decides for the whole add-on: if it is hidden, shown becomes true and
  // an owned add-on is stored as 1.
  const bool shown = part_->FirstObject() && !part_->FirstObject()->IsActiveSelf();
  part_->Show(shown);
  if (!IsOwned()) return;
  Store().SetInt(keys::AddOnShown(part_->motor, part_->id), shown ? 1 : 0);
  Store().Save();
}

void PartButton::OnBuyButtonClick() {
  ShopManager& shop = *shopManager_;
  const SlotRules rules = RulesOf(part_->slot);
  // Having exactly the price is enough: 300 coins pass for a part costing 300.
  if (shop.money < part_->price) {
    if (rules.noticeWhenShort) Notify(GetScene(), notice::kNotEnoughMoney);
    return GetLog().Info("Duit anda belum cukup");
  }
  if (rules.purchaseEffects) {
    if (!shop.purchaseAudio) GetLog().Error("shopManager.purchaseAudio is null!");
    if (!shop.purchaseParticle) GetLog().Error("shopManager.purchaseParticle is null!");
    shop.PlayPurchaseEffects();
  }
  shop.BuyItem(*part_);
  // Asked of the store again, because BuyItem returns without a record when the payment fails.
  buyButton->interactable = !shop.IsItemBought(*part_);
}

void PartButton::SetColor(int colorIndex) {
  if (!part_ || !InRange(colorIndex, part_->colors)) return;
  part_->SetColor(colorIndex, GetLog());
  Store().SetInt(keys::RimColor(part_->slot), colorIndex);
  Store().Save();
}

}  // namespace palun
