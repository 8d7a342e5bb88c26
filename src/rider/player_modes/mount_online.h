// Getting off the bike and back on in a room. Every client has a copy of every bike; only the one on the
// local player's bike acts, and the others show their rider while their owner says it rides.
#pragma once

#include "engine/net/network_view.h"
#include "rider/player_modes/mount.h"

namespace palun {

class DataKostumPhoton;

// On the networked bike's root. Getting off creates a walker on every client; getting on destroys it.
class AdjustFootPositionPhoton : public AdjustFootPosition, public Networked {
 public:
  static constexpr const char* kWalkerTemplate = "PlayerWalk";

  void TurunMotor() override;
  void NaikMotor() override;

  void OnStart() override;
  void OnUpdate(float dt) override;
  void WriteStream(NetStream& stream) override;
  void ReadStream(const NetStream& stream) override;

  Handle<DataKostumPhoton> brnRxkingKostum;  // the rider's clothes, which the walker puts on
  Handle<Object> motor;                      // set: getting off stops the bike at once
  Handle<Object> bikeObject;                 // the local player's bike, when it is the first one found
  Handle<NetworkView> bikePhotonView;

 private:
  // The local player's own bike is first in every search, so another player's means there is none.
  bool BikeGate() const { return bikePhotonView && bikePhotonView->IsMine(); }
  void FindSceneObjects();
  void FindRider();
  void UpdateCharaInMotorStatus() { SetActive(CharaInMotor, naikMotor); }
  void CheckMotorStatusAndHandlePassenger(float dt);
  void CreateWalker();
  void DressWalker(DataKostumPhoton& walker) const;
};

// Relays the walking canvas's buttons to the local player's bike.
class DetectorScriptPhoton : public Component {
 public:
  void TurunMotor();
  void NaikMotor();

  void OnCreate() override { FindBike(); }

  Handle<Object> motor, Komponen;
  Handle<NetworkView> motorPhotonView;

 private:
  // The bike may be created after the canvas, so an empty link is looked up again.
  AdjustFootPositionPhoton* Mount();
  void FindBike();
};

// On the networked walker: offers the get-on button beside the local player's bike.
class NaikMotorPlayerPhoton : public NaikMotorPlayer, public Networked {
 public:
  // Hides the walker, which getting on then destroys.
  void NaikKeMotor() override;

  void OnStart() override;
  void OnDisable() override;

 protected:
  void Offer(const Collider& vehicle, bool near) override;

 private:
  int partsNear_ = 0;  // of the local player's bike that the walker's trigger touches
};

}  // namespace palun
