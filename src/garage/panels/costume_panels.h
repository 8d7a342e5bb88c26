// The shop lists of the eight costume kinds: one panel and one button.
#pragma once

#include <optional>

#include "catalogue/costume.h"
#include "garage/panels/item_list.h"

namespace palun {

class DataKostum;

// Holds no items itself: the kind given at construction decides both what RefreshItemList asks for
// and which of the two hooks below calls it.
class CostumeListPanel : public ItemList {
 public:
  explicit CostumeListPanel(CostumeKind kind) : kind_(kind) {}

  // Can be called again at any time, as it clears the old entries before adding new ones.
  void RefreshItemList() override;

  void OnEnable() override;
  void OnStart() override;

 private:
  CostumeKind kind_;
};

// A tap tries the costume on and, if it is owned, selects it.
class CostumeButton : public ItemButton {
 public:
  // Must come before the other methods: they dereference item_, which is empty until then.
  void Init(const CostumeEntry& entry, DataKostum& costumes);
  void OnItemClick() override;
  void OnBuyButtonClick() override;
  bool IsInUse() const override;

 private:
  // An item unlocked from the start counts as owned without a look at the store, and so without
  // the log line that goes with it.
  bool IsOwned() const { return item_->isUnlocked || IsItemBought(); }
  bool IsItemBought() const;
  void UpdateUI();

  Handle<DataKostum> datakostum;
  // Optional because the component exists before its entry is known; it holds its own copy.
  std::optional<CostumeEntry> item_;
};

// Turns the kind into part of the type, so a panel can be made without arguments and each kind can
// be told apart by type. The button names further down all stand for one class, which learns its
// kind from the entry.
template <CostumeKind kKind>
class KindPanel : public CostumeListPanel {
 public:
  KindPanel() : CostumeListPanel(kKind) {}
};

using CanvasItemModifHelm = KindPanel<CostumeKind::Helm>;
using CanvasItemModifJacket = KindPanel<CostumeKind::Jacket>;
using CanvasItemModifBoncengan = KindPanel<CostumeKind::Boncengan>;
using CanvasItemModifRansel = KindPanel<CostumeKind::Ransel>;
using CanvasItemModifHoodie = KindPanel<CostumeKind::Hoodie>;
using CanvasItemModifCelana = KindPanel<CostumeKind::Celana>;
using CanvasItemModifRambut = KindPanel<CostumeKind::Rambut>;
using CanvasItemModifSepatu = KindPanel<CostumeKind::Sepatu>;

using CanvasModifHelm = CostumeButton;
using CanvasModifJacket = CostumeButton;
using CanvasModifBoncengan = CostumeButton;
using CanvasModifRansel = CostumeButton;
using CanvasModifHoodie = CostumeButton;
using CanvasModifCelana = CostumeButton;
using CanvasModifRambut = CostumeButton;
using CanvasModifSepatu = CostumeButton;

}  // namespace palun
