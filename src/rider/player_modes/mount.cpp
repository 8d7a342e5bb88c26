#include "rider/player_modes/mount.h"

#include "appearance/accessories/standar_padock.h"
#include "catalogue/costume.h"
#include "catalogue/keys.h"
#include "engine/storage/settings_store.h"
#include "engine/ui/button.h"
#include "riding/arcade/arcade_bike.h"

namespace palun {
namespace {

constexpr Vec3 kPassengerOffset{-0.9f, 0, 0};
// A bike that has just stopped, or just been put down, rocks on its springs: still for a frame, then
// moving again. Getting off waits until it has stood that long, and once offered only riding away takes
// the button back.
constexpr float kSettleTime = 0.3f;  // s
constexpr float kRidingAway = 0.1f;  // m/s

}  // namespace

// Each passenger the garage sells rides as their own model, so the one who climbs off is the one who
// rode. No one rides for an index past the list, as the garage shows no one.
const char* RidingPassengerName(int index) {
  return index > 0 && index < std::ssize(kPassengerNames) ? kPassengerNames[index] : "";
}

void AdjustFootPosition::OnStart() {
  selectedBoncenganIndex = Store().GetInt(keys::CostumeSelected(CostumeKind::Boncengan));
  GetLog().Info("Selected Boncengan Index: {}", selectedBoncenganIndex);
  if (!*RidingPassengerName(selectedBoncenganIndex)) selectedBoncenganIndex = 0;  // on and off alike
  naikMotor = true;
  SetActive(btnTurunMotor, false);
  if (btnTurunMotor) btnTurunMotor->onClick.Add(*this, &AdjustFootPosition::TurunMotor);
  player = GetScene().FindWithTag("Motor");
  if (!player) return GetLog().Warning("Tidak ada objek dengan tag 'Motor' ditemukan.");
  FindPassenger();
}

void AdjustFootPosition::FindPassenger() {
  if (selectedBoncenganIndex == 0)
    return GetLog().Info("Tidak membawa boncengan, selectedBoncenganIndex adalah 0.");
  const char* name = RidingPassengerName(selectedBoncenganIndex);
  GetLog().Info("Mencari boncengan: {}", name);
  boncengan = player->FindDescendant(name);
  boncengan ? GetLog().Info("Boncengan ditemukan: {}", name) : GetLog().Warning("Boncengan tidak ditemukan!");
}

void AdjustFootPosition::OnUpdate(float dt) {
  if (!CharaInMotor || !CharaInMotor->IsActive()) {
    Object* rider = GetScene().FindWithTag("Tpose");
    if (rider) CharaInMotor = rider;
    if (!rider) GetLog().Warning("Tidak ada objek baru dengan tag 'Tpose'.");
  }
  if (!motorbikeRigidbody) return;  // the bike is in the car
  CheckMotorStatusAndHandlePassenger(dt);
  motorbikeRigidbody->isKinematic = !naikMotor;
}

void AdjustFootPosition::CheckMotorStatusAndHandlePassenger(float dt) {
  if (const auto* bike = Self().GetInParents<ArcadeBike>()) OfferGettingOff(*bike, dt);
}

// A speed that is not a number offers nothing.
void AdjustFootPosition::OfferGettingOff(const ArcadeBike& bike, float dt) {
  const bool offered = restingFor_ >= kSettleTime;
  const bool still = !bike.isDoingWheelie && motorbikeRigidbody &&
                     Length(motorbikeRigidbody->velocity) < (offered ? kRidingAway : stationaryThreshold);
  restingFor_ = still ? restingFor_ + dt : 0;
  SetActive(btnTurunMotor, restingFor_ >= kSettleTime);
}

void AdjustFootPosition::ShowMode() {
  if (auto* stand = GetScene().Instance<StandarPadock>()) stand->TogglePaddock(!naikMotor);
  for (Object* support : Kebutuhan) SetActive(support, !naikMotor);
  for (Object* onFoot : {CharaInWalk, CanvasWalkPlayer}) SetActive(onFoot, !naikMotor);
  for (Object* riding : {CharaInMotor, CanvasMotor, MainCameraMotor}) SetActive(riding, naikMotor);
  SetActive(btnTurunMotor, false);
  restingFor_ = 0;
}

void AdjustFootPosition::TurunMotor() {
  StartRoutine(LetPassengerOff());
  naikMotor = false;
  if (motorbikeRigidbody) motorbikeRigidbody->isKinematic = true;
  ShowMode();
}

Routine AdjustFootPosition::LetPassengerOff() {
  co_await EndOfFrame();
  if (selectedBoncenganIndex > 0 && InRange(selectedBoncenganIndex, BoncenganSpawn)) {
    const Vec3 at =
        GetScene()
            .Instantiate(BoncenganSpawn[selectedBoncenganIndex], {Self().Position() + kPassengerOffset})
            .Position();
    GetLog().Info("Boncengan Spawned at position: ({:.2f}, {:.2f}, {:.2f})", at.x, at.y, at.z);
  }
  if (!boncengan) co_return GetLog().Warning("Boncengan tidak ditemukan saat menonaktifkan.");
  GetLog().Info("Boncengan dinonaktifkan: {}", boncengan->SetActive(false).Name());
}

void AdjustFootPosition::NaikMotor() {
  GetLog().Info("NAIKMOTOR");
  naikMotor = true;
  DestroyBoncenganByTag("Boncengan");
  ShowMode();
  if (selectedBoncenganIndex <= 0) return GetLog().Info("Tidak ada boncengan yang dipilih.");
  if (!boncengan) return GetLog().Warning("Boncengan tidak ditemukan saat naik motor.");
  GetLog().Info("Boncengan diaktifkan: {}", boncengan->SetActive(true).Name());
}

void AdjustFootPosition::DestroyBoncenganByTag(std::string_view tag) {
  Object* walking = GetScene().FindWithTag(tag);
  if (!walking) return GetLog().Warning("Boncengan dengan tag '{}' tidak ditemukan.", tag);
  walking->Destroy();
  GetLog().Info("Boncengan dengan tag '{}' dihancurkan.", tag);
}

void NaikMotorPlayer::OnStart() {
  motor = GetScene().FindWithTag("PlayerMotor");
  tombolNaikMotor = GetScene().Find("Enter The Vehicle Button (1)", Include::Hidden);
  tombolNaikMobil = GetScene().Find("NaikMobil", Include::Hidden);
  OnDisable();
}

// A hidden walker leaves no trigger, and would come back with offers that are miles away.
void NaikMotorPlayer::OnDisable() {
  SetActive(tombolNaikMotor, false);
  SetActive(tombolNaikMobil, false);
}

void NaikMotorPlayer::Offer(const Collider& vehicle, bool near) {
  if (vehicle.Self().Tag() == "Motor") {
    SetActive(tombolNaikMotor, near);
    GetLog().Info("{}", near ? "KEMOTOR" : "MENJAUH DARI MOTOR");
  } else if (vehicle.Self().Tag() == "PlayerMobil") {
    SetActive(tombolNaikMobil, near);
    GetLog().Info("{}", near ? "Masuk ke trigger objek lain!" : "MENJAUH DARI MOBIL!");
  }
}

void NaikMotorPlayer::NaikKeMotor() {
  if (!motor) return GetLog().Error("Motor tidak ditemukan!");
  Self().SetParent(motor);
  Self().SetActive(false);
}

AdjustFootPosition* DetectorScript::Mount() const {
  const Object* bike = GetScene().FindWithTag("Motor");
  return bike ? bike->Get<AdjustFootPosition>() : nullptr;
}

void DetectorScript::TurunMotor() {
  if (AdjustFootPosition* mount = Mount()) mount->TurunMotor();
}

void DetectorScript::NaikMotor() {
  if (AdjustFootPosition* mount = Mount()) mount->NaikMotor();
  GetLog().Warning("NAIK");
}

}  // namespace palun
