#include "garage/panels/item_list.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace palun {

void ItemButton::OnEnable() { previewButton->interactable = true; }

void ItemButton::OnLateUpdate(float /*dt*/) { SetActive(inUseMark, IsInUse()); }

void ItemButton::ShowListing(const std::string& name, int price) {
  itemNameText->SetText(name);
  itemPriceText->SetText(std::to_string(price));
}

void ItemList::HapusItemList() {
  // Hidden at once, so that the old entries take no room beside the new ones for a frame.
  for (Object* entry : itemListParent->Children()) entry->SetActive(false).Destroy();
  entryCount_ = 0;
}

Object& ItemList::AddEntryObject() {
  return GetScene().Instantiate(itemPrefab, *itemListParent).SetName(fmt::format("Item{}", entryCount_++));
}

}  // namespace palun
