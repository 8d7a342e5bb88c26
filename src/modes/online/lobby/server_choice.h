#pragma once

#include "engine/net/net_client.h"
#include "engine/ui/text.h"

namespace palun {

// The servers and the player's choice among them. It outlives the launcher, so that later scenes can
// connect again.
class ServerChoice {
 public:
  explicit ServerChoice(App& app) : app_(app) {}

  void ConnectToPhoton();
  int ServerNumber() const { return currentAppIDIndex + 1; }

  std::vector<std::string> appIDs;
  int currentAppIDIndex = 0;
  std::string SelectedAppID;

 private:
  App& app_;
};

// The launcher's server list and status line.
class PhotonAPPIDSwitcher : public Component {
 public:
  static ServerChoice& Instance(App& app);

  void SelectAppID(const std::string& selectedAppID);
  void ConnectToPhoton() { Instance(GetApp()).ConnectToPhoton(); }
  void CreateAppIDSelectionUI();
  void GantiServer();

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate(float dt) override;

  std::vector<std::string> appIDs{4};  // one application id for each server
  Template appIDButtonPrefab;          // a Button
  Handle<Object> appIDButtonContainer;
  Handle<Text> statusText;
  Handle<Text> reasonText;  // why the last connection failed or ended
  Handle<Object> ListServer;

 private:
  void OnConnected();
  void OnDisconnected(DisconnectCause cause);
  void OnJoinedLobby();
};

}  // namespace palun
