// The engine mix: per category the player buys options and fits one, and exactly one is right. The
// number of right ones sets the bike's top speed and acceleration.
#pragma once

#include <array>
#include <span>

#include "engine/render/image.h"
#include "garage/panels/item_list.h"

namespace palun {

class UiImage;

struct MotorModification {
  std::string partName;
  TexturePtr partImage;
  Handle<Object> partImageDisplay;  // shows it as fitted
  int price = 1500;
  std::string partText;
  int partID = 0;
};

struct RacikanMotor {
  using Options = std::vector<MotorModification>;

  Options coilOptions, busiOptions, ecuOptions, oilOptions, rollerOptions, pistonOptions, carburetorOptions;
  // The positions of the right options.
  int coilIndex = 0, busiIndex = 0, ecuIndex = 0, oilIndex = 0, rollerIndex = 0, pistonIndex = 0;
  int carburetorIndex = 0;
  bool automatic = false;  // an automatic engine has one more part to tune
};

struct EngineCategory {
  std::string_view name;
  RacikanMotor::Options RacikanMotor::*options;
  int RacikanMotor::*correctIndex;
  bool automaticOnly = false;
};

inline constexpr std::array kEngineCategories{
    EngineCategory{"Coil", &RacikanMotor::coilOptions, &RacikanMotor::coilIndex},
    EngineCategory{"Busi", &RacikanMotor::busiOptions, &RacikanMotor::busiIndex},
    EngineCategory{"ECU", &RacikanMotor::ecuOptions, &RacikanMotor::ecuIndex},
    EngineCategory{"Oil", &RacikanMotor::oilOptions, &RacikanMotor::oilIndex},
    EngineCategory{"Roller", &RacikanMotor::rollerOptions, &RacikanMotor::rollerIndex, true},
    EngineCategory{"Piston", &RacikanMotor::pistonOptions, &RacikanMotor::pistonIndex},
    EngineCategory{"Carburetor", &RacikanMotor::carburetorOptions, &RacikanMotor::carburetorIndex},
};

struct EngineResult {
  float maxSpeed;      // m/s
  float acceleration;  // m/s²
};

EngineResult ResultOfMix(int correct, bool automatic);

class MotorCustomization : public ItemList {
 public:
  using MotorModification = palun::MotorModification;
  using RacikanMotor = palun::RacikanMotor;

  void RefreshItemList() override;
  void HapusChildRacikan() { HapusItemList(); }
  // Works out the mix and shows it, without saving.
  void CustomizeMotor(int motorIndex);
  void OnProcessButtonClicked();
  void DisableEnableRefresh() { StartRoutine(DisableAndEnableScript()); }
  Routine DisableAndEnableScript();

  // 1 when the category's fitted option is the right one, else 0.
  int CalculatePartBonus(std::span<const MotorModification> options, int correctIndex,
                         std::string_view category);
  std::string_view DetermineCategory(const MotorModification& option) const;
  std::span<const MotorModification> GetPartsByCategory(const RacikanMotor& motor,
                                                        std::string_view category) const;

  void OnCreate() override;
  void OnStart() override;

  Handle<Object> processButton;
  std::vector<Handle<Object>> mesinMotor;  // the automatic engine, then the manual one
  std::vector<RacikanMotor> motors;        // by bike
  int currentMotorIndex = 0;
  // False for no such bike.
  bool IsAutomatic(int motorIndex) const;
  float maxSpeed = 0;
  float acceleration = 0;
  Handle<Object> correctRacikanEffect, correctRacikanEffectApi;

 private:
  std::vector<EngineCategory> Categories() const;
  // -1, with a warning, when nothing is fitted.
  int ActivePart(std::string_view category) const;
  int EvaluateMix(int motorIndex);
  void ShowEffects(bool shown);
  void ShowEngine(int motorIndex);
  void ShowActiveParts();
  void FollowShop();
};

// One option's button. Buying does not fit it; a tap on an owned one does.
class CanvasModifRacikan : public ItemButton {
 public:
  void Init(const MotorModification& option, MotorCustomization& manager);
  void OnItemClick() override;
  void OnBuyButtonClick() override;
  bool IsInUse() const override;

  Handle<Text> itemDescriptionText;
  Handle<UiImage> itemImage;

 private:
  std::string BoughtKey() const;

  Handle<MotorCustomization> motorCustomization;
  const MotorModification* motorModification = nullptr;
  std::string_view category_;
};

}  // namespace palun
