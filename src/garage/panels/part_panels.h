// The shop lists of the twelve part slots: one panel, one button, and a table of how they differ.
#pragma once

#include <optional>

#include "catalogue/motor.h"
#include "garage/panels/item_list.h"

namespace palun {

class ShopManager;

// Lists the shown bike's parts of one slot, afresh whenever it is shown.
class PartListPanel : public ItemList {
 public:
  explicit PartListPanel(BikeSlot slot) : slot_(slot) {}

  void RefreshItemList() override;
  void OnMotorChange() { RefreshItemList(); }

  void OnCreate() override;
  void OnEnable() override { RefreshItemList(); }

  Handle<ShopManager> shopMotorSC;

 private:
  BikeSlot slot_;
};

// A tap shows the part on the bike and, if it is owned, fits it. Add-ons toggle.
class PartButton : public ItemButton {
 public:
  void Init(const PartEntry& entry, ShopManager& shop);
  void OnItemClick() override;
  void OnBuyButtonClick() override;
  bool IsInUse() const override;
  // Rims only. A colour is free, and needs neither the rim nor the bike to be owned.
  void SetColor(int colorIndex);

  void OnCreate() override;

  // Rims only, by colour index: red, white, grey, blue, cyan, green, yellow, magenta, black, chartreuse,
  // chocolate, gold, green-yellow, orange, pink, sea green, steel blue, purple.
  std::vector<Handle<Button>> colorButtons;

 private:
  bool IsOwned() const;
  void ToggleAddOn();
  void Preview();

  Handle<ShopManager> shopManager_;
  std::optional<PartEntry> part_;
};

template <BikeSlot kSlot>
class SlotPanel : public PartListPanel {
 public:
  SlotPanel() : PartListPanel(kSlot) {}
};

using CanvasItemModifArm = SlotPanel<BikeSlot::Arm>;
using CanvasItemModifBiled = SlotPanel<BikeSlot::Biled>;
using CamvasItemModifBox = SlotPanel<BikeSlot::Box>;
using CanvasItemModifDecal = SlotPanel<BikeSlot::Decal>;
using CanvasItemModifJok = SlotPanel<BikeSlot::Jok>;
using CanvasItemModifKaliper = SlotPanel<BikeSlot::Kaliper>;
using CanvasItemModifKnalpot = SlotPanel<BikeSlot::Knalpot>;
using CanvasItemModifParts = SlotPanel<BikeSlot::Parts>;
using CanvasItemModifPiringan = SlotPanel<BikeSlot::Piringan>;
using CanvasItemModifShock = SlotPanel<BikeSlot::Shock>;
using CamvasItemModifVelgFront = SlotPanel<BikeSlot::VelgFront>;
using CamvasItemModifVelgRear = SlotPanel<BikeSlot::VelgRear>;

using CanvasModifArm = PartButton;
using CanvasModifBiled = PartButton;
using CanvasModifBox = PartButton;
using CanvasModifDecal = PartButton;
using CanvasModifJok = PartButton;
using CanvasModifKaliper = PartButton;
using CanvasModifKnalpot = PartButton;
using CanvasModifParts = PartButton;
using CanvasModifPiringan = PartButton;
using CanvasModifShock = PartButton;
using CanvasModifVelgFront = PartButton;
using CanvasModifVelgRear = PartButton;

}  // namespace palun
