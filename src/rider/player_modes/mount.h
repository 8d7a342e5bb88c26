// Getting off the bike and back on. A mode is no more than which objects are shown.
#pragma once

#include "engine/scene/scene.h"

namespace palun {

class ArcadeBike;
class Button;
class RigidBody;

// What the bike and the car each show and hide.
struct ModeObjects {
  Handle<RigidBody> motorbikeRigidbody;  // kinematic exactly while naikMotor is false
  Handle<Button> btnTurunMotor;
  bool naikMotor = true;  // the player is on it, or in it
  Handle<Object> CanvasMotor, CanvasWalkPlayer, CharaInWalk, MainCameraMotor;
  std::vector<Handle<Object>> Kebutuhan;  // active only on foot
};

// The name of the model below the bike that shows passenger index riding; empty for none.
const char* RidingPassengerName(int index);

// The mount, on the bike's object tagged "Motor".
class AdjustFootPosition : public Component, public ModeObjects {
 public:
  virtual void TurunMotor();
  virtual void NaikMotor();

  void OnStart() override;
  void OnUpdate(float dt) override;

  float stationaryThreshold = 0.01f;  // m/s
  Handle<Object> CharaInMotor;
  int selectedBoncenganIndex = 0;
  Handle<Object> player;                 // the bike's object tagged "Motor": the passenger sits below it
  Handle<Object> boncengan;              // the riding passenger
  std::vector<Template> BoncenganSpawn;  // the walking ones, by index

 protected:
  // Offers getting off once the bike has come to rest on both wheels.
  void OfferGettingOff(const ArcadeBike& bike, float dt);
  // Shows what the mode shows, and hides the get-off button.
  void ShowMode();

 private:
  void FindPassenger();
  void CheckMotorStatusAndHandlePassenger(float dt);
  void DestroyBoncenganByTag(std::string_view tag);
  Routine LetPassengerOff();

  float restingFor_ = 0;  // s that the bike has stood still
};

// On the walker: offers the bike or the car that it stands beside.
class NaikMotorPlayer : public Component {
 public:
  // Puts the walker away in the bike's hierarchy.
  virtual void NaikKeMotor();

  void OnStart() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override { Offer(other, true); }
  void OnTriggerExit(Collider& other) override { Offer(other, false); }

 protected:
  virtual void Offer(const Collider& vehicle, bool near);

  Handle<Object> tombolNaikMotor, tombolNaikMobil, motor;
};

// Relays buttons to the mount, which does not exist until the loader has spawned the bike.
class DetectorScript : public Component {
 public:
  void TurunMotor();
  void NaikMotor();

 private:
  AdjustFootPosition* Mount() const;
};

}  // namespace palun
