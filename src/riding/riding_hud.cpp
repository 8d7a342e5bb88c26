/*
 * Connects the riding screen's buttons, money and lowering switch to the player's bike. A press
 * goes from a button through its handler to the virtual Relay, which passes it to a listening
 * bike; the online screen overrides Relay to add an ownership check. Money is kept in the store
 * and copied from there each frame. The lowering state is held both here and on the bike, so the
 * two must change together.
 */
#include "riding/riding_hud.h"

#include "catalogue/money.h"
#include "engine/app.h"
#include "engine/net/network_view.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "riding/arcade/player_bike.h"

namespace palun {

void FungsiMobileMotor::OnCreate() {
  // A screen built for a bike of another kind names it beforehand.
  if (!Motornya) Motornya = GetScene().FindWithTag("PlayerMotor");
  if (!Motornya) return GetLog().Error("Objek dengan tag 'PlayerMotor' tidak ditemukan!");
  // A bike of another kind has no such controller, and isCeper then keeps its default of false.
  if (const auto* bike = Motornya->Get<ArcadeBikeControllerPro>()) isCeper = bike->bikeSettings.isLowered;
}

void FungsiMobileMotor::OnStart() {
  GetScene().SetInstance(this);
  // The listener is sought under another tag than Motornya, so the two may be different objects.
  const Object* bike = GetScene().FindWithTag("Motor");
  if (!bike) GetLog().Info("Gak ada ");
  inputManager = bike ? bike->Get<RidingButtonListener>() : nullptr;
  BindButtons();
}

void FungsiMobileMotor::BindButtons() {
  const auto bind = [this](Button* button, void (FungsiMobileMotor::*handler)()) {
    // A screen may leave out buttons: an unset one is skipped.
    if (button) button->onClick.Add(*this, handler);
  };
  bind(turnLeftButton, &FungsiMobileMotor::OnTurnLeftButtonDown);
  bind(turnRightButton, &FungsiMobileMotor::OnTurnRightButtonDown);
  bind(gasButton, &FungsiMobileMotor::OnGasButtonDown);
  bind(brakeButton, &FungsiMobileMotor::OnBrakeMundurDown);
  bind(leanLeftButton, &FungsiMobileMotor::OnLeanLeftDown);
  bind(leanRightButton, &FungsiMobileMotor::OnLeanRightDown);
  bind(standingButton, &FungsiMobileMotor::OnStandingButtonDown);
  // Both handlers hang on the same click, so one click sends the press as well as the release.
  bind(standingButton, &FungsiMobileMotor::OnStandingButtonUp);
}

void FungsiMobileMotor::Relay(Action action, bool down) {
  if (action == Action::BelokKiri) GetLog().Info("Belok Kiri");
  if (inputManager) inputManager->OnRidingButton(action, down);
}

void FungsiMobileMotor::AddMoney(int amount) {
  ChangeMoney(Store(), amount);
  // Saved at once, before the text is refreshed from the store.
  Store().Save();
  UpdateMoneyText();
}

void FungsiMobileMotor::UpdateMoneyText() {
  money = GetMoney(Store());
  if (moneyText) moneyText->SetText(std::to_string(money));
}

void FungsiMobileMotor::GameShop() { GetApp().LoadScene("GameShop"); }

void FungsiMobileMotor::PoseMotor() {
  const Object* bike = GetScene().FindWithTag("Motor");
  // Any missing link in this chain ends in a null poser, and the flag below stays as it was.
  const Object* pelvis = bike ? bike->FindChild("PlayerdiMotor (1)/root/pelvis") : nullptr;
  auto* poser = pelvis ? pelvis->Get<StandingPoser>() : nullptr;
  if (!poser) return;
  poser->UpdateHandTransformsToTarget();
  isPoseMotorCalled = true;
}

void FungsiMobileMotor::ToggleCeperMode() {
  if (!Motornya) return GetLog().Warning("Motornya reference is null!");
  auto* bike = Motornya->Get<ArcadeBikeControllerPro>();
  if (!bike) return GetLog().Warning("ArcadeBikeControllerPro component not found!");
  // Flipped only after both checks have passed, so a failed toggle cannot part the label from the
  // bike.
  isCeper = !isCeper;
  bike->ToggleSuspension();
  if (toggleCeperModeText) {
    toggleCeperModeText->SetText(CeperLabel());
  } else {
    GetLog().Warning("toggleCeperModeText reference is null!");
  }
  GetLog().Info("Ceper mode toggled. Current state: {}", isCeper ? "True" : "False");
}

void FungsiMobileMotor::ShowBike(Object& bike) {
  Motornya = bike;
  const auto* controller = bike.Get<ArcadeBikeControllerPro>();
  // Read afresh from the new bike; one without an arcade controller shows as not lowered.
  isCeper = controller && controller->bikeSettings.isLowered;
  if (toggleCeperModeText) toggleCeperModeText->SetText(CeperLabel());
}

void FungsiMobileMotorPhoton::OnStart() {
  // The base OnStart is not called, so both registrations and the binding are done here.
  GetScene().SetInstance(this);
  // The rider's standing pose clears the flag through the offline screen's place.
  GetScene().SetInstance<FungsiMobileMotor>(this);
  player = GetScene().FindWithTag("PlayerMotor");
  if (IsPlayersOwn()) {
    // IsPlayersOwn has already ruled out a null player.
    inputManager = player->Get<RidingButtonListener>();
  } else {
    GetLog().Info("Motor tidak ditemukan atau bukan milik pemain ini.");
  }
  BindButtons();
}

bool FungsiMobileMotorPhoton::IsPlayersOwn() const {
  const auto* view = player ? player->Get<NetworkView>() : nullptr;
  return view && view->IsMine();
}

void FungsiMobileMotorPhoton::Relay(Action action, bool down) {
  if (action == Action::BelokKiri) GetLog().Info("Belok Kiri");
  // Ownership is asked again at each press, so relaying stops if the bike goes or changes hands
  // after the start.
  if (inputManager && IsPlayersOwn()) inputManager->OnRidingButton(action, down);
}

}  // namespace palun
