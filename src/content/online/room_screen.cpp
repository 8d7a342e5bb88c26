/*
 * Builds the canvas that a room's scenes share: the player list and chat at the left, the toasts
 * and the connection notice at the top. RoomInfoDisplay, RoomChatDisplay and ConnectionLossNotice
 * all sit on the canvas root, and the helpers here store the widgets they make in those
 * components' fields. FadeWithText then ties each toast's pill to its text from frame to frame.
 */
#include "content/online/room_screen.h"

#include "engine/ui/screen_kit.h"
#include "modes/online/room/room_chat.h"
#include "modes/online/room/room_info.h"

namespace palun {
namespace {

using namespace theme;

constexpr int kSortOrder = 5;  // over the riding controls
constexpr Color kGlass = kPanel.WithAlpha(0.72f);
// The chat's lines are shadowed, so its sheet can let more of the ride show through.
constexpr Color kChatGlass = kPanel.WithAlpha(0.45f);
// The side column, the toasts and the loss notice all start at this height, which keeps the top
// row free for the scene.
constexpr float kBelowTopBar = kMargin + kTouchSize + kGap;
constexpr float kChatWidth = 340;
constexpr size_t kChatLines = 5;
constexpr float kChatTextSize = 17;
constexpr size_t kLongestMessage = 100;
// In view at once; a fuller room scrolls, so that its list never pushes the chat onto the controls.
constexpr size_t kListedPlayers = 5;
constexpr float kPlayerTextSize = 15;

// Lets the pill behind a toast fade along with it.
class FadeWithText : public Component {
 public:
  // `text` is read unchecked, so it must be set as soon as the component is added, as AddToast
  // does.
  void OnLateUpdate(float /*dt*/) override { Self().Get<RectTransform>()->opacity = text->color.a; }

  Handle<Text> text;
};

Widget AddChat(ScreenKit& ui) {
  // The newest lines are always in view, on a sheet that is only a little longer than its window.
  constexpr float kSlack = 2;
  // Five lines of 17 come to 85 times the line height, plus 2 of slack above and 2 below.
  constexpr float kHeight = kChatLines * kChatTextSize * Text::kLineHeight + 2 * kSlack;
  auto& chat = ui.Root().Add<RoomChatDisplay>();
  const Widget panel = ui.Panel("Chat", [&] {
    const Widget log =
        ui.List("ChatLog", [&] {
            chat.chatListText =
                ui.Label("ChatLines", "").Style(Font::Regular, kChatTextSize).Left().Wrapped().Shadowed();
            // The cap matches the window's height, so raising kChatLines alters both together.
            chat.chatListText->lastLines = kChatLines;
          }).Size(0, kHeight);
    chat.scrollRect = log;
    // The sheet is 2 longer than the window. Its padding takes 4, which leaves room for the five
    // lines and 2 to spare, and Align::End holds them at the foot, so a short chat starts at the
    // bottom.
    Widget(chat.scrollRect->content->Self())
        .Size(0, kHeight + kSlack)
        .Padding(6, kSlack)
        .Aligned(Align::End, Align::Stretch);
    // A drag to the end of the sheet would clear the chat.
    log.As<UiImage>().blocksTouches = false;
    ui.Row("Compose", [&] {
      chat.chatInputField = ui.Field("ChatInput", "Tulis pesan...").Flex();
      chat.chatInputField->characterLimit = kLongestMessage;
      chat.sendButton = ui.Button("ChatSend", Icon::Send).Accent();
    });
  });
  return panel.Backed(kChatGlass).Padding(8, 8).Spacing(4).Size(kChatWidth, 0);
}

// The info panel flexes, so it takes what the chat button leaves of the 340 that the top row
// shares with the chat below.
void AddSideColumn(ScreenKit& ui, RoomInfoDisplay& info) {
  ui.Column("RoomSide", [&] {
      const Widget top = ui.Row("Top", [&] {
        const Widget roomInfo = ui.Panel("RoomInfo", [&] {
          ui.Row("Heading", [&] {
            ui.Symbol(Icon::Group, 26, kAccent);
            info.roomInfoText = ui.Label("RoomHeader", "").Style(Font::Bold, 20).Left().Flex();
          });
          constexpr float kHeight = kListedPlayers * kPlayerTextSize * Text::kLineHeight;
          ui.List("Players", [&] {
              info.playerListText = ui.Label("PlayerList", "").Style(Font::Regular, kPlayerTextSize).Left();
            }).Size(0, kHeight);
        });
        roomInfo.Backed(kGlass).Padding(14, 8).Spacing(2).Flex();
      });
      top.Aligned(Align::Start, Align::Start).Size(kChatWidth, 0);
      const Widget chat = AddChat(ui);
      // The button stands in the top row but switches the chat, which is built after that row, so
      // the row is entered a second time once the chat exists.
      ui.Inside(top.Self(), [&] { ui.Button("ToggleChat", Icon::Chat).Toggles(chat.Self()); });
    }).At(Anchor::TopLeft, {kMargin, kBelowTopBar});
}

// Returns the label and not the pill, because RoomInfoDisplay works on the text; the pill follows
// that text's alpha by itself.
Widget AddToast(ScreenKit& ui, std::string name, Color tint) {
  const Widget pill = ui.Row(std::move(name), [&] { ui.Label("Message", "").Style(Font::Bold, 22, tint); });
  pill.Backed(kPanel, UiImage::kRound).Padding(22, 8).As<UiImage>().blocksTouches = false;
  // The label is the row's only child, so the first one is it.
  const Widget message(*pill.Self().Children().front());
  pill.Self().Add<FadeWithText>().text = message;
  return message;
}

void AddLossNotice(ScreenKit& ui) {
  // The component goes on the root and not on the panel, which starts hidden: a component there
  // would not start until something else had shown it.
  auto& notice = ui.Root().Add<ConnectionLossNotice>();
  const Widget connectionLost = ui.Panel("ConnectionLost", [&] {
    ui.Row("Heading", [&] {
      ui.Symbol(Icon::NoNetwork, 30, kBad);
      ui.Title("Disconnected from Server!").Style(Font::Display, 24);
    });
    notice.reasonText = ui.Label("Reason", "").Style(Font::Regular, 18, kBad);
    ui.Label("Advice", "Kembali ke garasi untuk menyambung lagi.").Style(Font::Regular, 18, kFaintText);
  });
  notice.panel = connectionLost.Backed(kSolidPanel)
                     .Padding(24, 16)
                     .Aligned(Align::Centre, Align::Centre)
                     .At(Anchor::Top, {0, kBelowTopBar})
                     .Hidden();
}

}  // namespace

// `info` is complete only after both the side column and the toasts are built, since each fills in
// some of its texts.
void AddRoomScreen(Scene& scene) {
  ScreenKit ui(scene, "CanvasRoom", kSortOrder);
  auto& info = ui.Root().Add<RoomInfoDisplay>();
  AddSideColumn(ui, info);
  const Widget toasts = ui.Column("Toasts", [&] {
    info.playerJoinText = AddToast(ui, "JoinToast", kGood);
    info.playerLeftText = AddToast(ui, "LeftToast", kAccent);
  });
  toasts.Aligned(Align::Start, Align::Centre).At(Anchor::Top, {0, kBelowTopBar});
  AddLossNotice(ui);
}

}  // namespace palun
