/*
 * Finds an opponent for ranked play and takes the player into the waiting level. The ready button
 * asks for one shared room, which is joined or created, and the client's events report how that
 * went. Entering a ranked room loads the next level, while any other room is left again.
 * CheckAllPlayersReady is a separate step that reads the players' properties and asks for a race
 * room once all of them are ready.
 */
#include "modes/online/ranked/matchmaking_manager.h"

#include "engine/ui/text.h"

namespace palun {

RoomOptions RankedRoomOptions() {
  // Two places make it one against one. OnJoinedRoom tells a ranked room by the "type" property
  // set here.
  return {.maxPlayers = 2,
          .open = true,
          .visible = true,
          .properties = {{"type", std::string("ranked")}},
          .listedProperties = {"type"}};
}

void MatchmakingManager::OnCreate() {
  NetClient& net = Net(*this);
  // These events fire for any room the client enters, not just those asked for here, which is why
  // OnJoinedRoom looks at the type.
  net.createdRoom.Add(*this, &MatchmakingManager::OnCreatedRoom);
  net.joinedRoom.Add(*this, &MatchmakingManager::OnJoinedRoom);
  net.joinRoomFailed.Add(*this, &MatchmakingManager::OnJoinFailed);
  net.createRoomFailed.Add(*this, &MatchmakingManager::OnCreateFailed);
  net.playerEntered.Add(*this, &MatchmakingManager::OnPlayerEntered);
  net.playerLeft.Add(*this, &MatchmakingManager::OnPlayerLeft);
}

void MatchmakingManager::SetStatus(std::string_view status) {
  // The text is optional; without it the status is dropped and only the log tells what happened.
  if (statusText) statusText->SetText(status);
}

void MatchmakingManager::OnReadyButtonClicked() {
  NetClient& net = Net(*this);
  // Checked before anything is sent, so without a connection neither the properties nor a request
  // go out.
  if (!net.IsConnected()) {
    GetLog().Error("Not connected to Photon. Cannot search for a ranked room.");
    return SetStatus("Not connected to server!");
  }
  GetLog().Info("Searching or creating ranked room...");
  // The player's properties go along into every room: a readiness left over from the last one would
  // start the next race before the player is there.
  net.SetPlayerProperties({{"isReady", false}});
  // Refused while a search is on its way already; its answer comes.
  net.JoinOrCreateRoom(kRoomName, RankedRoomOptions());
}

void MatchmakingManager::OnCreatedRoom() {
  GetLog().Info("Room created successfully.");
  SetStatus("Room created. Waiting for players...");
}

void MatchmakingManager::OnJoinedRoom() {
  NetClient& net = Net(*this);
  // A room without the property reads as an empty type, so it counts as not ranked and is left as
  // well.
  if (PropertyOr<std::string>(net.CurrentRoom().properties, "type", "") != "ranked") {
    GetLog().Warning("Joined room is not a ranked room. Leaving...");
    net.LeaveRoom();
    return;
  }
  GetLog().Info("Joined a ranked room.");
  SetStatus("Joined ranked room. Waiting for players...");
  // Reached only for a ranked room; the early return above keeps the level from loading while the
  // client is leaving.
  net.LoadLevel("TemporaryRoom");
}

void MatchmakingManager::OnJoinFailed(const std::string& message) {
  // The failure handlers only report. Nothing is retried, so the player has to press the button
  // again.
  GetLog().Error("Failed to join room: {}", message);
  SetStatus("Failed to join room. Please try again.");
}

void MatchmakingManager::OnCreateFailed(const std::string& message) {
  GetLog().Error("Failed to create room: {}", message);
  SetStatus("Failed to create room. Please try again.");
}

void MatchmakingManager::OnPlayerEntered(const NetPlayer& player) {
  GetLog().Info("Player {} joined the room.", player.nickname);
  SetStatus(fmt::format("Player {} joined!", player.nickname));
}

void MatchmakingManager::OnPlayerLeft(const NetPlayer& player) {
  GetLog().Info("Player {} left the room.", player.nickname);
  SetStatus(fmt::format("Player {} left!", player.nickname));
}

void MatchmakingManager::CheckAllPlayersReady() {
  for (const NetPlayer& player : Net(*this).CurrentRoom().players) {
    // A player who has not set the property counts as not ready. The first such player ends the
    // check, and nothing here repeats it, so it must be called again after a change.
    if (!PropertyOr(player.properties, "isReady", false))
      return GetLog().Info("Not all players are ready yet.");
  }
  GetLog().Info("All players are ready. Creating race room...");
  CreateRaceRoom();
}

void MatchmakingManager::CreateRaceRoom() {
  // For two players like the ranked room, but not visible, and marked "race" so that the two kinds
  // can be told apart by type.
  Net(*this).CreateRoom("", {.maxPlayers = 2,
                             .open = true,
                             .visible = false,
                             .properties = {{"type", std::string("race")}},
                             .listedProperties = {"type"}});
}

}  // namespace palun
