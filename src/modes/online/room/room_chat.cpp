/*
 * Sends typed lines as room events and shows the ones that arrive. Sending goes through the word
 * filter and prefixes the nickname; receiving replaces that prefix with the name of the event's
 * sender, limits each sender's rate, cuts the line and appends it. The text view and chatMessages
 * grow together and are cleared together.
 */
#include "modes/online/room/room_chat.h"

#include "engine/app.h"

namespace palun {
namespace {

// What the sender typed: the line without the name it claims, which may be anybody's.
std::string_view Typed(std::string_view line, std::string_view nickname) {
  constexpr std::string_view kColon = ": ";
  // The full nickname is tried first because it may itself hold a colon: for "A: B", the line "A:
  // B: hi" gives "hi", where the search below would give "B: hi".
  if (line.starts_with(nickname) && line.substr(nickname.size()).starts_with(kColon)) {
    return line.substr(nickname.size() + kColon.size());
  }
  const size_t colon = line.find(kColon);
  return colon == std::string_view::npos ? line : line.substr(colon + kColon.size());
}

}  // namespace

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
  // Under the name of the player the relay says sent it.
  const NetPlayer* sender = Net(*this).FindPlayer(event.sender);
  if (!text || !sender || !Admits(event.sender)) return;
  const std::string said = fmt::format("{}: {}", sender->nickname, Typed(*text, sender->nickname));
  // Cut as code points, not bytes, so a multi-byte character is never split. Control characters
  // then become spaces, so a line break cannot fake a second line.
  std::u32string line = DecodeUtf8(said).substr(0, kLongestLine);
  std::ranges::replace_if(
      line, [](char32_t code) { return code < U' '; }, U' ');
  chatMessages.push_back(EncodeUtf8(line));
  chatListText->Append(chatMessages.back() + "\n");
  scrollRect->SetPosition(scrollRect->Position() - scrollDecreaseAmount);
  // From 1, with nothing else moving the view, the 1334th line takes the position to zero or below
  // and clears the chat.
  if (scrollRect->Position() <= 0) ResetChat();
}

bool RoomChatDisplay::Admits(int sender) {
  const double now = GetClock().realTime;
  Flow& flow = flows_[sender];
  // The second runs from the sender's first line in it: four lines pass, a fifth is refused, and
  // the count starts over once a full second has gone by.
  if (now - flow.secondStart >= 1) flow = {.secondStart = now};
  return ++flow.lines <= kMostLinesPerSecond;
}

void RoomChatDisplay::ResetChat() {
  chatMessages.clear();
  chatListText->SetText("");
  scrollRect->SetPosition(1);
}

}  // namespace palun
