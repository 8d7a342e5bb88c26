/*
 * Lets the player choose one picture for all number plates, preview it, save it and reset it. The
 * preview and the save button share uploadedTexture, which Hold sets, so what is seen is what gets
 * saved. PopulateMaterials gathers the materials of the plates shown at that moment and has to run
 * before anything that applies a picture or falls back on a plate's own. A picked picture reaches
 * the plates and the disk only through SavePlatTexture, and the store keeps just the path of the
 * written file.
 */
#include "appearance/plates/plate_picture.h"

#include "appearance/pictures/picture_file.h"
#include "catalogue/keys.h"
#include "engine/app.h"
#include "engine/render/renderers.h"
#include "engine/ui/button.h"

namespace palun {

void DecalAplodPlat::OnCreate() {
  // One instance per scene: a second one destroys its own object before it has added any listener,
  // so a button press is not handled twice.
  if (GetScene().Instance<DecalAplodPlat>()) return Self().Destroy();
  GetScene().SetInstance(this);
  if (loadButton) loadButton->onClick.Add(*this, &DecalAplodPlat::UploadImage);
  if (saveButton) saveButton->onClick.Add(*this, &DecalAplodPlat::SavePlatTexture);
  SetActive(popupPanel, false);
}

void DecalAplodPlat::OnStart() {
  // Has to come before the initial load, which applies the saved picture to the materials
  // collected here.
  PopulateMaterials();
  LogInitialMaterials();
  LoadInitialCustomPlatTexture();
  LogMaterialsAfterInitialLoad();
}

void DecalAplodPlat::PopulateMaterials() {
  Log& log = GetLog();
  // Rebuilt from nothing on each call, so materials of plates that are no longer shown drop out.
  targetMaterials.clear();
  const std::vector<Object*> plates = GetScene().FindAllWithTag(targetTag);
  log.Info("PopulateMaterials ({}): Found {} active objects with the tag.", targetTag, plates.size());
  for (const Object* plate : plates) {
    auto* renderer = plate->Get<MeshRenderer>();
    // A plate without a renderer and one whose renderer has no material end in the same warning.
    // The list gets one entry for each remaining plate.
    if (const MaterialPtr material = renderer ? renderer->OwnMaterial() : nullptr) {
      targetMaterials.push_back(material);
      log.Info("  - Added material '{}' from object '{}'", material->name, plate->Name());
    } else {
      log.Warning("Object '{}' with tag '{}' has no material.", plate->Name(), targetTag);
    }
  }
  if (targetMaterials.empty()) return log.Warning("PopulateMaterials ({}): No materials found.", targetTag);
  log.Info("PopulateMaterials ({}): Successfully populated {} unique target material(s).", targetTag,
           targetMaterials.size());
}

void DecalAplodPlat::LogInitialMaterials() const {
  GetLog().Info("LogInitialMaterials: Checking initial materials ({} found)...", targetMaterials.size());
  LogMaterials("Initial Material");
  if (!targetMaterials.empty()) return;
  GetLog().Warning(
      "LogInitialMaterials: targetMaterials is EMPTY after PopulateMaterials()! Make sure objects with tag "
      "'{}' are active and have Renderers with Materials.",
      targetTag);
}

void DecalAplodPlat::LogMaterialsAfterInitialLoad() const {
  GetLog().Info("LogMaterialsAfterInitialLoad: Checking materials after initial load attempt ({} found)...",
                targetMaterials.size());
  LogMaterials("Material After Load");
  if (targetMaterials.empty()) GetLog().Warning("LogMaterialsAfterInitialLoad: targetMaterials is EMPTY!");
}

void DecalAplodPlat::LogMaterials(std::string_view label) const {
  for (const MaterialPtr& material : targetMaterials) {
    // The ID is the material's address, which tells apart materials that have the same name.
    GetLog().Info("  - {}: {}, Instance ID: {}, Texture: {}", label, material->name, fmt::ptr(material.get()),
                  material->texture ? material->texture->name : "None");
  }
}

void DecalAplodPlat::LoadInitialCustomPlatTexture() {
  const auto say = [this](const std::string& line, LogLevel level = LogLevel::Info) {
    GetLog().Write(level, fmt::format("LoadInitial Universal Plat ({}): {}", targetTag, line));
  };
  const std::string path = Store().GetString(UNIVERSAL_PLAT_PREF_KEY);
  say("=== Attempting Initial Load ===");
  say(fmt::format("Checking Custom Path Key = '{}', Found Path = '{}'", UNIVERSAL_PLAT_PREF_KEY, path));
  // Cleared first, so that it stays null on each path below that loads nothing.
  initiallyLoadedCustomTexture = nullptr;
  if (path.empty()) {
    say("No custom picture is saved. The plates keep their own.");
  } else if (!PathExists(path)) {
    say("The file " + path + " is missing.", LogLevel::Warning);
    // A path whose file is gone is forgotten. A file that exists but cannot be decoded keeps its
    // path and is tried again at the next start.
    Store().DeleteKey(UNIVERSAL_PLAT_PREF_KEY);
    Store().Save();
  } else {
    say("Custom path found and file exists. Loading texture...");
    initiallyLoadedCustomTexture = LoadTextureFromFile(path);
    if (initiallyLoadedCustomTexture) {
      say("Successfully loaded '" + initiallyLoadedCustomTexture->name + "'. Applying to materials...");
      ApplyTextureToMaterials(initiallyLoadedCustomTexture);
    } else {
      say("Failed to load texture from existing path: " + path +
              ". File might be corrupted or in unsupported format.",
          LogLevel::Error);
    }
  }
  say("=== Initial Load Attempt Finished ===");
}

void DecalAplodPlat::ApplyTextureToMaterials(const TexturePtr& textureToApply) const {
  Log& log = GetLog();
  if (!textureToApply) return log.Error("ApplyTextureToMaterials: Attempted to apply a NULL texture!");
  if (targetMaterials.empty()) {
    return log.Warning(
        "ApplyTextureToMaterials: No target materials found in the list. Cannot apply texture. Was "
        "PopulateMaterials called?");
  }
  log.Info("ApplyTextureToMaterials: Attempting to apply texture '{}' ({}x{}) to {} material(s)...",
           textureToApply->name, textureToApply->image.width, textureToApply->image.height,
           targetMaterials.size());
  // The plates share one texture, and ShowPicture sets the crop on each material.
  for (const MaterialPtr& material : targetMaterials) ShowPicture(*material, textureToApply);
  log.Info("ApplyTextureToMaterials: Finished applying texture. Applied to {} material(s).",
           targetMaterials.size());
}

void DecalAplodPlat::OpenPanel() {
  GetLog().Info("OpenPanel Universal Plat ({}): Opening panel...", targetTag);
  // The preview falls back on the first collected material, so the list has to be fresh before
  // LoadPreview runs. The panel opens last, with its picture already in place.
  PopulateMaterials();
  LoadPreview();
  SetActive(popupPanel, true);
}

void DecalAplodPlat::ClosePopup() {
  SetActive(popupPanel, false);
  // Drops the picture that was not saved, so a later save finds nothing until a new one is loaded
  // or picked.
  Hold(nullptr);
}

void DecalAplodPlat::Hold(TexturePtr picture) {
  // The assignment happens first and its result goes to the preview, so both refer to the same
  // texture. Null empties both. Setting uploadedTexture elsewhere would let the preview and the
  // saved file differ.
  ShowPreview(imagePreview, uploadedTexture = std::move(picture));
}

void DecalAplodPlat::LoadPreview() {
  Log& log = GetLog();
  const std::string path = Store().GetString(UNIVERSAL_PLAT_PREF_KEY);
  log.Info("LoadPreview Universal Plat ({}): Checking for saved texture path (Key: '{}'). Found: '{}'",
           targetTag, UNIVERSAL_PLAT_PREF_KEY, path);
  TexturePtr picture;
  // Also covers an empty path, which is what remains when nothing was saved or after a reset.
  if (!PathExists(path)) {
    log.Info("LoadPreview: No valid saved custom texture path found. Will try to show default texture.");
  } else if (picture = LoadTextureFromFile(path); picture) {
    log.Info("LoadPreview: Successfully loaded saved custom texture '{}' for preview.", picture->name);
  } else {
    log.Warning(
        "LoadPreview: Found saved path '{}' but FAILED to load the texture file. Will try to show default "
        "instead.",
        path);
  }
  if (!picture && targetMaterials.empty()) {
    log.Warning("LoadPreview: Cannot get default texture because targetMaterials list is empty.");
  } else if (!picture && targetMaterials.front()->texture) {
    // Copied because the name is changed next, and the plate's material still uses the original. A
    // texture called Plate shows up here as PreviewCopy_Plate.
    picture = std::make_shared<Texture>(*targetMaterials.front()->texture);
    picture->name.insert(0, "PreviewCopy_");
    log.Info("LoadPreview: Successfully copied default texture to '{}' for preview.", picture->name);
  }
  // The fallback is held like an upload, so pressing save without picking anything writes this
  // copy to disk as the custom picture. A null picture clears what was held before.
  Hold(picture);
  picture ? log.Info("LoadPreview: Preview updated with texture: '{}'.", picture->name)
          : log.Warning("LoadPreview: Could not load any texture (custom or default) for preview.");
}

void DecalAplodPlat::UploadImage() {
  const auto picked = [this](const std::string& path, const TexturePtr& picture) {
    Log& log = GetLog();
    log.Info("Gallery Callback initiated.");
    // A cancelled choice or a failed load returns before Hold, so the picture already in the
    // preview stays.
    if (path.empty())
      return log.Info("UploadImage: No image path was returned from gallery (User cancelled or error).");
    log.Info("UploadImage: Image selected from path: {}", path);
    if (!picture) return log.Error("UploadImage: Failed to load texture from path: {}", path);
    log.Info("UploadImage: Successfully loaded texture from path. Dimensions: {}x{}. Format: RGBA32.",
             picture->image.width, picture->image.height);
    // Hold gives up only this component's share. A plate that wears the old texture keeps it alive
    // through its own pointer.
    if (uploadedTexture)
      log.Info("UploadImage: Destroying previous preview texture '{}'.", uploadedTexture->name);
    Hold(picture);
    log.Info("UploadImage: Preview updated with newly uploaded texture: '{}'.", picture->name);
  };
  // The prefix goes in front of the file's name, so photo.png becomes
  // Uploaded_UniversalPlat_photo. On false the gallery was busy and the callback will not run.
  PickPicture(*this, "Select Universal Plat Texture", "Uploaded_UniversalPlat_", picked)
      ? GetLog().Info("UploadImage Universal Plat ({}): Opening image gallery...", targetTag)
      : GetLog().Warning("UploadImage Universal Plat ({}): Cannot open gallery, Media picker is busy.",
                         targetTag);
}

void DecalAplodPlat::SavePlatTexture() {
  Log& log = GetLog();
  log.Info("SavePlatTexture Universal Plat ({}): Attempting to save and apply preview texture...", targetTag);
  if (!uploadedTexture) {
    return log.Error(
        "SavePlatTexture: Cannot save - No texture available in the preview! Please load or upload an image "
        "first.");
  }
  // Collected again, because the plates shown may have changed since the panel was opened.
  PopulateMaterials();
  if (targetMaterials.empty()) {
    log.Warning(
        "SavePlatTexture: No active objects with tag '{}' found with materials. Saving the texture file "
        "only, but it won't be applied to any object right now.",
        targetTag);
  } else {
    log.Info("SavePlatTexture: Applying texture '{}' from preview to {} material(s)...",
             uploadedTexture->name, targetMaterials.size());
    // Applied before writing, so if the write fails the plates already wear the picture although
    // the store does not know it.
    ApplyTextureToMaterials(uploadedTexture);
  }
  const std::string path = DataFilePath(GetApp(), UNIVERSAL_PLAT_FILENAME);
  log.Info("SavePlatTexture: Target save path: {}", path);
  // The path is stored only after the file has been written. On failure the previous entry stays
  // and the panel remains open, so the player can press save again.
  if (!SaveTextureToFile(path, uploadedTexture))
    return log.Error("SavePlatTexture: FAILED to save texture to file: {}. Check permissions and disk space.",
                     path);
  Store().SetString(UNIVERSAL_PLAT_PREF_KEY, path);
  Store().Save();
  // Hides the panel without clearing uploadedTexture, which stays held until the next preview
  // replaces it.
  SetActive(popupPanel, false);
}

TexturePtr DecalAplodPlat::LoadTextureFromFile(const std::string& filePath) const {
  // The prefix is not given here, so the default one from PictureLines is used.
  return LoadUserPicture(filePath,
                         {.missing = "Texture file does not exist at the specified path: {0}.",
                          .undecodable = "Failed to load image data from bytes for path {0}. The file might "
                                         "be corrupted or in an unsupported format.",
                          .loaded = "Texture loaded successfully from {0}. Name: '{1}', Dimensions: {2}x{3}",
                          .empty = "File at {0} is empty or could not be read."},
                         ReportTo(GetLog()));
}

bool DecalAplodPlat::SaveTextureToFile(const std::string& filePath, const TexturePtr& texture) const {
  if (!texture) {
    GetLog().Error("SaveTextureToFile: Cannot save, the provided texture is null!");
    return false;
  }
  // The texture is written as it is held in memory, already reduced when it was decoded, and not
  // as a copy of the file that was picked.
  const Result<> written = WritePictureFile(filePath, *texture);
  written ? GetLog().Info("SaveTextureToFile: Texture '{}' saved successfully as PNG to {}", texture->name,
                          filePath)
          : GetLog().Error("SaveTextureToFile: Error writing file {} - {}", filePath, written.Error());
  return static_cast<bool>(written);
}

void DecalAplodPlat::TriggerPlatResetButton() {
  GetLog().Info("Universal Plat Reset Button Pressed via UI!");
  ResetUniversalPlatTexture();
  // Runs after the reset, when the path is gone, so the preview falls back on what the first
  // collected plate wears. A closed panel needs nothing, since OpenPanel loads the preview itself.
  if (popupPanel && popupPanel->IsActive()) LoadPreview();
}

void DecalAplodPlat::ResetUniversalPlatTexture() {
  Log& log = GetLog();
  log.Info("ResetUniversalPlatTexture ({}): Attempting to delete universal plat decal and restore default...",
           targetTag);
  const std::string path = Store().GetString(UNIVERSAL_PLAT_PREF_KEY);
  // False is no failure: nothing was stored, the file was already gone, or it is not a PNG
  // directly in the data folder. The reset goes on in each case.
  const Result<bool> deleted = DeleteDataFile(GetApp(), path);
  // Leaves before the store is touched, so the path survives and the reset can be tried again.
  if (!deleted)
    return log.Error("ResetUniversalPlatTexture: FAILED to delete file '{}'. Error: {}", path,
                     deleted.Error());
  *deleted ? log.Info("ResetUniversalPlatTexture: Successfully deleted file: {}", path)
           : log.Info("ResetUniversalPlatTexture: There is no file to delete.");
  Store().DeleteKey(UNIVERSAL_PLAT_PREF_KEY);
  Store().Save();
  log.Info(
      "ResetUniversalPlatTexture: Reset complete. Attempting to re-apply default texture to active "
      "materials...");
  // One assignment drops both the picture from the start and the one in the preview.
  Hold(initiallyLoadedCustomTexture = nullptr);
  PopulateMaterials();
  // The plates of bikes that were shown earlier wear the picture too.
  for (const Object* plate : GetScene().FindAllWithTag(targetTag, Include::Hidden)) {
    auto* renderer = plate->Get<MeshRenderer>();
    // The shared material is checked first because the result of OwnMaterial is dereferenced.
    // ShowPicture also recomputes the crop, so that of the custom picture does not stay on the
    // default one.
    if (renderer && renderer->SharedMaterial()) ShowPicture(*renderer->OwnMaterial(), defaultPicture);
  }
}

}  // namespace palun
