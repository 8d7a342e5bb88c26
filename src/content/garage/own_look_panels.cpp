/*
 * Builds the picture, plate and sound tabs, and the owned-bike gate that the picture and sound
 * tabs share with the paint tab. The working components sit on objects of the scene rather than in
 * the panels, whose widgets call them. The picture editors get their pop-ups in the garage's
 * dialogs. Readouts copy the state back to the widgets in each late update, while `onMotorShown`
 * makes the gate and the plates start afresh when the bike changes.
 */
#include "content/garage/own_look_panels.h"

#include "appearance/pictures/part_pictures.h"
#include "appearance/plates/number_plates.h"
#include "appearance/plates/plate_picture.h"
#include "appearance/sound/motor_sound_manager.h"
#include "content/garage/readout.h"
#include "content/screens/picture_form.h"
#include "engine/app.h"

namespace palun {
namespace {

constexpr float kPopupWidth = 560, kPreviewHeight = 280;

// A pop-up whose close button, "Tutup<word>", is left to the editor.
template <class Editor>
void AddPicturePopup(ScreenKit& ui, Editor& editor, const std::string& word, const ScreenKit::Body& footer) {
  // The body runs while the dialog is built, so the editor's handles are set from the form before
  // `footer` adds the caller's rows beneath it.
  const Widget popup = ui.Dialog("Popup" + word, "Foto " + word, kPopupWidth, "Tutup" + word, [&] {
    const PictureForm form = AddPictureForm(ui, "Foto" + word, kPreviewHeight);
    editor.imagePreview = form.preview;
    editor.loadButton = form.load;
    editor.saveButton = form.save;
    footer();
  });
  editor.popupPanel = popup;
  Widget(*popup.Self().FindDescendant("Tutup" + word)).OnClick(editor, &Editor::ClosePopup);
}

// Makes the editor for one slot, its pop-up and the button that opens it. The editors are separate
// types, and `cleanUp` must be a method of the one being made. `word` goes into the object names,
// so it must differ from slot to slot.
template <class Editor>
Editor& AddPartPicture(Garage& garage, BikeSlot slot, const std::string& word, void (Editor::*cleanUp)()) {
  auto& editor = garage.scene.AddObject("EditorFoto" + word).Add<Editor>();
  editor.shopManagerObject = garage.shop.Self();
  ScreenKit& dialogs = garage.dialogs;
  AddPicturePopup(dialogs, editor, word, [&] {
    dialogs.Row("Bagian", [&] {
      editor.nameText = dialogs.Label("Nama", "").Style(Font::Bold, 20).Left().Flex();
      dialogs.Button("Bersihkan" + word, Icon::Close, "Hapus foto motor lain").OnClick(editor, cleanUp);
    });
  });
  garage.ui.Button("Foto" + word, Icon::Photo, "Foto " + word).Size(0, 64).OnClick(editor, [&editor, slot] {
    // The picture goes on the entry that is fitted, which may have been chosen on another bike.
    const int fitted = editor.Store().GetInt(keys::PartSelected(slot));
    // With part 3 fitted while bike 1 is shown, 3 is stored as this slot's carrier for bike 1 and
    // the editor opens for part 3.
    editor.Store().SetInt(keys::PictureCarrier(slot, editor.shopManager->currentMotorIndex), fitted);
    editor.OpenFor(fitted);
  });
  return editor;
}

void AddPlateTextPopup(ScreenKit& ui, TogglePlatNom& plates) {
  plates.customTextPopup = ui.Dialog("PopupTeksPlat", "Teks Plat", 480, "TutupTeksPlat", [&] {
    plates.customTextInputField = ui.Field("TeksPlat", "B 1234 XY");
    plates.customTextInputField->characterLimit = 24;
    plates.saveCustomTextButton = ui.Button("SimpanTeksPlat", Icon::Save, "Simpan").Accent();
  });
  Widget(*plates.customTextPopup->FindDescendant("TutupTeksPlat"))
      .OnClick(plates, &TogglePlatNom::HideCustomTextPopup);
}

}  // namespace

Object& ForOwnedBike(Garage& garage, Object& panel) {
  ScreenKit ui(panel);
  Object& content = ui.Column("Isi").Flex().Self();
  Object& hint =
      ui.Label("BelumPunya", "Beli motor ini dulu untuk mengubahnya.").Wrapped().Flex().Hidden().Self();
  // The check sits on the panel and not on the column, since it has to go on running while the
  // column is off. It looks again in each late update, so buying the bike swaps the hint for the
  // controls with no event.
  panel.Add<Readout>([&content, &hint, &shop = garage.shop] {
    content.SetActive(shop.CurrentMotor().IsUnlocked);
    hint.SetActive(!shop.CurrentMotor().IsUnlocked);
  });
  // It waits for the check above, or a picker would paint a bike that is only being looked at.
  content.SetActive(false);
  // The switch-off is repeated whenever another bike is shown; the next check brings the column
  // back if that bike is owned.
  garage.shop.onMotorShown.Add(content, [&content](int) { content.SetActive(false); });
  return content;
}

void BuildPicturePanel(Garage& garage, Object& panel) {
  ScreenKit& ui = garage.ui;
  // `AddPartPicture` adds its buttons through the garage's own kit, so that kit has to enter the
  // column; a new one on the panel would leave them elsewhere.
  ui.Inside(ForOwnedBike(garage, panel), [&] {
    ui.Title("Foto").Left();
    ui.Note("Tempel fotomu sendiri. Tiap striping dan tiap jok menyimpan fotonya masing-masing.");
    AddPartPicture(garage, BikeSlot::Decal, "Body", &DecalAplod::TriggerCleanupButton);
    AddPartPicture(garage, BikeSlot::Jok, "Jok", &DecalUploadJok::TriggerJokCleanupButton);
  });
}

void BuildPlatePanel(Garage& garage, Object& panel) {
  // The picture comes first: it finds the plates before the settings hide them.
  auto& picture = garage.scene.AddObject("EditorFotoPlat").Add<DecalAplodPlat>();
  auto& plates = garage.scene.AddObject("AturPlat").Add<TogglePlatNom>();
  // Read before any stored picture is put on, so this is still the original plate. The first bike
  // must have at least one plate.
  picture.defaultPicture = garage.floor.bikes[0].plates[0]->Get<MeshRenderer>()->SharedMaterial()->texture;
  AddPicturePopup(garage.dialogs, picture, "Plat", [&] {
    garage.dialogs.Button("ResetFotoPlat", Icon::Replay, "Kembalikan plat asli")
        .OnClick(picture, &DecalAplodPlat::TriggerPlatResetButton);
  });
  AddPlateTextPopup(garage.dialogs, plates);
  garage.shop.onMotorShown.Add(plates, [&picture, &plates](int) {
    // Hidden plates are switched on first so that the material search can find them, and the
    // settings go last because they may hide plates again.
    for (Object* plate : plates.allPlatNomObjects) SetActive(plate, true);
    picture.PopulateMaterials();
    picture.LoadInitialCustomPlatTexture();
    plates.ApplyStoredSettings();
  });

  ScreenKit ui(panel);
  ui.Title("Plat Nomor").Left();
  ui.Note("Satu plat untuk semua motormu.");
  Button& fit =
      ui.Button(TogglePlatNom::ToggleButtonObjectName, Icon::Wrench, "Pasang Plat").Accent().As<Button>();
  Button& letters =
      ui.Button(TogglePlatNom::TextToggleButtonObjectName, Icon::Eye, "Sembunyikan Teks").As<Button>();
  Button& text = ui.Button("UbahTeksPlat", Icon::Edit, "Ubah Teks")
                     .OnClick(plates, &TogglePlatNom::ShowCustomTextPopup)
                     .As<Button>();
  Button& photo = ui.Button("FotoPlat", Icon::Photo, "Foto Plat")
                      .OnClick(picture, &DecalAplodPlat::OpenPanel)
                      .As<Button>();
  // The captured names are references, so the lambda reaches the widgets and components themselves
  // and may outlive this function's locals.
  panel.Add<Readout>([&] {
    fit.label->SetText(plates.areObjectsActive ? "Lepas Plat" : "Pasang Plat");
    letters.label->SetText(plates.areTextsEnabled ? "Sembunyikan Teks" : "Tampilkan Teks");
    letters.interactable = text.interactable = photo.interactable = plates.areObjectsActive;
  });
}

void BuildSoundPanel(Garage& garage, Object& panel) {
  ScreenKit& ui = garage.ui;
  auto& sounds = garage.scene.AddObject("SuaraMotor").Add<MotorSoundManager>();
  ui.Inside(ForOwnedBike(garage, panel), [&] {
    ui.Title("Suara Mesin").Left();
    ui.Note(
        "Pakai rekamanmu sendiri (MP3, WAV, Ogg atau FLAC). Suaranya diulang terus dan naik mengikuti "
        "putaran mesin.");
    sounds.uploadButton = ui.Button("PilihSuara", Icon::Music, "Pilih Suara").Accent().Size(0, 64);
    sounds.statusText = ui.Note("").Style(Font::Bold, 18);
  });
}

}  // namespace palun
