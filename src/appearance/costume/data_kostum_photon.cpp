/*
 * Keeps seven clothing indices in step between the settings store, the character and the room. The
 * owner's copy reads them from the store, wears them and broadcasts them; on the other copies
 * SyncPlayerCustomization fills them from the call and dresses the character. Later choices go
 * through Change, which updates the index, the store, the character and the room in turn. Handlers
 * for players coming and going run on every copy, so they test IsMine before they send.
 */
#include "appearance/costume/data_kostum_photon.h"

#include "catalogue/keys.h"
#include "engine/net/net_client.h"
#include "engine/storage/settings_store.h"

namespace palun {
namespace {

using enum CostumeKind;
// The order in which the indices travel and the kinds are dressed.
constexpr std::array kWorn{Helm, Jacket, Ransel, Sepatu, Rambut, Celana, Hoodie};

std::string_view CallWord(CostumeKind kind) { return kind == Jacket ? "Jaket" : CostumeWord(kind); }

}  // namespace

void DataKostumPhoton::OnCreate() {
  // The first copy becomes the scene's instance. Later copies stay alive, since each one dresses
  // its own character.
  if (!GetScene().Instance<DataKostumPhoton>()) GetScene().SetInstance(this);
}

void DataKostumPhoton::DeclareCalls(NetworkView& view) {
  view.OnCall("SyncPlayerCustomization", *this, &DataKostumPhoton::SyncPlayerCustomization);
}

void DataKostumPhoton::OnEnable() {
  if (!IsMine()) return;
  ReadSaved();
  Broadcast();
}

void DataKostumPhoton::OnStart() {
  NetClient& net = Net(*this);
  net.sendRate = 30;
  net.serializationRate = 30;
  net.playerEntered.Add(*this, [this](const NetPlayer& newcomer) { Answer(newcomer); });
  net.playerLeft.Add(*this, [this](const NetPlayer& leaver) {
    GetLog().Info("OnPlayerLeftRoom called for player: {}", leaver.nickname);
    if (!IsMine()) return;
    GetLog().Info("Player left, keeping current helmet and jacket indexes unchanged.");
    Broadcast();
  });
  // Copies of other players stop here and get dressed when their owner's call arrives.
  if (!IsMine()) return;
  ReadSaved();
  DressAll();
  Broadcast();
}

// Returns a reference, so the same switch serves reading and writing. Helm has no case of its own
// and is reached through the default.
int& DataKostumPhoton::Current(CostumeKind kind) {
  switch (kind) {
    case Jacket: return currentJacketIndex;
    case Ransel: return currentRanselIndex;
    case Sepatu: return currentSepatuIndex;
    case Rambut: return currentRambutIndex;
    case Celana: return currentCelanaIndex;
    case Hoodie: return currentHoodieIndex;
    default: return currentHelmIndex;  // there is no passenger online
  }
}

void DataKostumPhoton::ReadSaved() {
  for (CostumeKind kind : kWorn) Current(kind) = Store().GetInt(keys::CostumeSelected(kind));
}

void DataKostumPhoton::Dress(CostumeKind kind) {
  GetLog().Info("Panggil{}Dipakai called. Selected {} Index: {}", CallWord(kind), CostumeWord(kind),
                Current(kind));
  TryOn(kind, Current(kind));
}

void DataKostumPhoton::DressAll() {
  for (CostumeKind kind : kWorn) Dress(kind);
}

void DataKostumPhoton::Broadcast() {
  CallSyncPlayerCustomization(currentHelmIndex, currentJacketIndex, currentRanselIndex, currentSepatuIndex,
                              currentRambutIndex, currentCelanaIndex, currentHoodieIndex);
}

void DataKostumPhoton::CallSyncPlayerCustomization(int helm, int jacket, int ransel, int sepatu, int rambut,
                                                   int celana, int hoodie) {
  if (NetworkView* view = View()) {
    view->Call("SyncPlayerCustomization", Receivers::AllBuffered, helm, jacket, ransel, sepatu, rambut,
               celana, hoodie);
  }
}

void DataKostumPhoton::SyncPlayerCustomization(int helm, int jacket, int ransel, int sepatu, int rambut,
                                               int celana, int hoodie) {
  const std::array received{helm, jacket, ransel, sepatu, rambut, celana, hoodie};
  // Pairs values with kinds by position: received[3] is sepatu because kWorn[3] is Sepatu. A new
  // kind needs the same place in kWorn, in this array and in the argument list of each call.
  for (size_t i = 0; i < kWorn.size(); ++i) Current(kWorn[i]) = received[i];
  if (IsMine()) {
    // The broadcast comes back to its sender too, so the owner stores what it has just sent.
    for (CostumeKind kind : kWorn) Store().SetInt(keys::CostumeSelected(kind), Current(kind));
    Store().Save();
  }
  DressAll();
}

void DataKostumPhoton::Answer(const NetPlayer& newcomer) {
  if (!IsMine() || !View()) return;
  GetLog().Info("OnPlayerEnteredRoom called for player: {}", newcomer.nickname);
  // Addressed to the newcomer alone, with the indices worn at this moment.
  View()->Call("SyncPlayerCustomization", newcomer, currentHelmIndex, currentJacketIndex, currentRanselIndex,
               currentSepatuIndex, currentRambutIndex, currentCelanaIndex, currentHoodieIndex);
}

void DataKostumPhoton::Change(CostumeKind kind, int newIndex) {
  GetLog().Info("Change{0} called. New {0} Index: {1}", CostumeWord(kind), newIndex);
  // Set first, because Dress and Broadcast both read the index from here.
  Current(kind) = newIndex;
  Store().SetInt(keys::CostumeSelected(kind), newIndex);
  Store().Save();
  Dress(kind);
  Broadcast();
}

void DataKostumPhoton::SavePlayerCustomization() {
  NetProperties properties;
  for (CostumeKind kind : kWorn) {
    const std::string key = keys::CostumeSelected(kind);
    // A stored value wins over the worn index, which only stands in when the key is absent.
    // Writing it back below makes sure that the key exists afterwards.
    const int value = Store().GetInt(key, Current(kind));
    properties[fmt::format("{}Index", CostumeWord(kind))] = value;
    Store().SetInt(key, value);
  }
  Net(*this).SetPlayerProperties(properties);
  Store().Save();
}

void DataKostumPhoton::ExitRoom() {
  // The properties are set while the player is still in the room.
  SavePlayerCustomization();
  Net(*this).LeaveRoom();
}

}  // namespace palun
