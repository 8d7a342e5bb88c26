/*
 * Gets the local player off a networked bike and back on, with a walker that exists only in
 * between. On the owner's copy OnStart links the scene objects, OnUpdate offers getting off once
 * the bike rests, TurunMotor creates the walker and NaikMotor destroys it. All of this turns on
 * naikMotor, which WriteStream sends and ReadStream applies to the rider shown on other clients.
 * The walker's own component decides when the get-on button shows, and a relay passes button
 * presses to the bike.
 */
#include "rider/player_modes/mount_online.h"

#include "appearance/costume/data_kostum_photon.h"
#include "engine/net/net_client.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/button.h"
#include "riding/arcade/arcade_bike.h"

namespace palun {
namespace {

// Added along the world's axes, so it does not turn with the bike: a bike at (10, 0, 5) puts the
// walker at (10, 0, 5.07).
constexpr Vec3 kWalkerOffset{0, 0, 0.07f};  // metres, from the bike's origin
constexpr const char* kRaceScene = "InGameMabarRace";

// Hidden objects count: the walking canvas and its support objects wait hidden until the player gets off.
Object* FindInActiveObjectByName(const Component& from, std::string_view name) {
  return from.GetScene().Find(name, Include::Hidden);
}

}  // namespace

// Stands in for the base OnStart without calling it, so no passenger is looked up online and the
// index keeps its default unless set elsewhere. FindRider comes first because the lines after it
// use CharaInMotor.
void AdjustFootPositionPhoton::OnStart() {
  FindRider();
  if (IsMine()) {
    // A copy's mode comes from ReadStream and is left alone here.
    naikMotor = true;
    UpdateCharaInMotorStatus();
  }
  FindSceneObjects();
  bikeObject = GetScene().FindWithTag("PlayerMotor");
  bikePhotonView = bikeObject ? bikeObject->Get<NetworkView>() : nullptr;
  if (!BikeGate())
    return GetLog().Warning("Motor '{}' tidak punya NetworkView atau bukan milik pemain ini.",
                            bikeObject ? bikeObject->Name() : "");
  if (!IsMine()) return;  // a copy rides as its owner says
  motor = GetScene().FindWithTag("Motor");
  if (!motor) GetLog().Warning("Objek dengan tag 'Motor' tidak ditemukan.");
}

// Each copy shows and hides the rider on its own bike, never the first one in the scene.
void AdjustFootPositionPhoton::FindRider() {
  Object& bike = Self().Root();
  bike.ForEach([this](Object& part) {
    // The first tagged part wins: the walk goes on over the rest, but the link is no longer empty.
    // The search by name below is the fallback.
    if (!CharaInMotor && part.Tag() == "Tpose") CharaInMotor = part;
  });
  if (!CharaInMotor) CharaInMotor = bike.FindDescendant("T-Pose");
  if (!IsMine()) return;
  if (CharaInMotor) {
    GetLog().Info("Assigned local CharaInMotor for player: {}", Net(*this).LocalPlayer().nickname);
  } else {
    GetLog().Warning("CharaInMotor not assigned for the local player.");
  }
}

void AdjustFootPositionPhoton::FindSceneObjects() {
  const Object* turun = FindInActiveObjectByName(*this, "Turun");
  btnTurunMotor = turun ? turun->Get<Button>() : nullptr;
  if (!btnTurunMotor) GetLog().Warning("Tombol 'Turun' tidak ditemukan di scene!");
  SetActive(btnTurunMotor, false);
  // Only the local player's bike answers it: a copy would stop another player's bike here.
  if (btnTurunMotor && IsMine()) btnTurunMotor->onClick.Add(*this, &AdjustFootPositionPhoton::TurunMotor);

  CanvasMotor = FindInActiveObjectByName(*this, "CanvasUIMobile");
  CanvasWalkPlayer = FindInActiveObjectByName(*this, "KOVAR Default User Interface");
  // Another player's walker would pass for ours, and we could never get off.
  Object* walker = FindInActiveObjectByName(*this, kWalkerTemplate);
  // An empty link is normal before the first time off the bike; TurunMotor then creates the
  // walker.
  CharaInWalk = walker && !walker->IsRemote() ? walker : nullptr;
  MainCameraMotor = FindInActiveObjectByName(*this, "Main Camera (1)");
  for (const auto& [link, name] : {std::pair{CanvasMotor.Get(), "CanvasMotor"},
                                   {CanvasWalkPlayer.Get(), "CanvasWalkPlayer"},
                                   {CharaInMotor.Get(), "CharaInMotor"},
                                   {CharaInWalk.Get(), "CharaInWalk"},
                                   {MainCameraMotor.Get(), "MainCameraMotor"}}) {
    if (!link) GetLog().Warning("{} tidak ditemukan di scene!", name);
  }

  Kebutuhan.clear();
  for (const char* name : {"JU Input Manager", "Game Manager", "Camera Controller"}) {
    // A missing object still takes its place in the list, so the index in the warning matches the
    // order of the names, from 0.
    Kebutuhan.emplace_back(FindInActiveObjectByName(*this, name));
    if (!Kebutuhan.back())
      GetLog().Warning("Elemen di index {} dalam Kebutuhan tidak ditemukan di scene!", Kebutuhan.size() - 1);
  }
}

void AdjustFootPositionPhoton::OnUpdate(float dt) {
  // Two separate questions: whether this component is on the local player's bike, and whether the
  // bike found by tag is theirs too.
  if (!IsMine() || !BikeGate()) return;
  UpdateCharaInMotorStatus();
  CheckMotorStatusAndHandlePassenger(dt);
  // A copy's body is its owner's business.
  if (motorbikeRigidbody) motorbikeRigidbody->isKinematic = !naikMotor;
}

// The base method of this name is private and not virtual, so this one is called only from the
// OnUpdate above. It reads the bike from bikeObject instead of searching the parents.
void AdjustFootPositionPhoton::CheckMotorStatusAndHandlePassenger(float dt) {
  const auto* bike = bikeObject ? bikeObject->Get<ArcadeBike>() : nullptr;
  if (!bike) return GetLog().Warning("Playermotor atau ArcadeBikeControllerPro tidak ditemukan.");
  // Returning before the offer leaves the button hidden, as FindSceneObjects set it.
  if (GetScene().Name() == kRaceScene) return;  // nobody walks on the strip
  // Needs 0.3 s of standing still: at 0.02 s a frame, about 15 frames in a row. One faster frame
  // before that starts the count again.
  OfferGettingOff(*bike, dt);
}

void AdjustFootPositionPhoton::TurunMotor() {
  if (!BikeGate()) return;
  // OnUpdate would hold the body as well, but only on its next run.
  if (motor && motorbikeRigidbody && IsMine()) motorbikeRigidbody->isKinematic = true;
  // A walker already on its feet is kept, so a second press does not make another.
  if (CharaInWalk && CharaInWalk->IsActive()) {
    GetLog().Info("PlayerWalk sudah ada untuk pemain ini.");
  } else if (Net(*this).InRoom() && IsMine()) {
    CreateWalker();
  }
  if (IsMine()) {
    naikMotor = false;
    // Comes after the walker is created, so that the new link is among the objects shown, and
    // after naikMotor is set, which decides what is shown.
    ShowMode();
  }
  SetActive(MainCameraMotor, false);
}

void AdjustFootPositionPhoton::CreateWalker() {
  GetLog().Info("Instansi PlayerWalk untuk pemain ini...");
  CharaInWalk = Net(*this).Objects().Instantiate(kWalkerTemplate, {Self().Position() + kWalkerOffset});
  auto* costume = CharaInWalk ? CharaInWalk->Get<DataKostumPhoton>() : nullptr;
  // Without both costumes the walker keeps what its template wears.
  if (costume && brnRxkingKostum) DressWalker(*costume);
}

// Here at once, and on the other clients, and for whoever joins later, by the buffered call.
void AdjustFootPositionPhoton::DressWalker(DataKostumPhoton& walker) const {
  const DataKostumPhoton& rider = *brnRxkingKostum;
  // The indices go in before the calls below, which take no arguments and so are not handed the
  // rider's choice directly.
  walker.currentHelmIndex = rider.currentHelmIndex;
  walker.currentJacketIndex = rider.currentJacketIndex;
  walker.currentRanselIndex = rider.currentRanselIndex;
  walker.currentSepatuIndex = rider.currentSepatuIndex;
  walker.currentRambutIndex = rider.currentRambutIndex;
  walker.currentCelanaIndex = rider.currentCelanaIndex;
  walker.currentHoodieIndex = rider.currentHoodieIndex;
  walker.PanggilHelmDipakai();
  walker.PanggilJaketDipakai();
  walker.PanggilCelanaDipakai();
  walker.PanggilSepatuDipakai();
  walker.PanggilRambutDipakai();
  walker.PanggilRanselDipakai();
  walker.PanggilHoodieDipakai();
  // Seven indices passed by position, in another order than the calls above. A swapped pair would
  // still compile, and would dress the walker wrongly for the others.
  walker.CallSyncPlayerCustomization(walker.currentHelmIndex, walker.currentJacketIndex,
                                     walker.currentRanselIndex, walker.currentSepatuIndex,
                                     walker.currentRambutIndex, walker.currentCelanaIndex,
                                     walker.currentHoodieIndex);
}

// Does not call the base version, which would look for a walking passenger and bring back the
// riding one.
void AdjustFootPositionPhoton::NaikMotor() {
  if (!BikeGate()) return;
  GetLog().Info("NAIKMOTOR");
  if (!IsMine()) return;
  naikMotor = true;
  if (CharaInWalk) Net(*this).Objects().Destroy(*CharaInWalk);
  // Cleared before ShowMode, which would otherwise reach for the destroyed walker. The next
  // TurunMotor then starts from an empty link.
  CharaInWalk = nullptr;
  ShowMode();
}

void AdjustFootPositionPhoton::WriteStream(NetStream& stream) {
  // One value, and ReadStream takes exactly one: whatever is added here must be read there in the
  // same order.
  stream.Write(naikMotor);
  GetLog().Info("Mengirim data naikMotor dari pemain lokal: {} pada object: {}", naikMotor ? "True" : "False",
                Self().Name());
}

void AdjustFootPositionPhoton::ReadStream(const NetStream& stream) {
  bool riding = true;
  // A failed read keeps the last known mode.
  if (!stream.Read(riding)) return;
  naikMotor = riding;
  GetLog().Info("Menerima data naikMotor dari pemain lain: {} pada object: {}", riding ? "True" : "False",
                Self().Name());
  // Applied here because OnUpdate returns early on a copy.
  UpdateCharaInMotorStatus();
}

void DetectorScriptPhoton::FindBike() {
  // Komponen keeps whichever bike was found, while motor is emptied again below if that bike is
  // not the local player's. An empty motor makes Mount search again at the next press.
  motor = Komponen = GetScene().FindWithTag("PlayerMotor");
  if (!motor) return GetLog().Error("Motor tidak ditemukan!");
  motorPhotonView = motor->Get<NetworkView>();
  if (motorPhotonView && motorPhotonView->IsMine()) return;
  GetLog().Warning("Motor '{}' bukan milik pemain lokal atau tidak punya NetworkView.", motor->Name());
  motor = nullptr;
}

AdjustFootPositionPhoton* DetectorScriptPhoton::Mount() {
  if (!motor) FindBike();
  return motor ? motor->GetInChildren<AdjustFootPositionPhoton>(Include::Hidden) : nullptr;
}

void DetectorScriptPhoton::TurunMotor() {
  if (AdjustFootPositionPhoton* mount = Mount()) mount->TurunMotor();
}

void DetectorScriptPhoton::NaikMotor() {
  AdjustFootPositionPhoton* mount = Mount();
  if (!mount) return;
  mount->NaikMotor();
  GetLog().Warning("NAIK");
}

void NaikMotorPlayerPhoton::OnStart() {
  // On another player's walker the links stay empty, so its OnDisable has no button of ours to
  // hide.
  if (!IsMine()) return;
  motor = GetScene().FindWithTag("PlayerMotor");
  // Hidden ones count: the last walker hid it when it got on.
  tombolNaikMotor = GetScene().Find("Enter The Vehicle Button (1)", Include::Hidden);
  SetActive(tombolNaikMotor, false);
  if (!motor) GetLog().Error("Motor tidak ditemukan!");
}

// Only beside the local player's own bike: the button gets the player on that one, wherever it is. The
// walker may touch several of its colliders, so it is beside the bike until it has left them all.
void NaikMotorPlayerPhoton::Offer(const Collider& vehicle, bool near) {
  Object& part = vehicle.Self();
  // The "Motor" tag alone is not enough: the part must also sit under a root tagged "PlayerMotor".
  const bool isBike =
      part.Tag() == "PlayerMotor" || (part.Tag() == "Motor" && part.Root().Tag() == "PlayerMotor");
  if (!IsMine() || !isBike || part.IsRemote()) return;
  // Touching the frame and then a wheel counts 1, 2; leaving the wheel gives 1 and the button
  // stays, leaving the frame gives 0 and hides it. The floor at 0 absorbs an exit that arrives
  // after OnDisable has cleared the count.
  partsNear_ = std::max(partsNear_ + (near ? 1 : -1), 0);
  SetActive(tombolNaikMotor, partsNear_ > 0);
  GetLog().Info("{}", near ? "KEMOTOR" : "MENJAUH DARI MOTOR");
}

void NaikMotorPlayerPhoton::OnDisable() {
  // A count left over would keep the button up after a walker that is shown again has left the
  // bike.
  partsNear_ = 0;
  NaikMotorPlayer::OnDisable();
}

void NaikMotorPlayerPhoton::NaikKeMotor() {
  if (!IsMine()) return;
  if (!motor) return GetLog().Error("Motor tidak ditemukan!");
  // Unlike the base version this does not move the walker under the bike. Hiding it also runs
  // OnDisable, which takes the button away.
  Self().SetActive(false);
}

}  // namespace palun
