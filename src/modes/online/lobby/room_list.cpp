/*
 * Keeps a list on screen of the rooms that can be joined. Reports from the client change
 * cachedRoomList, and UpdateRoomListDisplay then brings the visible entries into line with it,
 * reusing those whose room is still listed. Tapping an entry passes its room name to the
 * CreateAndJoin panel, which makes the request.
 */
#include "modes/online/lobby/room_list.h"

#include "modes/online/lobby/create_and_join.h"

namespace palun {
namespace {

// A room with 2 of 2 players is not offered, but it stays in the cache and can return when
// somebody leaves.
bool CanBeJoined(const RoomReport& room) {
  return room.open && room.visible && room.playerCount < room.maxPlayers;
}

}  // namespace

void Room::JoinRoom() {
  if (auto* panel = GetScene().FindOfType<CreateAndJoin>()) {
    panel->JoinRoomInList(roomName);
  } else {
    GetLog().Error("CreateAndJoin component not found in the scene.");
  }
}

void RoomListUI::OnCreate() {
  GetScene().SetInstance(this);
  NetClient& net = Net(*this);
  net.connected.Add(*this, [&net] {
    // Another listener to the same event may have joined the lobby already, so check first.
    if (!net.InLobby()) net.JoinLobby();
  });
  net.joinedLobby.Add(*this, &RoomListUI::OnJoinedLobby);
  net.roomListUpdated.Add(*this, &RoomListUI::OnRoomListUpdate);
}

void RoomListUI::OnJoinedLobby() {
  GetLog().Info("Joined SQL Lobby RoomListUI: {}", Net(*this).LobbyName());
  // The whole list follows, and says nothing of the rooms that closed while we were away.
  cachedRoomList.clear();
  UpdateRoomListDisplay();
}

void RoomListUI::OnRoomListUpdate(const std::vector<RoomReport>& reports) {
  // Reports are applied as changes: a removed room is erased, a known one overwritten, and a room
  // that is not mentioned stays as it was.
  for (const RoomReport& report : reports) {
    if (report.removed) {
      cachedRoomList.erase(report.name);
    } else {
      cachedRoomList[report.name] = report;
    }
  }
  for (const auto& [name, room] : cachedRoomList) {
    GetLog().Info("Room Name: {} | Open: {} | Visible: {}", name, room.open ? "True" : "False",
                  room.visible ? "True" : "False");
    if (CanBeJoined(room)) GetLog().Info("Room valid for display: {}", name);
  }
  UpdateRoomListDisplay();
}

void RoomListUI::UpdateRoomListDisplay() {
  // An entry stays with its room, so that a finger on it neither loses its tap nor joins another room.
  std::map<std::string, Room*> shown;
  // Empties allRooms so that it can be rebuilt below, and indexes the old entries by room name.
  // Empty handles are dropped.
  for (Object* entry : std::exchange(allRooms, {})) {
    if (entry) shown[entry->Get<Room>()->roomName] = entry->Get<Room>();
  }
  for (const auto& [name, report] : cachedRoomList) {
    // contains() must come before at(), which throws on a missing key. Rooms without the property,
    // such as private ones, are not public.
    const bool isPublic = report.properties.contains(kAppIdProperty) &&
                          report.properties.at(kAppIdProperty) == NetValue(Net(*this).applicationId);
    if (!isPublic || !CanBeJoined(report)) continue;
    // Extracting takes the entry out of the map, so whatever is left in shown after the loop has
    // no room to show any more.
    const auto kept = shown.extract(name);
    Room* room = kept ? kept.mapped() : NewEntry();
    if (!room) continue;
    room->roomName = name;
    room->Name->SetText(fmt::format("{} ({}/{})", name, report.playerCount, report.maxPlayers));
    // The size is read before the entry is added, so it is the entry's own index: the first is
    // Room0 at place 0. The cache is a std::map, so entries are ordered by room name.
    room->Self().SetName(fmt::format("Room{}", allRooms.size())).SetSiblingIndex(allRooms.size());
    allRooms.emplace_back(room->Self());
  }
  // These rooms closed, filled up or were hidden. Deactivating comes first, so the entry is off
  // before it is destroyed.
  for (const auto& [name, gone] : shown) gone->Self().SetActive(false).Destroy();

  SetActive(emptyHint, allRooms.empty());
  feedbackText->SetText(fmt::format("Room list refreshed. Total rooms displayed: {}", allRooms.size()));
  GetLog().Info("Total rooms displayed: {}", allRooms.size());
}

Room* RoomListUI::NewEntry() {
  Object& entry = GetScene().Instantiate(RoomPrefab, *content);
  // The caller skips a null result, so a prefab without a Room costs an error for each room but
  // leaves no stray entry behind.
  if (auto* room = entry.Get<Room>()) return room;
  GetLog().Error("RoomPrefab is missing the Room component!");
  entry.Destroy();
  return nullptr;
}

void RoomListUI::RefreshRoomList() {
  if (!Net(*this).InLobby()) {
    feedbackText->SetText("Not connected to the lobby. Please try again later.");
    GetLog().Warning("Not connected to the lobby. Unable to refresh room list.");
    return;
  }
  GetLog().Info("Manual refresh: Refreshing Room List...");
  feedbackText->SetText("Refreshing room list...");
  UpdateRoomListDisplay();
}

void RoomListUI::ReloadSceneWithSync() {
  Net(*this).LoadLevel(GetScene().Name());
  feedbackText->SetText("Scene is reloading with sync...");
}

}  // namespace palun
