#pragma once

#include "riding/arcade/arcade_bike.h"

namespace palun {

class Text;

// An arcade bike that a person rides, with the tuning bought in the garage.
class RiddenBike : public ArcadeBike {
 public:
  // The catalogue position it was built as, whose tuning and sound it takes: the stored choice may
  // name no bike, and then another is ridden.
  int currentMotorIndex = 0;
  Handle<Object> bikerAnimationObject;

 protected:
  void LoadTuning(float defaultAcceleration);
  void FindBikerAnimationObject();
  // The per-frame part of the wheelie, and the search for a rider that has gone missing.
  void UpdateRiderFrame(float dt);
  static bool IsSteering(float degrees);
};

// The player's bike in the offline scenes.
class ArcadeBikeControllerPro : public RiddenBike {
 public:
  void ToggleSuspension();

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate(float dt) override;
  void OnPhysicsStep(float dt) override;

  Handle<Text> SpeedoMeterDigitalTxt;

 private:
  void AddTurning(int input, float dt) override;
  Routine LoadEngineClip();
  void CheckLaunchWheelie();
  Routine LaunchWheelie();

  bool isAutoWheelieTriggered = false;
  RoutineId autoWheelieCoroutine = 0;
};

// "42/Kmh", with halves rounded to the even neighbour.
std::string SpeedometerText(float kmh);

}  // namespace palun
