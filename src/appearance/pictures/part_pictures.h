// The garage's pop-ups that put one of the player's pictures on a decal set or a seat.
#pragma once

#include "appearance/pictures/picture_file.h"
#include "catalogue/keys.h"
#include "engine/ui/image.h"
#include "garage/shop/shop_manager.h"

namespace palun {

// Each bike and entry has its own file, whose path is in the store.
class PartPictureEditor : public Component {
 public:
  void OpenFor(int partId);
  void UploadImage();
  void ClosePopup() { SetActive(popupPanel, false); }
  void ChangeNext() { Step(1); }
  void ChangePrevious() { Step(-1); }
  TexturePtr LoadTextureFromFile(const std::string& filePath);
  bool SaveTextureToFile(const std::string& filePath, const TexturePtr& texture);

  // A `talkative` editor shows these on its label and logs them; the other drops them.
  void DebugLog(const std::string& message) { Report(LogLevel::Info, message); }
  void DebugLogWarning(const std::string& message) { Report(LogLevel::Warning, message); }
  void DebugLogError(const std::string& message) { Report(LogLevel::Error, message); }

  void OnLateUpdate(float dt) override;

  Handle<Object> shopManagerObject, popupPanel;
  Handle<ShopManager> shopManager;
  Handle<UiImage> imagePreview;
  Handle<Button> loadButton, saveButton;
  Handle<Text> nameText, debugText;

  std::vector<MaterialPtr> targetMaterials;
  TexturePtr uploadedTexture;
  int currentMotorIndex = 0;

 protected:
  explicit PartPictureEditor(BikeSlot slot) : slot_(slot) {}

  template <class Editor>
  void CreateAs(Editor& self) {
    if (GetScene().Instance<Editor>()) return Self().Destroy();
    GetScene().SetInstance(&self);
    Wire();
  }
  void Populate();
  void LoadPreview();
  void Save();
  // Forgets the pictures of every bike but the selected one.
  void Cleanup();
  std::string FileName(int motorIdx, int partIdx) const;

  int currentPart_ = 0;

 private:
  bool IsSeat() const { return slot_ == BikeSlot::Jok; }
  void Wire();
  // The bike's saved picture, on the entry that the bike's key chose.
  void LoadSavedPicture(int bike);
  // The saved picture of the current entry, on the materials found for it.
  void WearSavedPicture();
  void TakeSavedPicture();
  std::optional<PartEntry> FindPart();
  std::string SavedPath() const;
  void Step(int step);
  void DeletePictureFile(const std::string& path);
  void Report(LogLevel level, const std::string& message);
  void ReportFileStep(LogLevel level, const std::string& message);
  template <class... Args>
  void Say(LogLevel level, fmt::format_string<Args...> format, Args&&... args) {
    Report(level, fmt::format(format, std::forward<Args>(args)...));
  }

  BikeSlot slot_;
};

class DecalAplod : public PartPictureEditor {
 public:
  DecalAplod() : PartPictureEditor(BikeSlot::Decal) {}

  void OpenForDecal(int targetDecalId) { OpenFor(targetDecalId); }
  void PopulateMaterials() { Populate(); }
  void LoadPreviewForCurrentDecal() { LoadPreview(); }
  void SaveDecal() { Save(); }
  void TriggerCleanupButton() { CleanupUnusedDecals(); }
  void CleanupUnusedDecals() { Cleanup(); }
  static std::string GetSelectedDecalPrefKey(int motorIdx) {
    return keys::PictureCarrier(BikeSlot::Decal, motorIdx);
  }
  static std::string GetCustomDecalPrefKey(int motorIdx, int decalIdx) {
    return keys::PicturePath(BikeSlot::Decal, motorIdx, decalIdx);
  }
  std::string GetCustomDecalFileName(int motorIdx, int decalIdx) const {
    return FileName(motorIdx, decalIdx);
  }

  void OnCreate() override { CreateAs(*this); }

  int& currentDecalIndex = currentPart_;
  Handle<Text>& decalNameText = nameText;
};

// The talkative one. Its clean-up also deletes the files.
class DecalUploadJok : public PartPictureEditor {
 public:
  DecalUploadJok() : PartPictureEditor(BikeSlot::Jok) {}

  void OpenForJok(int targetJokId) { OpenFor(targetJokId); }
  void PopulateMaterial() { Populate(); }
  void LoadPreviewForCurrentJok() { LoadPreview(); }
  void SaveJokTexture() { Save(); }
  void TriggerJokCleanupButton() {
    DebugLog("Jok Cleanup Button Pressed!");
    CleanupUnusedJokTextures();
  }
  void CleanupUnusedJokTextures() { Cleanup(); }
  static std::string GetSelectedJokPrefKey(int motorIdx) {
    return keys::PictureCarrier(BikeSlot::Jok, motorIdx);
  }
  static std::string GetCustomJokPrefKey(int motorIdx, int jokIdx) {
    return keys::PicturePath(BikeSlot::Jok, motorIdx, jokIdx);
  }
  std::string GetCustomJokFileName(int motorIdx, int jokIdx) const { return FileName(motorIdx, jokIdx); }

  void OnCreate() override { CreateAs(*this); }

  int& currentJokIndex = currentPart_;
  Handle<Text>& jokNameText = nameText;
};

}  // namespace palun
