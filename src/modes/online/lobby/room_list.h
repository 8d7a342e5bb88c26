#pragma once

#include "engine/net/net_client.h"
#include "engine/ui/text.h"

namespace palun {

// The room property that marks a public room, with the application id that it was made under.
inline constexpr char kAppIdProperty[] = "AppID";

// One entry of the room list.
class Room : public Component {
 public:
  void JoinRoom();

  Handle<Text> Name;
  std::string roomName;
};

// The public rooms of the chosen server that have a free place.
class RoomListUI : public Component {
 public:
  void UpdateRoomListDisplay();
  // Shows the cache again; the service sends changes without being asked.
  void RefreshRoomList();
  void ReloadSceneWithSync();
  void OnRoomListUpdate(const std::vector<RoomReport>& reports);

  void OnCreate() override;

  Template RoomPrefab;  // with a Room
  Handle<Object> content;
  Handle<Object> emptyHint;  // shown while nothing is listed
  Handle<Text> feedbackText;
  std::vector<Handle<Object>> allRooms;
  std::map<std::string, RoomReport> cachedRoomList;

 private:
  void OnJoinedLobby();
  Room* NewEntry();
};

}  // namespace palun
