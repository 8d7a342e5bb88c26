#pragma once

#include "catalogue/costume.h"
#include "catalogue/keys.h"
#include "catalogue/motor.h"
#include "engine/core/event.h"

namespace palun {

class AudioSource;
class Button;
class ParticleSystem;
class Slider;
class Text;

// What the shop needs of the paint picker, which registers itself as the scene's Instance<PaintPicker>.
class PaintPicker : public Component {
 public:
  virtual void SaveColorToPlayerPrefs(MaterialPtr material, const std::string& key) = 0;
  virtual void UpdateCurrentMaterial() = 0;
  virtual void ApplySavedColor() = 0;
};

// The garage's shop: owns the bike catalogue, shows one bike at a time, and makes every purchase.
class ShopManager : public Component, public BikeRecordNames {
 public:
  // Browsing. Only an owned bike becomes the selected one.
  void ChangeNext() { Browse(1); }
  void ChangePrevious() { Browse(-1); }
  Motor& CurrentMotor() { return listMotors[currentMotorIndex]; }
  void unlockMotor();
  void MabarGas();

  // Purchases. Each does nothing when the money is short.
  void BuyItem(const PartEntry& part);
  void BuyItem(const CostumeEntry& item);
  bool IsItemBought(const PartEntry& part) const;
  bool IsItemBought(const CostumeEntry& item) const;
  // Takes the price without saving; false when the money is short.
  bool Pay(int price);
  void PlayPurchaseEffects();

  // The same by record.
  template <PartRecord Record>
  void BuyItem(Record& part) {
    BuyItem(EntryOf(part));
  }
  template <CostumeRecord Record>
  void BuyItem(Record& item) {
    BuyItem(CostumeEntryOf(item));
  }
  template <PartRecord Record>
  bool IsItemBought(Record& part) const {
    return IsItemBought(EntryOf(part));
  }
  template <CostumeRecord Record>
  bool IsItemBought(Record& item) const {
    return IsItemBought(CostumeEntryOf(item));
  }
  void BuyItemParts(PartModifan& part) { BuyItem(part); }
  void BuyItemVelgFront(ModifanVelgFront& part) { BuyItem(part); }
  void BuyItemVelgRear(ModifanVelgRear& part) { BuyItem(part); }
  void BuyItemKnalpot(ModifanKnalpot& part) { BuyItem(part); }
  void BuyItemBiled(ModifanBiled& part) { BuyItem(part); }
  void BuyItemShock(ModifanShock& part) { BuyItem(part); }
  void BuyItemPiringan(ModifanPiringan& part) { BuyItem(part); }
  void BuyItemKaliper(ModifanKaliper& part) { BuyItem(part); }
  void BuyItemArm(ModifanArm& part) { BuyItem(part); }
  void BuyItemDecal(ModifanDecal& part) { BuyItem(part); }
  void BuyItemJok(ModifanJok& part) { BuyItem(part); }
  bool IsItemBoughtParts(PartModifan& part) const { return IsItemBought(part); }
  bool IsItemBoughtVelgFront(ModifanVelgFront& part) const { return IsItemBought(part); }
  bool IsItemBoughtVelgRear(ModifanVelgRear& part) const { return IsItemBought(part); }
  bool IsItemBoughtKnalpot(ModifanKnalpot& part) const { return IsItemBought(part); }
  bool IsItemBoughtBiled(ModifanBiled& part) const { return IsItemBought(part); }
  bool IsItemBoughtShock(ModifanShock& part) const { return IsItemBought(part); }
  bool IsItemBoughtPiringan(ModifanPiringan& part) const { return IsItemBought(part); }
  bool IsItemBoughtKaliper(ModifanKaliper& part) const { return IsItemBought(part); }
  bool IsItemBoughtArm(ModifanArm& part) const { return IsItemBought(part); }
  bool IsItemBoughtDecal(ModifanDecal& part) const { return IsItemBought(part); }
  bool IsItemBoughtJok(ModifanJok& part) const { return IsItemBought(part); }

  // Colours of the shown bike's selected rims.
  void SetColor(int colorIndex) { SetRimColor(BikeSlot::VelgFront, colorIndex); }
  void SetColorRear(int colorIndex) { SetRimColor(BikeSlot::VelgRear, colorIndex); }

  // Paint
  MaterialPtr GetCurrentMotorMaterial() const { return PaintOfCurrent(0); }
  MaterialPtr GetCurrentMotorMaterial2() const { return PaintOfCurrent(1); }
  void SaveMotorColor(int motorID) { SavePaint(motorID, 0); }
  void SaveMotorColorBody(int motorID) { SavePaint(motorID, 1); }
  void OnSaveColorButtonClicked() { SaveMotorColor(currentMotorIndex); }
  void OnSaveColorBodyButtonClicked() { SaveMotorColorBody(currentMotorIndex); }

  // The paid speed slider. No bike reads it.
  void UpgradeSpeed();
  void OnSliderChanged();

  void OnCreate() override;
  void OnUpdate(float dt) override;

  std::vector<Motor> listMotors;
  int currentMotorIndex = 0;
  int previousMotorIndex = -1;
  int money = 0;  // a copy of the store's, renewed every frame and with every purchase
  // The saved choices that the shown bike was last fitted with.
  int SelectedJokIndex = 0, SelectedShockIndex = 0, SelectedKnalpot = 0, SelectedPiringanIndex = 0,
      SelectedArmIndex = 0, SelectedKaliperIndex = 0, SelectedBiled = 0;

  // The speed slider's, in km/h.
  static constexpr int upgradeCost = 300;
  static constexpr float speedUpgradeAmount = 5, minSpeed = 60, maxSpeed = 200;
  static constexpr const char* speedKey = keys::kSliderSpeed;
  static constexpr const char* maxSpeedKey = keys::kSliderMaximum;
  float currentSpeed = 0;
  float maxPurchasedSpeed = 0;

  Event<int> onMotorShown;     // any bike, after a browse step
  Event<int> onMotorSelected;  // an owned bike, after a browse step
  Event<int> onMotorBought;
  Event<BikeSlot, int> onPartPreviewed;

  Handle<AudioSource> purchaseAudio;
  Handle<ParticleSystem> purchaseParticle, RacikanParticle;
  Handle<Text> NamaMotor, StatusItem3DText, moneyText;
  Handle<Button> buyButton, playButton;
  Handle<Slider> speedSlider;
  Handle<Button> upgradeSpeedButton;
  Handle<Text> speedText;

 private:
  void Browse(int step);
  void ShowMoney();
  void ShowStatus();
  void UpdateColorPickers();
  MaterialPtr PaintOfCurrent(size_t slot) const;
  void SavePaint(int motorID, size_t slot);

  // In shop_display.cpp.
  void ShowSavedBuild();
  void ShowSavedPart(BikeSlot slot);
  int* KeptSelection(BikeSlot slot);
  void ShowAddOn(const PartEntry& part);
  void ShowSavedRimColor(BikeSlot rim);
  void SetRimColor(BikeSlot rim, int colorIndex);
  void StartSpeedSlider();
  void ShowSpeedSlider();
};

}  // namespace palun
