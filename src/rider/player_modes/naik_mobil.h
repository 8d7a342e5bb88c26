#pragma once

#include "rider/player_modes/mount.h"

namespace palun {

// On the car tagged "PlayerMobil": getting in loads the bike, and getting out unloads it.
class NaikMobil : public Component, public ModeObjects {
 public:
  void NaikMobils();
  void TurunMobils();
  void OnBtnCewekClick();

  void OnCreate() override;
  void OnUpdate(float dt) override;

  Handle<Object> PosisiMotor, PosisiTurunMotor, PosisiTurunOrang, PosisiCewe;
  Handle<Object> CewekObj;
  Handle<Button> btnCewek;
  bool isCewekEnabled = false;

 private:
  void FindWalker();
  void FindPlayerMotor();
  void GiveBikeABody(Object& bike, const Object& mountObject);
};

// Relays buttons to the car.
class DetectorScriptMobil : public Component {
 public:
  void TurunMotor();
  void NaikMobil();

 private:
  palun::NaikMobil* Car() const;
};

}  // namespace palun
