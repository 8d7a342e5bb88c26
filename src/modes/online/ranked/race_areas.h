#pragma once

#include "engine/scene/scene.h"

namespace palun {

class RaceManagerMabar;

// The start area, a trigger. Every entry of a bike counts, a second one of the same bike too, and
// leaving takes nothing off: two entries begin the countdown.
class StartTriggerHandler : public Component {
 public:
  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;

  Handle<RaceManagerMabar> raceManager;
  Handle<Object> TombolGas, TombolRem;  // the riding screen's throttle and brake, hidden until two are in
};

// The finish area: a trigger, and a box that is searched for bikes every physics step once the race
// is on. The first bike found wins.
class FinishTriggerHandler : public Component {
 public:
  void OnStart() override;
  void OnPhysicsStep(float dt) override;
  void OnTriggerEnter(Collider& other) override;

  Handle<RaceManagerMabar> raceManager;
  Vec3 detectionSize{5, 2, 5};  // metres, the box's whole size about the object, turned with it

 private:
  void SearchBox();
};

}  // namespace palun
