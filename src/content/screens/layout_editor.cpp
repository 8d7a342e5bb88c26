/*
 * Adds a canvas with two cards for changing the riding controls: one to move and resize them, the
 * other to choose which are shown. Each card belongs to a manager and is shown or hidden by that
 * manager's event. The cards are opened from buttons in the riding screen's drawer, and the
 * managers also listen to each other so that editing and hiding do not collide.
 */
#include "content/screens/layout_editor.h"

#include "engine/render/lighting.h"
#include "shell/layout/button_collector.h"
#include "shell/layout/button_manager.h"

namespace palun {
namespace {

// The throttle, the menu and the way home are not among them, so that nobody can strand themselves. Each
// is stored under its control's name, and offered by the words the player sees on it, or by what it does.
struct Hideable {
  // Must equal the control's object name on the riding canvas, where it is looked up.
  const char* name;
  const char* label;
};
constexpr Hideable kHideable[] = {{"BelokKiri", "Belok Kiri"}, {"BelokKanan", "Belok Kanan"},
                                  {"Reverse", "Mundur"},       {"Rem", "Rem"},
                                  {"Standing", "Standing"},    {"GantiKamera", "Kamera"}};

// Cards start hidden and appear when their manager's event says so.
Widget Centred(Widget card) { return card.Size(440, 0).At(Anchor::Top, {0, 88}).Hidden(); }

// Without a sun the card has no brightness row, and the manager's slider and light are left unset.
void AddEditCard(ScreenKit& ui, ButtonManager& manager, Light* sun) {
  const Widget card = Centred(ui.Panel("KartuAturTombol", [&] {
    ui.Note("Seret tombol untuk memindahkannya. Ketuk, lalu cubit layar untuk mengubah ukurannya.");
    ui.Row("Aksi", [&] {
      manager.undoButton = ui.Button("UrungTombol", Icon::Undo, "Urung").Flex();
      manager.resetButton = ui.Button("ResetTombol", Icon::Replay, "Bawaan").Flex();
      manager.saveButton = ui.Button("SimpanTombol", Icon::Save, "Simpan").Accent().Flex();
    });
    if (!sun) return;
    ui.Row("Cahaya", [&] {
        ui.Symbol(Icon::Sun);
        manager.intensitySlider = ui.Slider("Terang").Flex();
      }).Aligned(Align::Start, Align::Centre);
    // The range follows the sun's brightness at the time of building: a sun of 0.8 gives a slider
    // that goes up to 1.6.
    manager.intensitySlider->maxValue = 2 * sun->intensity;
    manager.directionalLight = sun;
  }));
  // The card is captured by value because the local variable is gone by the time the event fires.
  manager.onEditingChanged.Add(manager, [card](bool editing) { card.Self().SetActive(editing); });
}

void AddHideCard(ScreenKit& ui, ButtonCollector& collector, const Object& canvas) {
  for (const auto& [name, label] : kHideable) {
    // A control that this canvas lacks is skipped, so the list offers only what is there.
    if (const Object* control = canvas.FindDescendant(name))
      collector.buttonStates.push_back(
          {name, control->Get<RectTransform>(), false, control->Get<Control>(), label});
  }
  // Builds the entry for one control; the text "Tombol" is the same in each new entry.
  collector.togglePrefab = {"Pilihan", [](Object& root) {
                              ScreenKit entry(root);
                              entry.RootAs(Layout::Flow::Column);
                              entry.Toggle("Tampil", "Tombol");
                            }};
  const Widget card = Centred(ui.Panel("KartuTampilTombol", [&] {
    collector.toggleContainer = ui.Grid("DaftarTombol", 2);
    ui.Row("Aksi", [&] {
      collector.toggleAllButton = ui.Button("SemuaTombol", Icon::Eye, "Semua").Flex();
      collector.applyButton = ui.Button("TerapkanTombol", Icon::Check, "Terapkan").Accent().Flex();
    });
  }));
  collector.onPanelChanged.Add(collector, [card](bool open) { card.Self().SetActive(open); });
}

}  // namespace

// The sun is optional: a scene whose clock sets the brightness passes none. The riding screen must
// be complete, as its canvas is searched for controls and its drawer receives the two buttons.
void AddLayoutEditor(const RidingScreen& riding, Light* sun) {
  ScreenKit ui(riding.canvas->GetScene(), "CanvasAturTombol", 4);
  // In this order, the manager meets the controls before any is hidden.
  ui.Root().Add<ButtonDefaultsManager>().GenerateDefaults();
  auto& manager = ui.Root().Add<ButtonManager>();
  auto& collector = ui.Root().Add<ButtonCollector>();
  manager.canvas = riding.canvas->Get<Canvas>();
  AddEditCard(ui, manager, sun);
  AddHideCard(ui, collector, *riding.canvas);

  ScreenKit drawer(*riding.drawer);
  // Pressing either button also toggles the drawer it sits in, so the open drawer closes and
  // leaves room for the card.
  manager.editButton = drawer.Button("AturTombol", Icon::Edit, "Atur Tombol").Toggles(*riding.drawer);
  collector.hideButton = drawer.Button("PilihTombol", Icon::Eye, "Pilih Tombol").Toggles(*riding.drawer);
  // The two cards share a place, and editing shows even the hidden controls.
  collector.onPanelChanged.Add(manager, [&manager](bool open) { manager.editButton->interactable = !open; });
  // When editing ends, the stored choices are loaded again, which hides the controls that editing
  // had brought back.
  manager.onEditingChanged.Add(collector, [&collector](bool editing) {
    if (!editing) collector.LoadVisibilitySettings();
  });
}

}  // namespace palun
