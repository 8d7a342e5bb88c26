#pragma once

#include "engine/scene/scene.h"

namespace palun {

class Button;
class Text;

// One entry of a shop list: a name, a price, a button to try it and a button to buy it.
class ItemButton : public Component {
 public:
  virtual void OnItemClick() = 0;
  virtual void OnBuyButtonClick() = 0;
  // Whether this is what the player will ride with, for the entry's mark.
  virtual bool IsInUse() const = 0;

  void OnEnable() override;
  void OnLateUpdate(float dt) override;

  Handle<Text> itemNameText, itemPriceText;
  Handle<Button> buyButton, previewButton;
  Handle<Object> inUseMark;

 protected:
  void ShowListing(const std::string& name, int price);
};

// A list of item buttons, named "Item0", "Item1" and so on.
class ItemList : public Component {
 public:
  virtual void RefreshItemList() = 0;
  void HapusItemList();

  Template itemPrefab;
  Handle<Object> itemListParent;

 protected:
  // Appends an entry, and returns its button; null when the template has none of that type.
  template <class Entry>
  Entry* AddEntry() {
    return AddEntryObject().Get<Entry>();
  }

 private:
  Object& AddEntryObject();

  int entryCount_ = 0;
};

}  // namespace palun
