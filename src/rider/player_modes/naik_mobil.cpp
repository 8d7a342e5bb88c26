/*
 * Loads the player's bike into the car and unloads it again, switching the scene between driving
 * and walking. NaikMobils strips the bike of its rigid body and makes it a child of the car;
 * TurunMobils first looks for a clear spot, then sets the bike down, detaches it and gives it a
 * new body. Both set naikMotor, from which OnUpdate derives the unload button and whether the
 * car's body is held. The relay at the end finds the car by its tag at each press.
 */
#include "rider/player_modes/naik_mobil.h"

#include "engine/app.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "riding/arcade/arcade_bike.h"
#include "shell/notifications.h"

namespace palun {

// The car waits empty with its body held (the scene leaves naikMotor false), so there is nothing to
// unload and no unload button until a bike goes in.
void NaikMobil::OnCreate() {
  if (btnCewek) btnCewek->onClick.Add(*this, &NaikMobil::OnBtnCewekClick);
  FindWalker();
  SetActive(btnTurunMotor, false);
  if (btnTurunMotor) btnTurunMotor->onClick.Add(*this, &NaikMobil::TurunMobils);
}

void NaikMobil::OnUpdate(float /*dt*/) {
  SetActive(btnTurunMotor, naikMotor);
  if (motorbikeRigidbody) motorbikeRigidbody->isKinematic = !naikMotor;
}

void NaikMobil::FindWalker() {
  const Object* bike = GetScene().FindWithTag("PlayerMotor");
  if (!bike) return GetLog().Warning("PlayerMotor dengan tag 'PlayerMotor' tidak ditemukan di scene.");
  // The walker sits below the bike only after getting on has parented it there, so finding none at
  // OnCreate is no more than a warning.
  CharaInWalk = bike->FindDescendant("PlayerWalk");
  if (!CharaInWalk) return GetLog().Warning("PlayerWalk tidak ditemukan di dalam PlayerMotor.");
  GetLog().Info("CharaInWalk ditemukan: {}", CharaInWalk->Name());
}

void NaikMobil::NaikMobils() {
  GetLog().Info("NAIKMOTOR");
  naikMotor = true;
  for (Object* support : Kebutuhan) SetActive(support, false);
  // This search skips hidden objects, so it finds a walker only while one is up and about.
  if (Object* walker = GetScene().Find("PlayerWalk")) {
    GetLog().Info("Deactivated: {}", walker->SetActive(false).Name());
  } else {
    GetLog().Warning("Tidak ada PlayerWalk yang aktif untuk dinonaktifkan.");
  }
  FindPlayerMotor();
  SetActive(CharaInWalk, false);
  SetActive(CanvasWalkPlayer, false);
  SetActive(CanvasMotor, true);
  SetActive(btnTurunMotor, false);  // offered again from the next frame
  if (!MainCameraMotor) return GetLog().Warning("MainCameraMotor tidak ditemukan.");
  auto* camera = MainCameraMotor->SetActive(true).Get<Camera>();
  camera ? camera->SetEnabled(true) : GetLog().Warning("MainCameraMotor tidak memiliki komponen Camera.");
}

void NaikMobil::FindPlayerMotor() {
  Object* bike = GetScene().FindWithTag("PlayerMotor");
  if (!bike) return GetLog().Warning("PlayerMotor dengan tag 'PlayerMotor' tidak ditemukan.");
  if (auto* body = bike->Get<RigidBody>()) {
    // Loaded, the bike is carried as a plain child of the car, and a body of its own would go on
    // being simulated apart from it. With the body gone, the mount's OnUpdate returns early until
    // GiveBikeABody links a new one.
    body->SetEnabled(false);
    body->Destroy();
    GetLog().Info("Rigidbody PlayerMotor telah dihapus.");
  }
  // The heading lives on the frame, not on the root: left there, the bike would lie across the bed.
  if (auto* controller = bike->Get<ArcadeBike>())
    controller->bikeReferences.Rotator->SetLocalRotation(kIdentity);
  bike->SetWorldPose(PosisiMotor->WorldPose()).SetParent(&Self());
  GetLog().Info("PlayerMotor berhasil ditemukan dan diposisikan.");
}

void NaikMobil::TurunMobils() {
  Object* bike = GetScene().FindWithTag("PlayerMotor");
  const Object* mountObject = GetScene().FindWithTag("Motor");
  // Searched before anything changes: with no room the bike stays loaded, naikMotor stays true and
  // the button stays on offer.
  const std::optional<UnloadSpot> spot = bike ? ClearUnloadSpot(*bike) : std::nullopt;
  if (bike && !spot) {
    GetLog().Info("Tidak ada tempat untuk menurunkan motor.");
    return Notify(GetScene(), notice::kNoRoomToUnload);
  }
  naikMotor = false;
  for (Object* support : Kebutuhan) SetActive(support, true);
  if (!bike || !mountObject) return GetLog().Warning("Objek motor atau motor2 tidak ditemukan!");

  // The spot is set here, because a bike without one has already returned above.
  bike->SetPosition(spot->bike->Position());
  GetLog().Info("PlayerMotor berhasil diposisikan sebagai child.");
  bike->SetParent(nullptr);
  GetLog().Info("PlayerMotor telah dilepaskan dari parent.");
  // Comes last, so the new body starts at the clear spot and free of the car.
  GiveBikeABody(*bike, *mountObject);

  SetActive(CanvasWalkPlayer, true);
  // Looked up again, since the walker may have gone below the bike after OnCreate.
  FindWalker();
  if (CharaInWalk) CharaInWalk->SetActive(true).SetPosition(spot->walker->Position());
  SetActive(CanvasMotor, false);
  SetActive(btnTurunMotor, false);
  SetActive(MainCameraMotor, false);
}

std::optional<UnloadSpot> NaikMobil::ClearUnloadSpot(const Object& bike) const {
  // Half sizes: the box tested is 0.9 m wide, 1.1 m high and 2.2 m long.
  constexpr Vec3 kBikeHalfSize{0.45f, 0.55f, 1.1f};
  constexpr float kKerb = 0.25f;  // what the bike rolls over
  constexpr float kRiderRadius = 0.3f;
  Physics& physics = GetApp().Service<Physics>();
  // The car is left out, or its own colliders could block the spots around it.
  const QueryFilter filter{.ignore = &Self()};
  // The bike may be out of the truck already, when it was never loaded.
  const auto blocked = [&](const std::vector<Collider*>& found) {
    return std::ranges::any_of(found, [&](const Collider* c) { return !c->Self().IsWithin(bike); });
  };
  const auto clear = [&](const UnloadSpot& spot) {
    // A spot that lacks either marker is passed over.
    if (!spot.bike || !spot.walker) return false;
    const Vec3 at = spot.bike->Position(), stand = spot.walker->Position();
    // The ray starts 1.5 m above the spot and is 2.5 m long, so ground up to 1 m below the spot
    // still counts.
    const bool ground = physics.Raycast({at + kUp * 1.5f, -kUp}, 2.5f, filter).has_value();
    // The box centre lies 0.25 + 0.55 = 0.8 m up, so the box spans 0.25 to 1.35 m and a low kerb
    // does not block it. It takes the bike's present rotation, which unloading leaves as it is.
    const Pose box{at + kUp * (kKerb + kBikeHalfSize.y), bike.Rotation()};
    // Two spheres stand in for the rider, covering 0.2 to 0.8 m and 1.1 to 1.7 m above the
    // walker's marker.
    return ground && !blocked(physics.OverlapBox(box, kBikeHalfSize, filter)) &&
           !blocked(physics.OverlapSphere(stand + kUp * 0.5f, kRiderRadius, filter)) &&
           !blocked(physics.OverlapSphere(stand + kUp * 1.4f, kRiderRadius, filter));
  };
  // The first clear spot wins: behind the car, then the others in list order.
  if (const UnloadSpot behind{PosisiTurunMotor, PosisiTurunOrang}; clear(behind)) return behind;
  for (const UnloadSpot& spot : otherUnloadSpots) {
    if (clear(spot)) return spot;
  }
  return std::nullopt;
}

void NaikMobil::GiveBikeABody(Object& bike, const Object& mountObject) {
  // A bike that was never loaded still has its body and keeps it.
  if (bike.Get<RigidBody>()) return GetLog().Info("PlayerMotor sudah memiliki Rigidbody.");
  auto* controller = bike.Get<ArcadeBike>();
  auto* mount = mountObject.Get<AdjustFootPosition>();
  if (!controller || !mount) {
    return GetLog().Warning(
        "ArcadeBikeControllerPro atau AdjustFootPosition tidak ditemukan pada objek motor!");
  }
  // The mount's link went empty with the old body; setting it lets the mount hold or free the bike
  // again.
  mount->motorbikeRigidbody = controller->AddBody();
  GetLog().Info("Rigidbody baru ditambahkan ke PlayerMotor.");
}

void NaikMobil::OnBtnCewekClick() {
  isCewekEnabled = !isCewekEnabled;
  // Moved only when being switched on, and before being shown, so it does not appear at its old
  // place first.
  if (CewekObj && isCewekEnabled && PosisiCewe) CewekObj->SetWorldPose(PosisiCewe->WorldPose());
  SetActive(CewekObj, isCewekEnabled);
  // The label names what the next press will do, not the present state.
  if (btnCewek && btnCewek->label) btnCewek->label->SetText(isCewekEnabled ? "Disable Cewe" : "Enable Cewe");
}

NaikMobil* DetectorScriptMobil::Car() const {
  const Object* car = GetScene().FindWithTag("PlayerMobil");
  // Qualified because inside this class the plain name means its own method NaikMobil.
  return car ? car->Get<palun::NaikMobil>() : nullptr;
}

void DetectorScriptMobil::TurunMotor() {
  if (auto* car = Car()) car->TurunMobils();
}

void DetectorScriptMobil::NaikMobil() {
  if (auto* car = Car()) car->NaikMobils();
  GetLog().Warning("NAIK");
}

}  // namespace palun
