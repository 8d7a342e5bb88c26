#pragma once

#include "appearance/loading/motor_modifan_load.h"
#include "catalogue/keys.h"
#include "engine/net/network_view.h"

namespace palun {

struct NetPlayer;

// A colour as eight hexadecimal digits, red first, for the log.
std::string RgbaHex(Color color);

// On every online bike, beside its network view. The owner's copy wears the saved body and rim colours
// and tells the other copies what it looks like; they change only by what their owner tells them.
//
// Every copy paints its own materials, so a colour sent for one bike never shows on another player's
// bike of the same model, nor in the shared catalogue.
class MotorModifanLoadMabar : public MotorModifanLoad, public Networked {
 public:
  // The fitted variants, as positions in the bike's lists.
  struct Fitting {
    int knalpot = 0, shock = 0, kaliper = 0, velgRear = 0, velgFront = 0, velgColor = 0, velgRearColor = 0,
        piringan = 0;
  };

  // The bike of the player with that actor number on this client, or null.
  static MotorModifanLoadMabar* OfPlayer(Scene& scene, int actor);

  void LoadMotorBodyColor();
  // Paints this copy's own body, and nothing else.
  void SetBodyColor(Color color);
  void ChangeVelgColors(int frontColorIndex, int rearColorIndex);
  void ApplyFrontColor(int colorIndex);
  void ApplyRearColor(int colorIndex);
  // This bike's own body material; null, with the reason in the log, when it has none.
  MaterialPtr GetCurrentMotorMaterial() const;
  // The owner's fitting.
  void ActivateModificationsForMotor(Object& instantiatedMotor, Motor& motorComponent,
                                     int selectedKnalpotIndex, int selectedItemShockIndex,
                                     int selectedItemKaliperIndex, int selectedVelgRearIndex,
                                     int selectedVelgFrontIndex, int selectedVelgColorIndex,
                                     int selectedVelgRearColorIndex, int selectedPiringanIndex);

  // From the owner's copy to the other copies of this bike, also for whoever joins later.
  void SendMotorMaterialColorToOthers();
  void SendModificationsToOthers(int selectedMotor, int knalpotIndex, int shockIndex, int kaliperIndex,
                                 int rearVelgIndex, int frontVelgIndex, int velgColorIndex,
                                 int velgRearColorIndex, int piringanIndex);
  void SendMotorColorToOthers(Color color);
  void SendBedaMotorColorToOthers(int motorIndex, Color color);
  void DebugLogVelgDetails(const NetPlayer& player, int frontIndex, int rearIndex, int frontColor,
                           int rearColor) const;

  // Accepted only from the bike's owner. None of them writes the store.
  void SyncMotorMaterialColor(float r, float g, float b, float a);
  void SyncBedaMotorMaterialColor(int motorIndex, float r, float g, float b, float a);
  void SyncVelgColorsForPlayer(int frontIndex, int rearIndex, int frontColor, int rearColor);
  void SyncAllModifications(int knalpotIndex, int shockIndex, int kaliperIndex, int rearVelgIndex,
                            int frontVelgIndex, int velgColorIndex, int velgRearColorIndex,
                            int piringanIndex);
  void ApplyModifications(Motor& motorComponent, int selectedKnalpotIndex, int selectedItemShockIndex,
                          int selectedItemKaliperIndex, int selectedVelgRearIndex, int selectedVelgFrontIndex,
                          int selectedVelgColorIndex, int selectedVelgRearColorIndex,
                          int selectedPiringanIndex);

  void OnCreate() override;
  void OnStart() override {}  // the owner's copy coloured its rims when it was created
  void DeclareCalls(NetworkView& view) override;

  std::string colorKey = keys::kPaint;

 private:
  void OwnMaterials();
  void Fit(Object& bike, Motor& record, const Fitting& fitting);
  bool PaintRim(BikeSlot rim, int rimIndex, int colorIndex);
  bool PaintBody(std::string_view receiver, Color color);
  std::string SenderName() const;

  // Every material of this copy that shows the body paint, each its own.
  std::vector<MaterialPtr> bodyMaterials_;
};

}  // namespace palun
