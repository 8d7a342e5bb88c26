/*
 * Fills the costume lists of the shop and handles taps on their entries. A panel asks DataKostum
 * for the items of its kind and adds one CostumeButton for each. The button reads from the
 * settings store what is bought and selected, tries the item on when tapped, and buys through
 * ShopManager. After a purchase it reads the ownership again instead of assuming it.
 */
#include "garage/panels/costume_panels.h"

#include "catalogue/keys.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "garage/shop/data_kostum.h"
#include "garage/shop/shop_manager.h"
#include "shell/notifications.h"

namespace palun {
namespace {

// Building the list is logged step by step for these three kinds; for the others the trace lines
// are dropped.
bool LogsRebuild(CostumeKind kind) {
  return kind == CostumeKind::Celana || kind == CostumeKind::Helm || kind == CostumeKind::Sepatu;
}

}  // namespace

// The passengers' list is built once; the others whenever they are shown.
void CostumeListPanel::OnEnable() {
  if (kind_ != CostumeKind::Boncengan) RefreshItemList();
}

void CostumeListPanel::OnStart() {
  if (kind_ == CostumeKind::Boncengan) RefreshItemList();
}

void CostumeListPanel::RefreshItemList() {
  // Without it the method leaves the old entries standing.
  auto* costumes = GetScene().Instance<DataKostum>();
  if (!costumes) return;
  const std::string_view word = CostumeWord(kind_);
  // Lowers the first letter for use inside a sentence; the word must not be empty.
  const std::string noun = static_cast<char>(std::tolower(word[0])) + std::string(word.substr(1));
  const auto trace = [this](const std::string& line) {
    if (LogsRebuild(kind_)) GetLog().Write(LogLevel::Info, line);
  };

  trace(fmt::format("Memulai refresh list {}...", noun));
  // Comes before the adding, as it also sets the entry count to 0, so names start again at Item0.
  HapusItemList();
  const std::vector<CostumeEntry> items = costumes->Items(kind_);
  trace(fmt::format("Jumlah {} dalam List{}Item: {}", noun, word, items.size()));
  for (const CostumeEntry& item : items) {
    trace(fmt::format("Menambahkan {}: {}, ID: {}", noun, item.name, item.id));
    // Null when the prefab lacks the component; that entry is reported and the loop goes on.
    if (auto* button = AddEntry<CostumeButton>()) {
      button->Init(item, *costumes);
      trace(fmt::format("Berhasil menginisialisasi {}: {}", noun, item.name));
    } else {
      GetLog().Error("❌ CanvasModif{} tidak ditemukan pada prefab!", word);
    }
  }
  trace(fmt::format("Selesai refresh list {}.", noun));
}

void CostumeButton::Init(const CostumeEntry& entry, DataKostum& costumes) {
  // Set first, because the ownership checks below read it. Called once for each new entry, since
  // it also adds the click listener.
  item_.emplace(entry);
  datakostum = costumes;
  ShowListing(entry.name, entry.price);
  buyButton->onClick.Add(*this, &CostumeButton::OnBuyButtonClick);
  buyButton->interactable = !IsOwned();
  UpdateUI();
}

bool CostumeButton::IsItemBought() const {
  // Any stored value but 1 counts as not bought.
  const bool bought = Store().GetInt(keys::CostumeOwned(item_->kind, item_->id)) == 1;
  if (!item_->jacket)
    GetLog().Info("🔍 Cek Status Pembelian {}: {}", item_->name, bought ? "SUDAH DIBELI" : "BELUM DIBELI");
  return bought;
}

// The store holds one selected id per kind. ItemButton::OnLateUpdate asks for this repeatedly, so
// selecting another item moves the mark without the buttons knowing of each other.
bool CostumeButton::IsInUse() const {
  return Store().GetInt(keys::CostumeSelected(item_->kind)) == item_->id;
}

void CostumeButton::UpdateUI() {
  const bool owned = IsOwned();
  buyButton->interactable = !owned;
  SetActive(buyButton, !owned);
  if (owned) itemPriceText->SetText("Sudah dibeli");
}

void CostumeButton::OnItemClick() {
  const CostumeEntry& item = *item_;
  GetLog().Info("OnItemClick called");
  // Comes before the ownership check, so a costume that is not owned can be tried on, but its id
  // is not stored as the selection.
  datakostum->TryOn(item.kind, item.id);
  if (buyButton->interactable) {  // not owned, as the button last found
    if (item.kind == CostumeKind::Helm)
      GetLog().Info("❌ Helm belum dibeli, Anda tidak dapat memilih helm ini.");
    return;
  }
  Store().SetInt(keys::CostumeSelected(item.kind), item.id);
  Store().Save();
  if (item.jacket) return GetLog().Info("Setting selectedJacketIndex to {}", item.id);
  GetLog().Info("✅ {} Sudah Dipilih: {} (ID: {})", CostumeWord(item.kind), item.name, item.id);
  GetLog().Info("PlayerPrefs saved");
}

void CostumeButton::OnBuyButtonClick() {
  auto* shop = GetScene().Instance<ShopManager>();
  if (!shop) return;
  // Having exactly the price is enough: 500 buys an item that costs 500.
  if (shop->money < item_->price) {
    Notify(GetScene(), notice::kNotEnoughMoney);
    return GetLog().Info("❌ Uang tidak cukup.");
  }
  shop->BuyItem(*item_);
  GetLog().Info("✅ {} {} dibeli dengan uang dalam game!", CostumeWord(item_->kind), item_->name);
  // Needed after the purchase to hide the buy button and replace the price.
  UpdateUI();
}

}  // namespace palun
