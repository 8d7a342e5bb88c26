#pragma once

#include "engine/net/net_client.h"

namespace palun {

class Text;

// "RankedScene": the ready button asks for the server's one ranked room, and the waiting room follows.
class MatchmakingManager : public Component {
 public:
  static constexpr const char* kRoomName = "RankedRoom";

  void OnReadyButtonClicked();
  // Nothing calls these two: a room made this way is left again at once, as it is not of the ranked kind.
  void CheckAllPlayersReady();
  void CreateRaceRoom();

  void OnCreate() override;

  Handle<Text> statusText;

 private:
  void SetStatus(std::string_view status);
  void OnCreatedRoom();
  void OnJoinedRoom();
  void OnJoinFailed(const std::string& message);
  void OnCreateFailed(const std::string& message);
  void OnPlayerEntered(const NetPlayer& player);
  void OnPlayerLeft(const NetPlayer& player);
};

// The ranked room: two players, listed by its kind only, so the launcher's room list never shows it.
RoomOptions RankedRoomOptions();

}  // namespace palun
