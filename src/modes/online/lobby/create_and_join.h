#pragma once

#include <optional>

#include "engine/net/net_client.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "modes/online/word_filter.h"

namespace palun {

// The lobby panel: the nickname, creating and joining rooms, and the way to ranked play.
class CreateAndJoin : public Component, public WordFilter {
 public:
  void SaveNickName();       // from the first-time pop-up
  void GantiSaveNickName();  // from the change panel
  void CreateRoom();
  void CreatePrivateRoom();
  void JoinRoom() { JoinRoomInList(input_Join->GetText()); }
  void JoinRoomInList(const std::string& RoomName);
  void JoinPrivateRoom();
  void LoadSceneRanked();
  void LoadInGameLevel();
  void OnAdComplete(bool adWatched, std::string_view action);
  std::string GenerateUniqueCode();

  void OnCreate() override;
  void OnUpdate(float dt) override;

  Handle<TextField> input_Create, inputMaxRoom, input_Join;
  Handle<TextField> input_PrivateRoomCode, input_JoinPrivateRoomCode;
  Handle<TextField> input_NickName, input_NickName2;
  Handle<Text> NicknameUser;
  Handle<Text> feedbackText;   // the connection
  Handle<Text> feedbackText2;  // the last action
  Handle<Button> createButton, joinButton, saveNickNameButton, createPrivateRoomButton, joinPrivateRoomButton;
  Handle<Button> cname;
  Handle<Object> PopupNickname, notificationPanel;
  bool isLoadingLevel = false;

 private:
  // Shows the refusal unless the condition holds, and returns the condition.
  bool Require(bool condition, std::string_view refusal);
  bool RequireReady();
  bool AdoptNickname(const std::string& nickname);
  std::optional<int> ReadMaxPlayers(std::string_view notANumber, std::string_view outOfRange);
  void Join(const std::string& name, std::string_view whenEmpty, std::string_view announcement);
  void SetActionsUsable(bool usable);
  void OnEntered(const std::string& feedback);
  void OnRefused(const std::string& feedback);
};

}  // namespace palun
