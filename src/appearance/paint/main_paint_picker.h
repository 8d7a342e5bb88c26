#pragma once

#include "catalogue/keys.h"
#include "engine/net/network_view.h"
#include "garage/shop/shop_manager.h"

namespace palun {

class ColorPicker;

// The garage's main paint picker. A picked colour shows on the bike at once, and comes off again unless
// it is saved, which costs an ad.
class FCP_ExampleScript : public PaintPicker, public Networked {
 public:
  void UpdateCurrentMaterial() override;
  void ApplySavedColor() override;
  void SaveColorToPlayerPrefs(MaterialPtr material, const std::string& key) override;
  void SaveCurrentColor();
  void SendMotorBodyColorToOthers(Color color);
  void SyncMotorBodyColor(float r, float g, float b, float a);

  void OnCreate() override;
  void OnUpdate(float dt) override;
  void DeclareCalls(NetworkView& view) override;

  Handle<ColorPicker> fcp;
  Handle<Button> saveButton, fakeSaveButton;
  Handle<Object> connectionStatusPanel;
  Handle<Text> connectionStatusText;

  const std::string colorKey = keys::kPaint;
  const float resetDelay = 5;
  Color savedColor = kWhite, previewColor = kClear;
  MaterialPtr currentMaterial, pendingMaterial;
  std::string pendingColorKey;

 private:
  std::string KeyStem() const;
  bool IsOnline() const;
  void Preview();
  Routine RevertLater();
  void ShowNotice(std::string message, float seconds = 2);
  Routine Notice(std::string message, float seconds);
  void SavePending(std::string notice);
  void PutBackColor();

  RoutineId resetCoroutine_ = 0, notice_ = 0;
  Color colorBeforeSave_ = kWhite;
};

}  // namespace palun
