// A number plate is a tagged object whose material shows a picture, with a WorldText among its children.
// One set of stored settings serves the plates of all bikes.
#pragma once

#include "catalogue/keys.h"
#include "engine/render/material.h"
#include "engine/scene/object.h"

namespace palun {

class Button;
class TextField;

// Puts the stored settings on the plates that were shown at its last search.
class PlateSettings : public Component {
 public:
  void SetAllObjectsActiveState(bool state) const;
  void SetAllTextsEnabledState(bool state) const;
  void ApplyCustomTextToAll(const std::string& textToApply) const;

  static constexpr const char* PlatNomStateKey = keys::kPlatesShown;
  static constexpr const char* PlatNomTextEnabledStateKey = keys::kPlateTextShown;
  static constexpr const char* CustomPlatNomTextKey = keys::kPlateText;
  static constexpr const char* UNIVERSAL_PLAT_PREF_KEY = keys::kPlatePicturePath;

  std::string targetTag = "PlatNom";

 protected:
  explicit PlateSettings(std::string_view name) : name_(name) {}

  // Warns when there are none.
  bool FindShownPlates();
  std::string StoredText() const;
  template <class... Args>
  void Say(LogLevel level, fmt::format_string<Args...> format, Args&&... args) const {
    GetLog().Write(level, fmt::format("[{}] {}", name_, fmt::format(format, std::forward<Args>(args)...)));
  }

  std::vector<Handle<Object>> plates_;

 private:
  std::string_view name_;
};

// The plate buttons and the text pop-up.
class TogglePlatNom : public PlateSettings {
 public:
  static constexpr const char* ToggleButtonObjectName = "TombolAktifNonaktifPlat";
  static constexpr const char* TextToggleButtonObjectName = "TombolAktifNonaktifTextPlat";

  TogglePlatNom() : PlateSettings("TogglePlatNom") {}

  void ToggleAktifNonaktif();
  void ToggleTextPlatNom();
  void SaveCustomText();
  void ShowCustomTextPopup();
  void HideCustomTextPopup();
  // For the plates that are shown now.
  void ApplyStoredSettings();

  void OnStart() override;

  Handle<Button> ButtonAktifNonaktifPlat, ButtonAktifNonaktifTextPlat, saveCustomTextButton;
  Handle<TextField> customTextInputField;
  Handle<Object> customTextPopup;
  std::vector<Handle<Object>> allPlatNomObjects;
  std::vector<Handle<Object>>& objectsToToggle = plates_;
  bool areObjectsActive = false, areTextsEnabled = true;

 private:
  void SetupAllButtonListeners();
  void SetupListener(const char* buttonName, Handle<Button>& buttonVariable, void (TogglePlatNom::*action)(),
                     const char* logIdentifier);
  void SetupCustomTextSaveButtonListener();
  void LoadAndApplyActivationState();
  void LoadAndApplyTextEnabledState();
  void LoadAndApplyCustomText();
};

// Dresses the plates of a play scene once.
class PlatNomerLoad : public PlateSettings {
 public:
  PlatNomerLoad() : PlateSettings("PlatNomerLoad") {}

  TexturePtr LoadTextureFromFile(const std::string& filePath) const;
  void ApplyTextureToAllMaterials(const TexturePtr& textureToApply) const;

  void OnStart() override;

  std::vector<Handle<Object>>& objectsToModify = plates_;
  TexturePtr loadedCustomTexture;

 private:
  void LoadAndApplyActivationState();
  void LoadAndApplyTextEnabledState();
  void LoadAndApplyCustomText();
  void LoadAndApplyCustomTextureOrUseDefault();
};

}  // namespace palun
