// Every key of the settings store. Saved games depend on the exact spelling. Values are ints unless
// noted; a bike's ownership flag is stored under its name.
#pragma once

#include <fmt/format.h>

#include <string>

#include "catalogue/bike_slot.h"
#include "catalogue/costume_kind.h"

namespace palun::keys {

inline constexpr const char* kMoney = "Money";
inline constexpr const char* kSelectedMotor = "SelectedMotor";
inline constexpr const char* kRaceMode = "modeBalap";  // 0: one rival, 1: all of them
inline constexpr const char* kHouseBought = "RumahDibeli";
inline constexpr const char* kPlayerNickname = "PlayerNickname";  // string

// Bike parts are owned bike by bike, but one selection serves all bikes.

inline std::string PartOwned(BikeSlot slot, int bike, int part) {
  return fmt::format("Item{}_{}_{}", slot == BikeSlot::VelgFront ? "Velg" : SlotWord(slot), bike, part);
}
inline std::string PartSelected(BikeSlot slot) { return fmt::format("selectedItem{}Index", SlotWord(slot)); }
inline std::string AddOnShown(int bike, int part) {
  return fmt::format("selectedPartsIndex_{}_{}", bike, part);
}
inline const char* RimColor(BikeSlot rim) {
  return rim == BikeSlot::VelgFront ? "selectedVelgColorIndex" : "selectedVelgRearColorIndex";
}

// The decal and the seat that carry the player's pictures, and (strings) those pictures' files.

inline std::string PictureCarrier(BikeSlot slot, int bike) {
  return fmt::format("Selected{}Index_Motor{}", SlotWord(slot), bike);
}
inline std::string PicturePath(BikeSlot slot, int bike, int part) {
  return fmt::format("custom{0}Path_Motor{1}_{0}{2}", SlotWord(slot), bike, part);
}

// Clothes

inline std::string CostumeOwned(CostumeKind kind, int item) {
  return fmt::format("Item{}_{}", CostumeWord(kind), item);
}
inline std::string CostumeSelected(CostumeKind kind) {
  return fmt::format("selected{}Index", CostumeWord(kind));
}

// Engine tuning. The results, and the shop's speed slider, are floats.

inline std::string EnginePartBought(int bike, std::string_view category, int part) {
  return fmt::format("Motor_{}_{}_{}_Bought", bike, category, part);
}
inline std::string EnginePartActive(int bike, std::string_view category) {
  return fmt::format("Motor_{}_{}_Active", bike, category);
}
inline std::string MotorSpeed(int bike) { return fmt::format("MotorSpeed_Motor_{}", bike); }
inline std::string MotorAcceleration(int bike) { return fmt::format("MotorAcceleration_Motor_{}", bike); }
inline constexpr const char* kSliderSpeed = "MotorSpeed";
inline constexpr const char* kSliderMaximum = "MaxPurchasedSpeed";

// Paint: the stem of four floats that end in R, G, B and A.

inline constexpr const char* kPaint = "warnaMotor";  // bare, it is the online paint
inline std::string PaintStem(std::string_view colorKey, int bike) {
  return fmt::format("{}_{}", colorKey, bike);
}

// The number plates of all bikes, and each bike's own engine sound.

inline constexpr const char* kPlatesShown = "PlatNomState";
inline constexpr const char* kPlateTextShown = "PlatNomTextEnabledState";
inline constexpr const char* kPlateText = "CustomPlatNomText";                                   // string
inline constexpr const char* kPlatePicturePath = "universalCustomPlatPath";                      // string
inline std::string EngineSoundPath(int bike) { return fmt::format("MotorSoundPath_{}", bike); }  // string

inline constexpr const char* kFendersFitted = "spakboraktif";

// Rewards. The times are strings.

inline constexpr const char* kUnlockEndTime = "TimerEndTime";
inline constexpr const char* kUnlockActive = "IsTimerActive";
inline constexpr const char* kAdWatchCount = "AdWatchCount";
inline constexpr const char* kRewardCount = "RewardCount";
inline constexpr const char* kSpinsLeft = "SpinsLeft";
inline constexpr const char* kLastSpinTime = "LastSpinTime";

// Strings: fingerprints of the saved copies that this store has already written or applied.

inline constexpr const char* kKnownCloudCopies = "KnownCloudCopies";
inline constexpr const char* kKnownLocalCopies = "KnownLocalCopies";

// Ranked play, per user id of the multiplayer service.

inline std::string Exp(std::string_view userId) { return fmt::format("{}_EXP", userId); }
inline std::string WinStreak(std::string_view userId) { return fmt::format("{}_WinStreak", userId); }

inline constexpr const char* kGraphicsQuality = "GraphicsQuality";

}  // namespace palun::keys
