#include "modes/online/room/room_chat.h"

#include "engine/app.h"

namespace palun {

void RoomChatDisplay::OnStart() { sendButton->onClick.Add(*this, &RoomChatDisplay::OnSendButtonClicked); }

void RoomChatDisplay::OnUpdate(float /*dt*/) {
  // Among the typed keys, because a focused field keeps the keyboard from the game's controls.
  if (std::ranges::count(GetInput().TypedKeys(), Key::Return) > 0) OnSendButtonClicked();
}

void RoomChatDisplay::OnSendButtonClicked() {
  const std::string message = chatInputField->GetText();
  if (message.empty()) return;
  SendMessageToAllPlayers(message);
  chatInputField->SetText("");
}

void RoomChatDisplay::SendMessageToAllPlayers(const std::string& message) {
  if (ContainsForbiddenWords(message)) return;
  NetClient& net = Net(*this);
  net.RaiseEvent(CHAT_EVENT_CODE, {net.LocalPlayer().nickname + ": " + message});
}

void RoomChatDisplay::OnEvent(const RoomEvent& event) {
  if (event.code != CHAT_EVENT_CODE || event.content.empty()) return;
  const auto* text = std::get_if<std::string>(&event.content.front());
  if (!text) return;
  std::u32string line = DecodeUtf8(*text).substr(0, kLongestLine);
  std::ranges::replace_if(
      line, [](char32_t code) { return code < U' '; }, U' ');
  chatMessages.push_back(EncodeUtf8(line));
  chatListText->SetText(chatListText->GetText() + chatMessages.back() + "\n");
  scrollRect->SetPosition(scrollRect->Position() - scrollDecreaseAmount);
  if (scrollRect->Position() <= 0) ResetChat();
}

void RoomChatDisplay::ResetChat() {
  chatMessages.clear();
  chatListText->SetText("");
  scrollRect->SetPosition(1);
}

}  // namespace palun
