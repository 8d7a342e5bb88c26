#pragma once

#include "engine/scene/object.h"

namespace palun {

class Button;
class Text;

// The buttons of a bike that is told about presses instead of polling them: the wheel-collider family.
class RidingButtonListener : public Component {
 public:
  enum class Action { BelokKiri, BelokKanan, Maju, Brake, LeanLeft, LeanRight, Standing };

  virtual void OnRidingButton(Action action, bool down) = 0;
};

// That family's rider, who can ease one step towards the standing pose.
class StandingPoser : public Component {
 public:
  virtual void UpdateHandTransformsToTarget() = 0;
};

// The offline riding screen: the money, the way home, the lowering switch, and a relay of the riding
// buttons to a bike that listens. The arcade bikes do not: they poll their hold buttons.
class FungsiMobileMotor : public Component {
 public:
  using Action = RidingButtonListener::Action;

  void AddMoney(int amount);
  void UpdateMoneyText();
  void GameShop();
  void PoseMotor();
  void ToggleCeperMode();
  // Puts the screen on another bike, its lowering switch saying how that one stands.
  void ShowBike(Object& bike);

  void OnTurnLeftButtonDown() { Relay(Action::BelokKiri, true); }
  void OnTurnLeftButtonUp() { Relay(Action::BelokKiri, false); }
  void OnTurnRightButtonDown() { Relay(Action::BelokKanan, true); }
  void OnTurnRightButtonUp() { Relay(Action::BelokKanan, false); }
  void OnGasButtonDown() { Relay(Action::Maju, true); }
  void OnGasButtonUP() { Relay(Action::Maju, false); }
  void OnBrakeMundurDown() { Relay(Action::Brake, true); }
  void OnBrakeMundurUp() { Relay(Action::Brake, false); }
  void OnLeanLeftDown() { Relay(Action::LeanLeft, true); }
  void OnLeanLeftUp() { Relay(Action::LeanLeft, false); }
  void OnLeanRightDown() { Relay(Action::LeanRight, true); }
  void OnLeanRightUp() { Relay(Action::LeanRight, false); }
  void OnStandingButtonDown() { Relay(Action::Standing, true); }
  void OnStandingButtonUp() { Relay(Action::Standing, false); }

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate(float /*dt*/) override { UpdateMoneyText(); }

  Handle<RidingButtonListener> inputManager;
  bool isPoseMotorCalled = false;
  Handle<Button> toggleCeperModeButton;
  Handle<Text> toggleCeperModeText;
  int money = 0;
  Handle<Button> turnLeftButton, turnRightButton, gasButton, brakeButton;
  Handle<Button> leanLeftButton, leanRightButton, standingButton;
  Handle<Text> moneyText;
  Handle<Object> Motornya;

 protected:
  void BindButtons();
  virtual void Relay(Action action, bool down);

 private:
  const char* CeperLabel() const { return isCeper ? "Sudah Ceper" : "Blom Ceper"; }

  bool isCeper = false;  // the lowering this screen has shown, taken from the bike when created
};

// The online riding screen: the same, without the lowering switch, relaying only to the local player's
// own bike.
class FungsiMobileMotorPhoton : public FungsiMobileMotor {
 public:
  void OnCreate() override {}
  void OnStart() override;

  Handle<Object> player;  // the bike tagged "PlayerMotor" when it started

 private:
  bool IsPlayersOwn() const;
  void Relay(Action action, bool down) override;
};

}  // namespace palun
