#pragma once

#include "engine/net/net_client.h"
#include "engine/ui/text.h"

namespace palun {

// The room's name and players, and a toast for each who comes or goes.
class RoomInfoDisplay : public Component {
 public:
  void UpdateRoomInfo();
  void ShowPlayerJoinText(const std::string& playerName);
  void ShowPlayerLeftText(const std::string& playerName);

  void OnCreate() override;
  void OnStart() override;

  Handle<Text> roomInfoText, playerListText, playerJoinText, playerLeftText;
};

// Shows `panel`, with the reason, while the player is in no room. For scenes that make sense only in one.
class ConnectionLossNotice : public Component {
 public:
  void OnUpdate(float dt) override;

  Handle<Object> panel;
  Handle<Text> reasonText;
};

}  // namespace palun
