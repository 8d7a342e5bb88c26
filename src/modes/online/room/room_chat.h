#pragma once

#include "engine/net/net_client.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "modes/online/word_filter.h"

namespace palun {

// The room's text chat. A line reaches its sender the same way as everybody else.
class RoomChatDisplay : public Component, public WordFilter {
 public:
  static constexpr uint8_t CHAT_EVENT_CODE = 0;
  // Of the scroll position, per line. The chat is cleared when that reaches the bottom.
  static constexpr float scrollDecreaseAmount = 0.00075f;
  // Characters, with the nickname. Anything beyond is cut off, so that no peer can swamp the screen.
  static constexpr size_t kLongestLine = 120;
  // Lines shown of one player in a second; the rest of a flood is dropped, and the others still read.
  static constexpr int kMostLinesPerSecond = 4;

  void OnSendButtonClicked();
  // A line with a forbidden word is dropped without a sign.
  void SendMessageToAllPlayers(const std::string& message);
  void ResetChat();

  void OnEnable() override { Net(*this).eventReceived.Add(*this, &RoomChatDisplay::OnEvent); }
  void OnDisable() override { Net(*this).eventReceived.Remove(*this); }
  void OnStart() override;
  void OnUpdate(float dt) override;

  Handle<Text> chatListText;
  Handle<TextField> chatInputField;
  Handle<Button> sendButton;
  Handle<ScrollView> scrollRect;
  std::vector<std::string> chatMessages;

 private:
  struct Flow {
    double secondStart = 0;
    int lines = 0;
  };

  void OnEvent(const RoomEvent& event);
  bool Admits(int sender);

  std::map<int, Flow> flows_;  // by actor
};

}  // namespace palun
