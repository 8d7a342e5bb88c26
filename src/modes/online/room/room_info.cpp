/*
 * Tells the player who is in the room, who comes and goes, and when the connection is lost. Enter
 * and leave events each show a fading toast and rebuild the room line and player list, while the
 * loss notice polls the connection every frame.
 */
#include "modes/online/room/room_info.h"

#include "engine/app.h"
#include "engine/scene/tween.h"

namespace palun {
namespace {

constexpr float kToastHold = 2;  // seconds
constexpr float kToastFade = 1;

void ShowToast(Text& toast, const std::string& message) {
  toast.SetText(message);
  toast.color.a = 1;
  // The fade of the toast before would cut this one short.
  CancelTweens(toast.Self());
  // The tween runs over hold and fade together, 3 seconds, and its progress is turned back into
  // seconds: 2.5 s in, the fade is half done and alpha is 0.5.
  Tween(toast.Self(), kToastHold + kToastFade, Ease::Linear, [&toast](float t) {
    toast.color.a = 1 - InverseLerp(kToastHold, kToastHold + kToastFade, t * (kToastHold + kToastFade));
  });
}

}  // namespace

void RoomInfoDisplay::OnCreate() {
  Net(*this).playerEntered.Add(*this, [this](const NetPlayer& player) {
    ShowPlayerJoinText(player.nickname);
    UpdateRoomInfo();
  });
  Net(*this).playerLeft.Add(*this, [this](const NetPlayer& player) {
    ShowPlayerLeftText(player.nickname);
    UpdateRoomInfo();
  });
}

void RoomInfoDisplay::OnStart() {
  // Both toasts start transparent, so their placeholder text stays hidden until the first event.
  playerJoinText->color.a = playerLeftText->color.a = 0;
  UpdateRoomInfo();
}

void RoomInfoDisplay::UpdateRoomInfo() {
  // Outside a room the last texts are left standing.
  if (!Net(*this).InRoom()) return;
  const NetRoom& room = Net(*this).CurrentRoom();
  roomInfoText->SetText(fmt::format("{} {}/{}", room.name, room.players.size(), room.maxPlayers));
  std::string list;
  for (const NetPlayer& player : room.players) list += "- " + player.nickname + "\n";
  playerListText->SetText(list);
}

void RoomInfoDisplay::ShowPlayerJoinText(const std::string& playerName) {
  ShowToast(*playerJoinText, playerName + " has joined the room!");
}

void RoomInfoDisplay::ShowPlayerLeftText(const std::string& playerName) {
  ShowToast(*playerLeftText, playerName + " has left the room!");
}

void ConnectionLossNotice::OnUpdate(float /*dt*/) {
  const NetClient& net = Net(*this);
  // On the way home the player has left on purpose.
  const bool lost = !net.IsConnected() && !GetApp().IsLoadingScene();
  // Set every frame, so the panel also goes away by itself once the connection is back or a scene
  // load begins.
  SetActive(panel, lost);
  if (lost) reasonText->SetText(net.DisconnectMessage());
}

}  // namespace palun
