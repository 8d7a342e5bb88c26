/*
 * Keeps the waiting room's slots in step with the room's player list and decides when the race
 * starts. Joins, departures and property changes each lead to a full redraw of the slots, and a
 * ready click or a property change also checks whether everybody is ready. The master client then
 * raises the start event, and every client, the master included, loads the race scene on receiving
 * it. roomCreated guards the decision and loading_ guards the load.
 */
#include "modes/online/ranked/room_temporary_manager.h"

#include "engine/app.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "modes/online/lobby/server_choice.h"
#include "modes/online/ranked/rank.h"
#include "modes/online/ranked/ranked_manager.h"

namespace palun {
namespace {

// A player who has not set the property counts as not ready.
bool IsReady(const NetPlayer& player) { return PropertyOr(player.properties, "isReady", false); }

void SetLabel(Object& slot, std::string_view name, std::string_view text) {
  Object* label = slot.FindDescendant(name);
  if (Text* found = label ? label->Get<Text>() : nullptr) found->SetText(text);
}

}  // namespace

void RoomTemporaryManager::OnCreate() {
  NetClient& net = Net(*this);
  net.playerEntered.Add(*this, &RoomTemporaryManager::OnPlayerEntered);
  net.playerPropertiesChanged.Add(*this, &RoomTemporaryManager::OnPlayerPropertiesChanged);
  net.playerLeft.Add(*this, &RoomTemporaryManager::OnPlayerLeft);
}

// Room events are heard only while the component is enabled; the three player events are
// subscribed once, in OnCreate.
void RoomTemporaryManager::OnEnable() { Net(*this).eventReceived.Add(*this, &RoomTemporaryManager::OnEvent); }
void RoomTemporaryManager::OnDisable() { Net(*this).eventReceived.Remove(*this); }

void RoomTemporaryManager::OnStart() {
  NetClient& net = Net(*this);
  if (net.IsConnected() && net.IsReady()) {
    // In the room there is no lobby to be in; outside it, the lobby keeps the connection useful.
    if (!net.InRoom()) net.JoinLobby();
    GetLog().Info("[DEBUG] Joined lobby successfully.");
  } else {
    GetLog().Info("[DEBUG] Not connected. Connecting to server again...");
    PhotonAPPIDSwitcher::Instance(GetApp()).ConnectToPhoton();
  }
  UpdatePlayerSlots();
}

void RoomTemporaryManager::UpdatePlayerSlots() {
  GetLog().Info("[DEBUG] Updating player slots...");
  if (!playerContainer) return GetLog().Error("The waiting room has no place for the player slots.");
  // Slots are rebuilt from nothing instead of being patched, so when a player leaves, those behind
  // move up and no gap stays.
  for (Object* slot : playerContainer->Children()) slot->Destroy();
  const std::vector<NetPlayer>& players = Net(*this).CurrentRoom().players;
  GetLog().Info("[DEBUG] Total players in the room: {}", players.size());
  for (size_t i = 0; i < players.size(); ++i) {
    Object& slot = GetScene().Instantiate(playerSlotPrefab, *playerContainer);
    slot.SetActive(true);
    // Slots run to the right in list order: the first at 0, the second at 150, the third at 300.
    if (auto* rect = slot.Get<RectTransform>())
      rect->anchoredPosition = {static_cast<float>(i) * kSlotSpacing, 0};
    FillSlot(slot, players[i]);
  }
}

void RoomTemporaryManager::FillSlot(Object& slot, const NetPlayer& player) const {
  SetLabel(slot, "Nickname", player.nickname.empty() ? "Unknown" : player.nickname);
  SetLabel(slot, "Status", IsReady(player) ? "Status: Ready" : "Status: Not Ready");
  SetLabel(slot, "Exp", fmt::format("EXP: {}", PropertyOr(player.properties, "EXP", 0)));
  // Until a player has published a rank, the first title stands in, so a badge can still be
  // matched by name.
  const std::string rank =
      PropertyOr<std::string>(player.properties, "Rank", std::string(kRankSteps[0].title));
  ShowRankBadge(slot.FindDescendant("RankImages"), rank);
}

// Called every frame by OnUpdate, so the whole text is built anew and a change of readiness needs
// no event to show here.
void RoomTemporaryManager::MonitorPlayerReadyStatus() {
  if (!statusText) return;
  std::string status;
  for (const NetPlayer& player : Net(*this).CurrentRoom().players)
    status += fmt::format("{}: {}\n", player.nickname, IsReady(player) ? "Ready" : "Not Ready");
  statusText->SetText(status);
}

void RoomTemporaryManager::OnReadyButtonClicked() {
  GetLog().Info("[DEBUG] Local player clicked 'Ready'.");
  Net(*this).SetPlayerProperties({{"isReady", true}});
  UpdatePlayerSlots();
  CheckAllPlayersReady();
}

void RoomTemporaryManager::CheckAllPlayersReady() {
  // Property changes keep arriving after the start is decided; without this return the master
  // would raise the event again for each of them.
  if (roomCreated) return;
  NetClient& net = Net(*this);
  const std::vector<NetPlayer>& players = net.CurrentRoom().players;
  if (players.size() < 2)
    return GetLog().Info("[DEBUG] Tidak cukup pemain untuk memulai game. Minimal 2 pemain diperlukan.");
  for (const NetPlayer& player : players) {
    if (!IsReady(player)) return GetLog().Info("[DEBUG] Pemain {} belum siap.", player.nickname);
  }
  GetLog().Info("[DEBUG] Semua pemain sudah siap. Memulai game...");
  // Each client marks the start as decided, but only the master sends it. Receivers::All includes
  // the sender, so the master loads the scene through OnEvent like the others.
  roomCreated = true;
  if (net.IsMasterClient()) net.RaiseEvent(kStartEvent, {std::string(kRaceScene)}, Receivers::All);
}

void RoomTemporaryManager::OnPlayerPropertiesChanged(const NetPlayer& player, const NetProperties& changes) {
  GetLog().Info("[DEBUG] Player {} properties updated.", player.nickname);
  if (changes.contains("isReady"))
    GetLog().Info("[DEBUG] Player {} isReady: {}", player.nickname, PropertyOr(changes, "isReady", false));
  UpdatePlayerSlots();
  CheckAllPlayersReady();
}

void RoomTemporaryManager::OnPlayerEntered(const NetPlayer& player) {
  GetLog().Info("[DEBUG] Player {} joined the room.", player.nickname);
  StartRoutine(UpdateSlotsLater());
}

Routine RoomTemporaryManager::UpdateSlotsLater() {
  // The player list is read after the wait, so somebody who has left again in the meantime gets no
  // slot.
  co_await Seconds(kNewcomerDelay);
  UpdatePlayerSlots();
}

void RoomTemporaryManager::OnPlayerLeft(const NetPlayer& player) {
  const size_t remaining = Net(*this).CurrentRoom().players.size();
  GetLog().Info("[DEBUG] Player {} left the room.", player.nickname);
  GetLog().Info("[DEBUG] Remaining players: {}", remaining);
  // With one player or none left the decision is taken back, so a new opponent who gets ready can
  // trigger the start again.
  if (remaining <= 1) {
    roomCreated = false;
    GetLog().Info("[DEBUG] Room reset as there are less than 2 players.");
  }
  // The leaver is gone from this client's list already, and with it the flag.
  if (player.properties.contains("isReady"))
    GetLog().Info("[DEBUG] Removed 'isReady' property for player: {}", player.nickname);
  UpdatePlayerSlots();
}

void RoomTemporaryManager::OnEvent(const RoomEvent& event) {
  NetClient& net = Net(*this);
  // A start counts only if it comes from the room's current master; the same code from any other
  // player is ignored.
  if (event.code != kStartEvent || event.sender != net.CurrentRoom().masterActor) return;
  // Null for an empty event or for a first item that is not a string; the race still loads then,
  // with a warning.
  const auto* named = event.content.empty() ? nullptr : std::get_if<std::string>(&event.content.front());
  GetLog().Info("[DEBUG] Event diterima. Memuat scene: {}", named ? *named : "");
  // The start can take players to the race strip and nowhere else.
  if (!named || *named != kRaceScene) GetLog().Warning("The race starts on {} instead.", kRaceScene);
  // std::exchange returns the old value, so the first start loads the level and any repeat finds
  // true and does nothing.
  if (!std::exchange(loading_, true)) net.LoadLevel(kRaceScene);
}

void RoomTemporaryManager::ExitRoomAndLoadGameShop() {
  NetClient& net = Net(*this);
  if (net.InRoom()) net.LeaveRoom();
  GetApp().LoadScene("GameShop");
}

}  // namespace palun
