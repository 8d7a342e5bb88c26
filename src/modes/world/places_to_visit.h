// What happens when the player arrives somewhere.
#pragma once

#include "catalogue/keys.h"
#include "engine/scene/object.h"

namespace palun {

class Animator;
class Minimap;

// Opens a gate while the player is in its trigger.
class PagerTrigger : public Component {
 public:
  void OpenPager();
  void ClosePager();

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  Handle<Animator> pagerAnimator;
  bool isPagerOpen = false;
};

// Offers the house.
class BeliRumahTrigger : public Component {
 public:
  void OnTriggerEnter(Collider& other) override;
};

// Sells the house, once. Its gate works only for the owner.
class RumahManager : public Component {
 public:
  void BeliRumah();

  void OnStart() override { ShowOwnership(); }

  int hargaRumah = 5000;
  std::string rumahKey = keys::kHouseBought;  // 1 once the house is bought
  Handle<Object> circleRumah, TriggerPager;

 private:
  bool IsBought() const;
  void ShowOwnership();
};

// The lowering workshop. A larger radius lowers a bike, because its wheel rays keep their length.
class CeperMotor : public Component {
 public:
  static constexpr float kLoweredRadius = 0.37f;

  void OnTriggerEnter(Collider& other) override;
};

// A chain of destinations, one shown at a time, with the minimap's route leading to it.
class DestinationController : public Component {
 public:
  void SetDestinationPoint(Object* newDestination);
  void UpdateMinimapRoutesDestinationPoint(Object* newDestination);
  void MoveToNextDestination();

  void OnCreate() override;
  void OnStart() override;

  std::vector<Handle<Object>> destinations;
  Handle<Minimap> minimapRoutes;
  int currentDestinationIndex = 0;
};

class DestinationPointTriggers : public Component {
 public:
  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  Handle<DestinationController> destinationController;
};

}  // namespace palun
