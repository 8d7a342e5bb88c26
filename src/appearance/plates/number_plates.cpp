/*
 * Reads the stored plate settings and puts them on the tagged plate objects: shown or hidden, text
 * on or off, the wording and, in a play scene, a custom picture. FindShownPlates fills plates_,
 * and the SetAll and Apply methods then work on that list, so a search has to come first.
 * TogglePlatNom also changes the settings from buttons and writes them back to the store, while
 * PlatNomerLoad applies them once when it starts. Both read the same keys, so what one saves the
 * other shows.
 */
#include "appearance/plates/number_plates.h"

#include "appearance/pictures/picture_file.h"
#include "catalogue/keys.h"
#include "engine/app.h"
#include "engine/render/renderers.h"
#include "engine/ui/button.h"
#include "engine/ui/text_field.h"
#include "engine/ui/world_text.h"

namespace palun {
namespace {

// Hidden children count too, so a label can be reached while its plate is switched off. A null
// plate gives a null label, which callers skip.
WorldText* LabelOf(Object* plate) {
  return plate ? plate->GetInChildren<WorldText>(Include::Hidden) : nullptr;
}
const char* Wording(bool enabled) { return enabled ? "Enabled" : "Disabled"; }

}  // namespace

using enum LogLevel;

bool PlateSettings::FindShownPlates() {
  // Hidden plates are not found here. The list is replaced even when the result is empty, so the
  // plates of an earlier search are dropped.
  const std::vector<Object*> found = GetScene().FindAllWithTag(targetTag);
  plates_.assign(found.begin(), found.end());
  Say(found.empty() ? Warning : Info, "Ditemukan {} objek dengan tag '{}'.", found.size(), targetTag);
  return !found.empty();
}

// The second argument is the wording used until the player saves one.
std::string PlateSettings::StoredText() const { return Store().GetString(CustomPlatNomTextKey, "PLATNOM"); }

void PlateSettings::SetAllObjectsActiveState(bool state) const {
  for (Object* plate : plates_) SetActive(plate, state);
}

void PlateSettings::SetAllTextsEnabledState(bool state) const {
  for (Object* plate : plates_) {
    // Switches only the label's renderer, so the plate and its picture stay visible. A label
    // without a MeshRenderer gets one here.
    if (WorldText* label = LabelOf(plate)) label->Self().GetOrAdd<MeshRenderer>().SetEnabled(state);
  }
}

void PlateSettings::ApplyCustomTextToAll(const std::string& textToApply) const {
  constexpr size_t kLongestDrawn = 200;  // bytes; bounds the texture that a damaged store could ask for
  Say(Info, "ApplyCustomTextToAll: Applying '{}' to {} potential objects.", textToApply, plates_.size());
  for (Object* plate : plates_) {
    WorldText* label = LabelOf(plate);
    if (!label) continue;
    // Only the drawn text is cut: of a 250-byte text the label gets the first 200 bytes, while the
    // log and the store keep it whole.
    label->SetText(textToApply.substr(0, kLongestDrawn));
    Say(Info, " - Text on '{}' set to '{}'. Component enabled state remains: {}", plate->Name(), textToApply,
        label->Self().Get<MeshRenderer>()->IsEnabled() ? "True" : "False");
  }
}

void TogglePlatNom::OnStart() {
  SetupAllButtonListeners();
  // Keeps hidden plates as well. ToggleAktifNonaktif needs them, because a plate that it has
  // switched off no longer turns up in FindShownPlates.
  const std::vector<Object*> all = GetScene().FindAllWithTag("PlatNom", Include::Hidden);
  allPlatNomObjects.assign(all.begin(), all.end());
  ApplyStoredSettings();
  SetActive(customTextPopup, false);
}

void TogglePlatNom::SetupAllButtonListeners() {
  SetupListener(ToggleButtonObjectName, ButtonAktifNonaktifPlat, &TogglePlatNom::ToggleAktifNonaktif,
                "ToggleAktifNonaktif");
  SetupListener(TextToggleButtonObjectName, ButtonAktifNonaktifTextPlat, &TogglePlatNom::ToggleTextPlatNom,
                "ToggleTextPlatNom");
  SetupCustomTextSaveButtonListener();
}

void TogglePlatNom::SetupListener(const char* buttonName, Handle<Button>& buttonVariable,
                                  void (TogglePlatNom::*action)(), const char* logIdentifier) {
  // The lookup goes by object name, so renaming the button in the scene breaks the link and ends
  // in the error below.
  const Object* object = GetScene().Find(buttonName, Include::Hidden);  // its tab is still closed
  buttonVariable = object ? object->Get<Button>() : nullptr;
  if (!buttonVariable) return Say(Error, "Tombol '{}' tidak ditemukan.", buttonName);
  // Clearing first keeps one press from running the action twice if this is set up again. It also
  // removes listeners that others have added to the button.
  buttonVariable->onClick.Clear();
  buttonVariable->onClick.Add(*this, action);
  Say(Info, "Listener {} ditambahkan ke '{}'.", logIdentifier, buttonName);
}

void TogglePlatNom::SetupCustomTextSaveButtonListener() {
  // A missing field does not stop the setup, since SaveCustomText checks for it again on each
  // press.
  if (!customTextInputField) Say(Warning, "Input Field kustom belum di-assign.");
  if (!saveCustomTextButton) return Say(Warning, "Tombol simpan teks belum di-assign.");
  saveCustomTextButton->onClick.Clear();
  saveCustomTextButton->onClick.Add(*this, &TogglePlatNom::SaveCustomText);
  Say(Info, "Listener Save Custom Text berhasil ditambahkan.");
}

void TogglePlatNom::ApplyStoredSettings() {
  // With no plate shown, nothing is read from the store and both flags keep their current values.
  if (!FindShownPlates()) return;
  // This may hide the plates at once. The next two steps still reach them, because they use the
  // list from the search above instead of searching again.
  LoadAndApplyActivationState();
  // Comes before the text because ApplyCustomTextToAll reads each label's MeshRenderer without a
  // null check, and this step adds a missing one.
  LoadAndApplyTextEnabledState();
  LoadAndApplyCustomText();
}

void TogglePlatNom::LoadAndApplyActivationState() {
  // Only a stored 1 means shown. The flag is set in the same step, so the next toggle starts from
  // what the player sees.
  SetAllObjectsActiveState(areObjectsActive = Store().GetInt(PlatNomStateKey) == 1);
  Say(Info, "State {} dimuat: {}", targetTag, areObjectsActive ? "Active" : "Inactive");
}

void TogglePlatNom::LoadAndApplyTextEnabledState() {
  SetAllTextsEnabledState(areTextsEnabled = Store().GetInt(PlatNomTextEnabledStateKey, 1) == 1);
  Say(Info, "State Komponen Teks {} dimuat: {}", targetTag, Wording(areTextsEnabled));
}

void TogglePlatNom::LoadAndApplyCustomText() {
  const std::string text = StoredText();
  ApplyCustomTextToAll(text);
  Say(Info, "Teks kustom '{}' dimuat.", text);
  if (customTextInputField) customTextInputField->SetText(text);
}

void TogglePlatNom::ToggleAktifNonaktif() {
  if (allPlatNomObjects.empty()) return Say(Warning, "Tidak ada PlatNom yang terdaftar!");
  areObjectsActive = !areObjectsActive;
  // Goes through the full list and not plates_, so the plates of bikes that are hidden at the
  // moment follow the switch too.
  for (Object* plate : allPlatNomObjects) SetActive(plate, areObjectsActive);
  Store().SetInt(PlatNomStateKey, areObjectsActive);
  Store().Save();
}

void TogglePlatNom::ToggleTextPlatNom() {
  // Works on the last search. If that found nothing, neither the flag nor the store changes.
  if (objectsToToggle.empty()) return;
  SetAllTextsEnabledState(areTextsEnabled = !areTextsEnabled);
  Store().SetInt(PlatNomTextEnabledStateKey, areTextsEnabled);
  Store().Save();
  Say(Info, "Komponen Teks {} sekarang {}. State disimpan.", targetTag, Wording(areTextsEnabled));
}

void TogglePlatNom::SaveCustomText() {
  if (!customTextInputField) return Say(Error, "Input Field kustom belum di-assign!");
  const std::string text = customTextInputField->GetText();
  // Text made up only of blanks is refused and the pop-up stays open. Other text is stored as
  // typed, with its outer blanks.
  if (text.find_first_not_of(" \t\r\n") == std::string::npos)
    return Say(Warning, "Input teks kustom kosong.");
  // Searches again because other plates may be shown than at the start. The result is not checked:
  // with none shown, the text is still saved.
  FindShownPlates();
  ApplyCustomTextToAll(text);
  Store().SetString(CustomPlatNomTextKey, text);
  Store().Save();
  Say(Info, "Teks kustom '{}' diterapkan dan disimpan.", text);
  SetActive(customTextPopup, false);
}

void TogglePlatNom::ShowCustomTextPopup() {
  if (!customTextPopup) return Say(Warning, "Popup Kustomisasi Teks belum di-assign.");
  // Refilled from the store on each opening, so edits that were left unsaved last time are gone.
  if (customTextInputField) customTextInputField->SetText(StoredText());
  customTextPopup->SetActive(true);
  Say(Info, "Menampilkan Popup Kustomisasi Teks.");
}

void TogglePlatNom::HideCustomTextPopup() {
  SetActive(customTextPopup, false);
  Say(Info, "Menyembunyikan Popup Kustomisasi Teks.");
}

void PlatNomerLoad::OnStart() {
  // Without shown plates the picture is not loaded either, and its stored path is left untouched.
  if (!FindShownPlates()) return;
  LoadAndApplyActivationState();
  LoadAndApplyTextEnabledState();
  LoadAndApplyCustomText();
  LoadAndApplyCustomTextureOrUseDefault();
  Say(Info, "Semua state (termasuk potensi tekstur kustom) untuk tag '{}' berhasil di-load dan diterapkan.",
      targetTag);
}

void PlatNomerLoad::LoadAndApplyActivationState() {
  const bool shown = Store().GetInt(PlatNomStateKey) == 1;
  SetAllObjectsActiveState(shown);
  Say(Info, "Activation State Loaded: {}", shown ? "Active" : "Inactive");
}

void PlatNomerLoad::LoadAndApplyTextEnabledState() {
  const bool enabled = Store().GetInt(PlatNomTextEnabledStateKey, 1) == 1;
  SetAllTextsEnabledState(enabled);
  Say(Info, "Text Enabled State Loaded: {}", Wording(enabled));
}

void PlatNomerLoad::LoadAndApplyCustomText() {
  ApplyCustomTextToAll(StoredText());
  Say(Info, "Custom Text Loaded: '{}'", StoredText());
}

void PlatNomerLoad::LoadAndApplyCustomTextureOrUseDefault() {
  const std::string path = Store().GetString(UNIVERSAL_PLAT_PREF_KEY);
  if (path.empty()) return Say(Info, "No custom texture path saved. Using default appearance.");
  if (PathExists(path)) {
    Say(Info, "Custom texture path found and file exists. Attempting to load texture...");
    loadedCustomTexture = LoadTextureFromFile(path);
    if (loadedCustomTexture) {
      Say(Info, "Successfully loaded custom texture '{}'. Applying to materials...",
          loadedCustomTexture->name);
      // Only success leaves here. A missing file and one that cannot be decoded both go on to the
      // end, where the stored path is dropped so that the next start does not try it again.
      return ApplyTextureToAllMaterials(loadedCustomTexture);
    }
    Say(Error,
        "Failed to load texture from existing path: {}. File might be corrupted or in unsupported format. "
        "Using default appearance.",
        path);
  } else {
    Say(Warning, "The custom texture file {} is missing.", path);
  }
  Store().DeleteKey(UNIVERSAL_PLAT_PREF_KEY);
  Store().Save();
}

TexturePtr PlatNomerLoad::LoadTextureFromFile(const std::string& filePath) const {
  // These lines go straight to the log and not through Say, so the prefix has to carry the
  // component's name in brackets.
  return LoadUserPicture(
      filePath,
      {.prefix = "[PlatNomerLoad] LoadTextureFromFile: ",
       .missing = "Texture file does not exist at path: {0}.",
       .undecodable = "Failed to load image data from bytes for path {0}. Corrupted or unsupported format?",
       .loaded = "Texture loaded successfully from {0}. Name: '{1}'",
       .empty = "File at {0} is empty or could not be read."},
      ReportTo(GetLog()));
}

void PlatNomerLoad::ApplyTextureToAllMaterials(const TexturePtr& textureToApply) const {
  if (plates_.empty() || !textureToApply)
    return Say(Warning, "Gagal menerapkan tekstur karena array objek atau tekstur null.");
  Say(Info, "Applying texture '{}' to materials of {} target objects...", textureToApply->name,
      plates_.size());
  // Counts the materials that took the picture, not the plates: with three plates, one of them
  // without a renderer, the last line reports 2.
  int applied = 0;
  for (const Object* plate : plates_) {
    if (!plate) continue;
    auto* renderer = plate->Get<MeshRenderer>();
    if (!renderer) {
      Say(Warning, "Tidak ditemukan komponen Renderer pada '{}'. Tidak dapat menerapkan tekstur.",
          plate->Name());
    } else if (const MaterialPtr material = renderer->OwnMaterial()) {
      // All materials share the one texture, while each gets its own crop values.
      ShowPicture(*material, textureToApply);
      Say(Info, " - Applied texture to material '{}' on object '{}'.", material->name, plate->Name());
      ++applied;
    } else {
      Say(Warning, "Renderer on '{}' has a NULL material.", plate->Name());
    }
  }
  Say(Info, "Finished applying texture. Applied to {} material(s).", applied);
}

}  // namespace palun
