// The paint tab: a page for each of the three pickers.
#include "appearance/paint/main_paint_picker.h"
#include "appearance/paint/paid_paint_pickers.h"
#include "appearance/paint/stored_color.h"
#include "content/garage/own_look_panels.h"
#include "engine/app.h"
#include "engine/ui/color_picker.h"

namespace palun {
namespace {

// Entry 1 of `ModifanWarnas` is the second paint, so each bike needs at least two entries. The key
// takes in the bike's ID, which keeps one bike's stored colour apart from another's.
std::string SecondPaintStem(const Motor& motor) {
  return keys::PaintStem(motor.ModifanWarnas[1].colorKey, motor.IDMotor);
}

// Puts the stored colour on the material, or the design's own second paint if nothing is stored.
// `IDMotor` also serves as the index into `BikeDesigns`.
void RestoreSecondPaint(const Motor& motor, const SettingsStore& store) {
  motor.ModifanWarnas[1].material->color =
      ReadStoredColor(store, SecondPaintStem(motor)).value_or(BikeDesigns()[motor.IDMotor].secondPaint);
}

// Tells when its page comes and goes.
class PageWatch : public Component {
 public:
  void OnEnable() override { shown.Raise(); }
  void OnDisable() override { hidden.Raise(); }

  Event<> shown, hidden;
};

// `picker` is filled while the column is built, so it can be used as soon as this returns. The
// page starts hidden; `BuildPaintPanel` opens one when all are there.
Widget AddPage(ScreenKit& ui, std::string name, std::string_view note, Handle<ColorPicker>& picker) {
  return ui
      .Column(name,
              [&] {
                ui.Note(note);
                picker = AddColorPicker(ui, "Picker" + name);
              })
      .Flex()
      .Hidden();
}

Widget AddMainPage(Garage& garage, FCP_ExampleScript& main) {
  ScreenKit& ui = garage.ui;
  const Widget page = AddPage(ui, "CatUtama", "Simpan dalam 5 detik, atau warnanya kembali.", main.fcp);
  ui.Inside(page.Self(), [&] {
    ui.Row("Slot", [&] {
      ui.Button("SimpanSlot0", Icon::None, "Jadi Cat Utama")
          .Flex()
          .OnClick(garage.shop, &ShopManager::OnSaveColorButtonClicked);
      ui.Button("SimpanSlot1", Icon::None, "Jadi Cat Kedua")
          .Flex()
          .OnClick(garage.shop, &ShopManager::OnSaveColorBodyButtonClicked);
    });
    main.saveButton = ui.Button("SimpanCat", Icon::Video, "Simpan").Accent();
    main.fakeSaveButton = ui.Button("SimpanOffline", Icon::NoNetwork, "Simpan");
  });
  // The status row goes beside the page and not in it, so it does not vanish when another page is
  // opened.
  ui.Inside(*page.Self().Parent(), [&] {
    const Widget status = ui.Row("StatusCat", [&] {
      main.connectionStatusText = ui.Note("").Style(Font::Bold, 16, theme::kAccent).Flex();
    });
    main.connectionStatusPanel = status.Backed(theme::kCard).Padding(12, 6);
  });
  // The paint component sits on the scene's `Cat` object and does not notice the page opening, so
  // the page has to tell it.
  page.Self().Add<PageWatch>().shown.Add(main, &FCP_ExampleScript::UpdateCurrentMaterial);
  return page;
}

Widget AddSecondPage(Garage& garage) {
  ScreenKit& ui = garage.ui;
  ShopManager& shop = garage.shop;
  Handle<ColorPicker> control;
  const Widget page = AddPage(ui, "CatKedua", "Warna panel aksen motor ini.", control);
  auto& watch = page.Self().Add<PageWatch>();
  auto& picker = page.Self().Add<FCP_ExampleScript2>();
  picker.fcp = control;
  control->onColorChange.Add(picker, &FCP_ExampleScript2::OnChangeColor);
  // The page outlives a change of bike, so the key and the colour are taken afresh each time it
  // opens.
  watch.shown.Add(shop, [&] {
    picker.colorKey = SecondPaintStem(shop.CurrentMotor());
    picker.fcp->SetColor(shop.GetCurrentMotorMaterial2()->color);
  });
  // This undoes a preview: a colour that was saved is read back and stays, while one that was not
  // gives way to the stored colour or the design's.
  watch.hidden.Add(shop, [&shop] { RestoreSecondPaint(shop.CurrentMotor(), shop.Store()); });
  ui.Inside(page.Self(), [&] {
    ui.Button("SimpanCatKedua", Icon::Coin, "Simpan 1000").Accent().OnClick(picker, [&] {
      picker.SaveColorToPlayerPrefs(shop.GetCurrentMotorMaterial2(), picker.colorKey);
    });
  });
  return page;
}

Widget AddOnlinePage(Garage& garage, FCP_ExampleScript& main) {
  ScreenKit& ui = garage.ui;
  Handle<ColorPicker> control;
  const Widget page = AddPage(ui, "CatOnline", "Warna motormu saat main online.", control);
  auto& watch = page.Self().Add<PageWatch>();
  auto& picker = page.Self().Add<FCP_ExampleScriptPhoton>();
  page.Self().Add<NetworkView>();
  picker.fcp = control;
  control->onColorChange.Add(picker, &FCP_ExampleScriptPhoton::OnChangeColor);
  // The online colour is on the bike only while this page is open.
  watch.shown.Add(main, [&] {
    // Comes first because the lines below take `savedColor` and `currentMaterial` from the main
    // paint component. Setting `previewColor` to the saved colour then drops a preview left by the
    // main page.
    main.UpdateCurrentMaterial();
    main.previewColor = main.savedColor;
    picker.fcp->SetColor(ReadStoredColor(main.Store(), picker.colorKey).value_or(main.savedColor));
    main.currentMaterial->color = picker.fcp->GetColor();
  });
  watch.hidden.Add(main, [&main] { main.currentMaterial->color = main.savedColor; });
  ui.Inside(page.Self(), [&] {
    ui.Button("SimpanCatOnline", Icon::Coin, "Simpan 1000")
        .Accent()
        .OnClick(picker, &FCP_ExampleScriptPhoton::SaveColorToPlayerPrefss);
  });
  return page;
}

}  // namespace

void BuildPaintPanel(Garage& garage, Object& panel) {
  ScreenKit& ui = garage.ui;
  Object& holder = garage.scene.AddObject("Cat");
  holder.Add<NetworkView>();
  auto& main = holder.Add<FCP_ExampleScript>();
  // Every bike gets its second paint at once, owned or not and before the tab has been opened.
  for (const Motor& motor : garage.shop.listMotors) RestoreSecondPaint(motor, garage.scene.GetApp().Store());

  ui.Inside(ForOwnedBike(garage, panel), [&] {
    std::vector<Widget> buttons;
    ui.Row("Halaman", [&] {
      for (const char* word : {"Utama", "Kedua", "Online"})
        buttons.push_back(ui.Button(fmt::format("Halaman{}", word), Icon::None, word).Flex());
    });
    // A braced list is evaluated from left to right, so the pages are built in the order of the
    // button words, and index 1 is Kedua in both lists.
    const std::vector<Widget> pages{AddMainPage(garage, main), AddSecondPage(garage),
                                    AddOnlinePage(garage, main)};
    // Both lists are copied in, since the click handlers outlive this function. The other pages
    // are hidden before the chosen one is shown: on going from Online to Utama, the online page
    // first puts the saved colour back and the main page then refreshes. The other way round, the
    // page being left would paint over the new one.
    const auto open = [buttons, pages](size_t chosen) {
      for (size_t i = 0; i < pages.size(); ++i) {
        buttons[i].Accent(i == chosen);
        if (i != chosen) pages[i].Hidden();
      }
      pages[chosen].Self().SetActive(true);
    };
    for (size_t i = 0; i < buttons.size(); ++i) buttons[i].OnClick(main, [open, i] { open(i); });
    open(0);
  });
}

}  // namespace palun
