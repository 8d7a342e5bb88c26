/*
 * Lets the player pick a server and connects to it. The chosen index and the list of ids live in
 * the ServerChoice service, while the component in the scene builds the buttons and shows the
 * state of the connection. A tap goes through SelectAppID to ServerChoice::ConnectToPhoton, and
 * the client's events then update the texts and lead on to the lobby and the room list.
 */
#include "modes/online/lobby/server_choice.h"

#include "engine/app.h"
#include "engine/ui/button.h"
#include "modes/online/lobby/room_list.h"

namespace palun {

void ServerChoice::ConnectToPhoton() {
  // The index is out of range while the list is still empty, or when SelectAppID did not find its
  // id.
  if (!InRange(currentAppIDIndex, appIDs)) return app_.GetLog().Error("No AppID available for connection.");
  auto& net = app_.Service<NetClient>();
  // The id must be set before Connect, and CreateRoom and the room list read it later too.
  net.applicationId = appIDs[currentAppIDIndex];
  net.Connect();
  app_.GetLog().Info("Connecting to server {}...", ServerNumber());
}

void PhotonAPPIDSwitcher::OnCreate() {
  NetClient& net = Net(*this);
  net.connected.Add(*this, &PhotonAPPIDSwitcher::OnConnected);
  net.disconnected.Add(*this, &PhotonAPPIDSwitcher::OnDisconnected);
  net.joinedLobby.Add(*this, &PhotonAPPIDSwitcher::OnJoinedLobby);
}

void PhotonAPPIDSwitcher::OnStart() {
  SetActive(ListServer, true);
  // The service gets its own copy, so the list is still there once this component is gone. It must
  // be there before a button can call ConnectToPhoton.
  Instance(GetApp()).appIDs = appIDs;
  statusText->SetText("Silahkan Pilih Server yang Diinginkan");
  GetLog().Info("Please select an AppID from the list.");
  CreateAppIDSelectionUI();
  // Back from a room or after a reload the connection still stands, but this scene has no room list yet.
  if (Net(*this).IsReady()) OnConnected();
}

// Runs each frame, so the list comes back by itself when a connection is lost.
void PhotonAPPIDSwitcher::OnUpdate(float /*dt*/) { SetActive(ListServer, !Net(*this).IsConnected()); }

void PhotonAPPIDSwitcher::CreateAppIDSelectionUI() {
  for (size_t i = 0; i < appIDs.size(); ++i) {
    Object& entry = GetScene().Instantiate(appIDButtonPrefab, *appIDButtonContainer);
    auto& button = *entry.SetName(fmt::format("Server{}", i + 1)).Get<Button>();
    button.label->SetText(fmt::format("Server {}", i + 1));
    // The id is captured by value, so the handler does not depend on the loop variable or on later
    // changes to appIDs.
    button.onClick.Add(*this, [this, id = appIDs[i]] { SelectAppID(id); });
  }
}

ServerChoice& PhotonAPPIDSwitcher::Instance(App& app) { return app.Service<ServerChoice>(); }

void PhotonAPPIDSwitcher::SelectAppID(const std::string& selectedAppID) {
  ServerChoice& choice = Instance(GetApp());
  // The third id gives index 2, shown as server 3. Of two equal ids the first is taken. An unknown
  // id gives the list's size, which ConnectToPhoton refuses.
  choice.currentAppIDIndex = static_cast<int>(std::ranges::find(appIDs, selectedAppID) - appIDs.begin());
  choice.SelectedAppID = selectedAppID;
  GetLog().Info("User selected AppID: {}", choice.ServerNumber());
  ConnectToPhoton();
  // If no attempt is under way, leave the texts alone: an error reported during the call would
  // otherwise be overwritten.
  if (!Net(*this).IsConnecting()) return;
  statusText->SetText(fmt::format("Menghubungkan ke Server {}...", choice.ServerNumber()));
  reasonText->SetText("");
}

void PhotonAPPIDSwitcher::GantiServer() {
  Net(*this).Disconnect();
  SetActive(ListServer, true);
  // Set after Disconnect, so that if the disconnected event is raised during that call, this
  // prompt replaces its text.
  statusText->SetText("Silahkan Pilih Server Lain");
}

void PhotonAPPIDSwitcher::OnConnected() {
  statusText->SetText(fmt::format("Koneksi Berhasil ke AppID: {}", Instance(GetApp()).ServerNumber()));
  // Reached from the connected event, and also from OnStart when the connection already stands.
  if (!Net(*this).JoinLobby()) GetLog().Error("The lobby cannot be joined yet.");
}

void PhotonAPPIDSwitcher::OnDisconnected(DisconnectCause cause) {
  statusText->SetText("Disconnected from Server!");
  reasonText->SetText(Net(*this).DisconnectMessage());
  GetLog().Error("{}", ToString(cause));
}

void PhotonAPPIDSwitcher::OnJoinedLobby() {
  GetLog().Info("Joined SQL Lobby, ready for room list updates.");
  GetLog().Info("Joined SQL Lobby: {}", Net(*this).LobbyName());
  if (auto* list = GetScene().FindOfType<RoomListUI>()) {
    list->UpdateRoomListDisplay();
  } else {
    GetLog().Error("RoomListUI component not found in the scene.");
  }
}

}  // namespace palun
