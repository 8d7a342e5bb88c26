/*
 * Makes the templates for three kinds of list entry. Each adds its own kind of ItemButton to the
 * root and has BuildEntry lay out the shared parts and store them in the item's fields. BuildEntry
 * leaves the texts blank and connects only the preview button, so the part and engine templates
 * connect the buy button to their own handlers afterwards.
 */
#include "content/garage/list_entries.h"

#include "garage/panels/costume_panels.h"
#include "garage/panels/part_panels.h"
#include "garage/tuning/motor_customization.h"

namespace palun {
namespace {

// A wide "Preview" button with the name and the price, and "Buy" beside it.
void BuildEntry(ItemButton& item, float height) {
  ScreenKit ui(item.Self());
  ui.RootAs(Layout::Flow::Row).Aligned(Align::Start, Align::Stretch).Spacing(6).Size(0, height);
  const Widget preview = ui.Row("Preview", [&] {
    ui.Column("Teks",
              [&] {
                item.itemNameText = ui.Label("Nama", "").Style(Font::Bold, 18).Left();
                ui.Row("Harga", [&] {
                    ui.Symbol(Icon::Coin, 16, theme::kAccent);
                    item.itemPriceText = ui.Label("Angka", "").Style(Font::Bold, 15, theme::kAccent);
                  }).Spacing(4);
              })
        .Spacing(1)
        .Flex();
    item.inUseMark = ui.Box("Dipakai", kClear, theme::kRadius).Fill();
  });
  // The box fills the row but is clear, so the mark shows as a green border and leaves the words
  // readable.
  auto& mark = *item.inUseMark->Get<UiImage>();
  mark.borderWidth = 2.5f;
  mark.borderColor = theme::kGood;
  item.previewButton = preview.Backed(theme::kCard).Padding(12, 0).Flex().Self().Add<Button>();
  item.previewButton->onClick.Add(item, &ItemButton::OnItemClick);
  item.buyButton = ui.Button("Buy", Icon::None, "Beli").Accent().Padding(4, 0).Size(64, 0);
}

}  // namespace

// The template keeps the palette and copies its handles into each entry, so all entries refer to
// the same colour buttons.
Template PartEntryTemplate(std::vector<Handle<Button>> palette) {
  return {"Item", [palette = std::move(palette)](Object& root) {
            auto& item = root.Add<PartButton>();
            BuildEntry(item, 62);
            item.colorButtons = palette;
            item.buyButton->onClick.Add(item, &PartButton::OnBuyButtonClick);
          }};
}

Template CostumeEntryTemplate() {
  return {"Item", [](Object& root) { BuildEntry(root.Add<CostumeButton>(), 62); }};
}

Template EnginePartEntryTemplate() {
  return {"Item", [](Object& root) {
            auto& item = root.Add<CanvasModifRacikan>();
            BuildEntry(item, 96);
            Object& words = *item.itemNameText->Self().Parent();
            item.itemDescriptionText = ScreenKit(words).Note("").Style(Font::Regular, 14, theme::kFaintText);
            // The note is added last, after the name and the price. Index 1 moves it between them.
            item.itemDescriptionText->Self().SetSiblingIndex(1);
            item.itemImage = ScreenKit(item.previewButton->Self()).Picture("Gambar", nullptr, {52, 52});
            // Moves the picture ahead of the column of words, which was built first.
            item.itemImage->Self().SetSiblingIndex(0);
            item.buyButton->onClick.Add(item, &CanvasModifRacikan::OnBuyButtonClick);
          }};
}

}  // namespace palun
