/*
 * Puts a player's picture on the materials of one bike part and remembers it by bike and part.
 * currentMotorIndex and currentPart_ choose the entry; Populate turns them into targetMaterials
 * and refreshes the preview, so both must be set before it runs. Picks land in uploadedTexture,
 * and Save carries that to the materials, a file and the store, in that order. Shop events go the
 * other way, from the stored path back to the materials. slot_ makes the seat and decal editors
 * differ in reporting, previews and clean-up.
 */
#include "appearance/pictures/part_pictures.h"

#include "engine/app.h"
#include "engine/render/renderers.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace palun {

using enum LogLevel;

void PartPictureEditor::Report(LogLevel level, const std::string& message) {
  if (!IsSeat()) return;
  if (debugText) debugText->SetText((level == Info ? "" : level == Warning ? "WARN: " : "ERROR: ") + message);
  GetLog().Write(level, "[DecalUploadJok] " + message);
}

void PartPictureEditor::ReportFileStep(LogLevel level, const std::string& message) {
  // The decal's file messages still reach the log, though Report would drop them.
  IsSeat() ? Report(level, message) : GetLog().Write(level, message);
}

void PartPictureEditor::Wire() {
  shopManager = shopManagerObject ? shopManagerObject->Get<ShopManager>() : nullptr;
  // Without the shop nothing gets wired: no buttons and no shop events.
  if (!shopManager) return Say(Error, "The link to the ShopManager is missing!");
  if (loadButton) loadButton->onClick.Add(*this, &PartPictureEditor::UploadImage);
  if (saveButton) saveButton->onClick.Add(*this, &PartPictureEditor::Save);
  ClosePopup();

  Say(Info, "Loading the saved picture: start.");
  Say(Info, "Loading the saved picture: ShopManager found.");
  // The selected bike is dressed once here; the events below take care of later changes.
  LoadSavedPicture(Store().GetInt(keys::kSelectedMotor));
  Say(Info, "Loading the saved picture: end.");
  shopManager->onMotorSelected.Add(*this, &PartPictureEditor::LoadSavedPicture);
  shopManager->onMotorBought.Add(*this, &PartPictureEditor::LoadSavedPicture);
  shopManager->onPartPreviewed.Add(*this, [this](BikeSlot slot, int part) {
    // Previews of every slot arrive through the same event, so each editor picks out its own.
    if (slot != slot_) return;
    currentMotorIndex = shopManager->currentMotorIndex;
    currentPart_ = part;
    Populate();
    if (PathExists(SavedPath())) WearSavedPicture();
  });
}

void PartPictureEditor::LoadSavedPicture(int bike) {
  currentMotorIndex = bike;
  Say(Info, "Loading the saved picture: motor index {}.", bike);
  // Two lookups: the bike's carrier key gives the part, then bike and part together give the
  // file's path.
  const std::string carrierKey = keys::PictureCarrier(slot_, bike);
  const int part = Store().GetInt(carrierKey);
  Say(Info, "Loading the saved picture: selected Jok ID {} from {}.", part, carrierKey);
  const std::string path = Store().GetString(keys::PicturePath(slot_, bike, part));
  Say(Info, "Loading the saved picture: {} holds '{}'.", keys::PicturePath(slot_, bike, part), path);
  // Leaves here with the new bike index but with the part and materials of before.
  if (!PathExists(path)) return Say(Info, "Loading the saved picture: no saved file.");
  Say(Info, "Loading the saved picture: file found.");
  // Must be set before Populate and WearSavedPicture, which both find their entry through it.
  currentPart_ = part;
  Say(Warning, "Loading the saved picture: looking for the Jok material first.");
  Populate();
  WearSavedPicture();
}

// Relies on a Populate for the same entry just before, as it paints whatever targetMaterials
// holds.
void PartPictureEditor::WearSavedPicture() {
  if (targetMaterials.empty())
    return Say(Warning, "Loading the saved picture: no material found, so nothing can be applied now.");
  Say(Info, "Loading the saved picture: material found.");
  const std::string path = SavedPath();
  const TexturePtr picture = LoadTextureFromFile(path);
  if (!picture) return Say(Error, "Loading the saved picture: failed to load {}", path);
  Say(Info, "Loading the saved picture: picture loaded.");
  for (const MaterialPtr& material : targetMaterials) ShowPicture(*material, picture);
  // The decal holds what it wears, for a save without a new pick; the seat saves what its preview shows.
  if (!IsSeat()) uploadedTexture = picture;
  Say(Info, "Loading the saved picture: picture applied.");
}

void PartPictureEditor::OnLateUpdate(float /*dt*/) {
  // An open pop-up stays with the bike it was opened for.
  if (!popupPanel || !popupPanel->IsActive()) currentMotorIndex = Store().GetInt(keys::kSelectedMotor);
}

void PartPictureEditor::Step(int step) {
  const int count = shopManager ? static_cast<int>(shopManager->listMotors.size()) : 0;
  // Wraps at both ends. With 5 bikes, a step of -1 from 0 gives (0 - 1 + 5) % 5 = 4, and +1 from 4
  // gives 10 % 5 = 0. Adding count keeps the left side from going negative.
  if (count > 0) currentMotorIndex = (currentMotorIndex % count + step + count) % count;
}

std::string PartPictureEditor::SavedPath() const {
  return Store().GetString(keys::PicturePath(slot_, currentMotorIndex, currentPart_));
}

std::string PartPictureEditor::FileName(int motorIdx, int partIdx) const {
  // The pattern is chosen at run time, so fmt needs runtime() in place of its compile-time check.
  // Bike 2 with part 5 gives jok_M2_J5.png or decal_M2_D5.png.
  return fmt::format(fmt::runtime(IsSeat() ? "jok_M{}_J{}.png" : "decal_M{}_D{}.png"), motorIdx, partIdx);
}

std::optional<PartEntry> PartPictureEditor::FindPart() {
  if (!shopManager) {
    Say(Error, "ShopManager not found during PopulateMaterial!");
  } else if (!InRange(currentMotorIndex, shopManager->listMotors)) {
    Say(Error, "Invalid motor index!");
  } else {
    Motor& motor = shopManager->listMotors[currentMotorIndex];
    Say(Info, "PopulateMaterial: Current Motor: {}", motor.NamaMotor);
    for (const PartEntry& part : motor.Parts(slot_)) {
      // Matches the entry's id, not its position in the list.
      if (part.id == currentPart_) return part;
    }
    Say(Error, "Jok with ID {} not found in motor {}!", currentPart_, currentMotorIndex);
  }
  return std::nullopt;
}

void PartPictureEditor::Populate() {
  // Cleared first, so that a failed search leaves an empty list, which Save and WearSavedPicture
  // test for, and not the materials of the previous entry.
  targetMaterials.clear();
  Say(Info, "PopulateMaterial: Motor Index: {}, Jok Index: {}", currentMotorIndex, currentPart_);
  const std::optional<PartEntry> part = FindPart();
  if (!part) return ShowPreview(imagePreview, nullptr);
  Say(Info, "PopulateMaterial: Target Jok: {}", part->name);
  for (const Object* piece : part->objects) {
    auto* renderer = piece ? piece->Get<MeshRenderer>() : nullptr;
    if (!renderer || !renderer->SharedMaterial()) {
      Say(Warning, "PopulateMaterial: '{}' has no material.", piece ? piece->Name() : part->name);
      // One piece without a material does not stop the others from being collected.
      continue;
    }
    targetMaterials.push_back(renderer->OwnMaterial());
    Say(Info, "PopulateMaterial: Found material from {}", piece->Name());
  }
  // A seat without materials ends here, before LoadPreview; a decal set goes on to its preview.
  if (IsSeat() && targetMaterials.empty())
    return Say(Error, "PopulateMaterial: Failed to assign target material.");
  Say(Info, "PopulateMaterial: Target material successfully assigned.");
  LoadPreview();
}

void PartPictureEditor::LoadPreview() {
  // The seat drops an unsaved pick here. The decal keeps its own unless a saved file loads below
  // and replaces it.
  if (IsSeat()) uploadedTexture = nullptr;
  ShowPreview(imagePreview, nullptr);
  const std::string path = SavedPath();
  if (!PathExists(path)) {
    return Say(Info, "LoadPreview Jok: No custom texture path found for key {}. Preview is empty.",
               keys::PicturePath(slot_, currentMotorIndex, currentPart_));
  }
  const TexturePtr saved = LoadTextureFromFile(path);
  if (!saved) return Say(Warning, "LoadPreview Jok: Found path {} but failed to load texture.", path);
  ShowPreview(imagePreview, uploadedTexture = saved);
  Say(Info, "LoadPreview Jok: Loaded existing custom texture preview from {}", path);
}

void PartPictureEditor::OpenFor(int partId) {
  // The pop-up edits the bike on show, which need not be the selected one that OnLateUpdate
  // follows while the pop-up is closed.
  if (shopManager) currentMotorIndex = shopManager->currentMotorIndex;
  currentPart_ = partId;
  Say(Info, "OpenForJok: Motor Index set to {}, Jok Index set to {}", currentMotorIndex, partId);
  const std::optional<PartEntry> part = FindPart();
  SetActive(popupPanel, part.has_value());
  if (!part) return Say(Error, "OpenForJok: Jok with ID {} not found!", partId);
  if (nameText) nameText->SetText(part->name);
  // A picture picked for another entry must not be saved on this one.
  uploadedTexture = nullptr;
  Populate();
}

void PartPictureEditor::UploadImage() {
  const auto picked = [this](const std::string& path, const TexturePtr& picture) {
    if (path.empty()) return Say(Info, "UploadImage Jok: No image path selected.");
    Say(Info, "UploadImage Jok: Selected image from: {}", path);
    // A cancelled pick or a failed load keeps the previous picture and its preview.
    if (!picture) return Say(Error, "UploadImage Jok: Failed to load texture from selected path!");
    ShowPreview(imagePreview, uploadedTexture = picture);
    Say(Info, "UploadImage Jok: Loaded texture: {}x{}", picture->image.width, picture->image.height);
  };
  if (!PickPicture(*this, IsSeat() ? "Select Jok Texture" : "Select Decal Image",
                   IsSeat() ? "Uploaded_Jok_" : "Uploaded_", picked))
    Say(Warning, "UploadImage Jok: Media picker is busy.");
}

// Without a new pick, the decal reads its saved file again and the seat takes what its preview shows.
void PartPictureEditor::TakeSavedPicture() {
  if (!IsSeat()) return LoadPreview();
  if (!imagePreview || !imagePreview->texture) return;
  uploadedTexture = imagePreview->texture;
  Say(Info, "SaveJokTexture: Using texture from preview (previously loaded).");
}

void PartPictureEditor::Save() {
  Say(Info, "SaveJokTexture: Attempting to save...");
  if (!uploadedTexture) TakeSavedPicture();
  // Held in a local because Populate below runs LoadPreview, which can clear or replace
  // uploadedTexture.
  const TexturePtr picture = uploadedTexture;
  if (!picture) return Say(Error, "SaveJokTexture: Cannot save - no texture uploaded or loaded!");
  if (targetMaterials.empty()) {
    Say(Warning, "SaveJokTexture: Target material is null. Repopulating...");
    Populate();
  }
  if (targetMaterials.empty())
    return Say(Error, "SaveJokTexture: Cannot save - no target material assigned even after repopulating!");
  Say(Info, "SaveJokTexture: Applying texture to material '{}' for Motor {}, Jok {}...",
      targetMaterials[0]->name, currentMotorIndex, currentPart_);
  for (const MaterialPtr& material : targetMaterials) ShowPicture(*material, picture);
  Say(Info, "SaveJokTexture: Successfully applied texture to material in Shop.");

  const std::string path = DataFilePath(GetApp(), FileName(currentMotorIndex, currentPart_));
  // If the file cannot be written, the bike already wears the picture, but the store is left as it
  // was and the pop-up stays open for another try.
  if (!SaveTextureToFile(path, picture))
    return Say(Error, "SaveJokTexture: Failed to save texture to file: {}", path);
  const std::string key = keys::PicturePath(slot_, currentMotorIndex, currentPart_);
  Store().SetString(key, path);
  if (Store().Save()) Say(Info, "SaveJokTexture: Stored {} under {}.", path, key);
  ClosePopup();
}

TexturePtr PartPictureEditor::LoadTextureFromFile(const std::string& filePath) {
  // ReportFileStep is bound in so that loading reports the way saving does: on the seat's label,
  // or in the plain log for a decal.
  return LoadUserPicture(filePath, {IsSeat() ? "LoadTextureFromFile Jok: " : "LoadTextureFromFile: "},
                         std::bind_front(&PartPictureEditor::ReportFileStep, this));
}

bool PartPictureEditor::SaveTextureToFile(const std::string& filePath, const TexturePtr& texture) {
  const std::string prefix = IsSeat() ? "SaveTextureToFile Jok: " : "SaveTextureToFile: ";
  // A null texture counts as a failure without touching the disk. The message below reads Error()
  // only when a write was tried.
  const Result<> written = texture ? WritePictureFile(filePath, *texture) : Failure{};
  ReportFileStep(written ? Info : Error,
                 prefix + (written   ? "Texture saved successfully to " + filePath
                           : texture ? "Error writing file " + filePath + " - " + written.Error()
                                     : "Texture is null!"));
  return static_cast<bool>(written);
}

void PartPictureEditor::Cleanup() {
  if (!shopManager) return Say(Error, "CleanupUnusedJokTextures: ShopManager/listMotors not ready.");
  // The default of -1 tells a missing selection from bike 0, so the clean-up stops before it
  // forgets any picture.
  const int kept = Store().GetInt(keys::kSelectedMotor, -1);
  if (kept == -1) return Say(Error, "CleanupUnusedJokTextures: Cannot determine active motor. Aborting.");
  Say(Info, "CleanupUnusedJokTextures: Starting cleanup. Active Motor (Index: {}) will be kept.", kept);
  bool found = false;
  for (Motor& motor : shopManager->listMotors) {
    if (motor.IDMotor == kept) {
      Say(Info, "CleanupUnusedJokTextures: Skipping active motor (Index: {}).", kept);
      continue;
    }
    Say(Info, "CleanupUnusedJokTextures: Checking INACTIVE motor (Index: {}, Name: '{}')", motor.IDMotor,
        motor.NamaMotor);
    for (const PartEntry& part : motor.Parts(slot_)) {
      const std::string key = keys::PicturePath(slot_, motor.IDMotor, part.id), path = Store().GetString(key);
      if (path.empty()) continue;
      found = true;
      Say(Info, "CleanupUnusedJokTextures: Found unused Jok data -> Key: '{}', Path: '{}'", key, path);
      if (IsSeat()) DeletePictureFile(path);
      // The key goes even when the file could not be deleted, since DeletePictureFile only
      // reports. For a decal only the key is removed.
      Store().DeleteKey(key);
    }
  }
  // Saved once after all bikes, and only if a key was removed. The cast to void gives both
  // branches of the conditional the same type.
  found ? static_cast<void>(Store().Save())
        : Say(Info, "CleanupUnusedJokTextures: No unused Jok data found or deleted.");
  Say(Info, "CleanupUnusedJokTextures: Cleanup process finished.");
}

void PartPictureEditor::DeletePictureFile(const std::string& path) {
  const Result<bool> deleted = DeleteDataFile(GetApp(), path);
  // Tests whether the call succeeded, not the bool inside: that one tells a deleted file from one
  // that was not there, and is read further down.
  if (!deleted)
    return Say(Error, "CleanupUnusedJokTextures: Failed to delete file '{}'. Error: {}", path,
               deleted.Error());
  *deleted ? Say(Info, "CleanupUnusedJokTextures: Successfully deleted file: {}", path)
           : Say(Warning, "CleanupUnusedJokTextures: The game has no file at {}.", path);
}

}  // namespace palun
