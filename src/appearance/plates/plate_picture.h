/*
 * Declares a component with one picture for every bike's plates: its path has a single settings
 * key with no bike ID in it, unlike the decal and seat pictures, and its target materials sit in
 * one list.
 */
#pragma once

#include "catalogue/keys.h"
#include "engine/render/material.h"
#include "engine/scene/object.h"

namespace palun {

class Button;
class UiImage;

// The pop-up that chooses, saves and resets the one picture of all number plates.
class DecalAplodPlat : public Component {
 public:
  // An alias of the key in keys.h, so the spelling that saved games depend on stays in one place.
  static constexpr const char* UNIVERSAL_PLAT_PREF_KEY = keys::kPlatePicturePath;
  static constexpr const char* UNIVERSAL_PLAT_FILENAME = "universal_plat.png";

  void OpenPanel();
  void UploadImage();
  void SavePlatTexture();
  void TriggerPlatResetButton();
  void ResetUniversalPlatTexture();
  void ClosePopup();
  void PopulateMaterials();
  void LoadInitialCustomPlatTexture();

  void OnCreate() override;
  void OnStart() override;

  std::string targetTag = "PlatNom";
  Handle<Object> popupPanel;
  Handle<UiImage> imagePreview;
  Handle<Button> loadButton, saveButton;
  TexturePtr defaultPicture;  // the plates' own, which a reset puts back

  std::vector<MaterialPtr> targetMaterials;
  TexturePtr uploadedTexture, initiallyLoadedCustomTexture;

 private:
  void LoadPreview();
  void Hold(TexturePtr picture);
  void ApplyTextureToMaterials(const TexturePtr& textureToApply) const;
  // Being const, it cannot keep the texture in a field; the caller must hold the returned pointer.
  TexturePtr LoadTextureFromFile(const std::string& filePath) const;
  bool SaveTextureToFile(const std::string& filePath, const TexturePtr& texture) const;
  void LogInitialMaterials() const;
  void LogMaterialsAfterInitialLoad() const;
  void LogMaterials(std::string_view label) const;
};

}  // namespace palun
