#pragma once

#include <optional>

#include "rider/player_modes/mount.h"

namespace palun {

// Where an unloaded bike is put down, and where its rider then stands.
struct UnloadSpot {
  Handle<Object> bike, walker;
};

// On the car tagged "PlayerMobil": getting in loads the bike, and getting out unloads it.
class NaikMobil : public Component, public ModeObjects {
 public:
  void NaikMobils();
  void TurunMobils();
  void OnBtnCewekClick();

  void OnCreate() override;
  void OnUpdate(float dt) override;

  Handle<Object> PosisiMotor, PosisiTurunMotor, PosisiTurunOrang, PosisiCewe;
  // Tried in turn, nearest first, when a wall or a car stands behind the truck.
  std::vector<UnloadSpot> otherUnloadSpots;
  Handle<Object> CewekObj;
  Handle<Button> btnCewek;
  bool isCewekEnabled = false;

 private:
  void FindWalker();
  void FindPlayerMotor();
  void GiveBikeABody(Object& bike, const Object& mountObject);
  // The first spot where neither the bike nor its rider would stand in something; none when all are
  // blocked.
  std::optional<UnloadSpot> ClearUnloadSpot(const Object& bike) const;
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
