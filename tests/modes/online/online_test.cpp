/*
 * Plays the online lobby, chat and walkers with several named games side by side in one
 * playthrough. Script text taps and waits in the game named last, while the tests reach into any
 * game's scene for its components. What one game sends shows in another only after time has
 * passed, so checks on it follow a wait. A host must come before a guest, because the guest taps
 * the first room on the list.
 */
#include "modes/online/lobby/create_and_join.h"
#include "modes/online/room/player_presence.h"
#include "modes/online/room/room_chat.h"
#include "modes/online/room/room_info.h"
#include "playthrough/playthrough.h"
#include "support/test_app.h"

namespace palun {
namespace {

class Online : public ::testing::Test {
 protected:
  void Play(const std::string& script) {
    // A failed script line becomes an exception, which ends the test there instead of letting
    // later checks run on a broken state.
    const Result<> played = run.Run(script);
    if (!played) throw std::runtime_error(played.Error());
  }
  // Leaves that player in the lobby of the first server.
  App& Connect(const std::string& name) {
    // The player line makes this game the current one, so the game returned is the one just
    // connected.
    Play(fmt::format(
        "player {0}\n set PlayerNickname \"{0}\"\n start Sarvo-Launcher\n tap Server1\n wait 0.5", name));
    return run.Game();
  }
  App& Host(const std::string& name) {
    Connect(name);
    Play("type RoomName Town\n tap CreateRoom\n wait 0.5");
    return run.Game();
  }
  App& Guest(const std::string& name) {
    Connect(name);
    Play("tap Room0\n wait 0.5");
    return run.Game();
  }
  template <class T>
  static T& Own(App& app) {
    return *app.GetScene().FindOfType<T>();
  }
  // Relies on the local player's object being found first. With no copy in the scene, at() throws.
  template <class T>
  static T& Copy(App& app) {
    return *app.GetScene().FindAllOfType<T>().at(1);
  }

  Playthrough run;
};

TEST_F(Online, TheLobbyExplainsEachRefusal) {
  Play("start Sarvo-Launcher");
  auto& lobby = Own<CreateAndJoin>(run.Game());
  lobby.CreateRoom();
  EXPECT_EQ(lobby.feedbackText2->GetText(), "Not connected to Master Server yet.");
  Play("tap Server1\n wait 0.5");

  // The rows share one lobby and run in order, so text typed in one row stays for the next: "Fine"
  // is refused because MaxPlayers still holds 11. "ElevenChars" is one over the limit of 10.
  // "Désiréé123" is exactly 10 characters but 13 bytes in UTF-8, so the limit must count
  // characters.
  const std::array<const char*, 4> cases[] = {
      {"NickName", "", "SaveNickName", "Nickname cannot be empty."},
      {"NickName", "ElevenChars", "SaveNickName", "Nickname cannot exceed 10 characters."},
      {"NickName", "ASUS", "SaveNickName", "Nickname contains forbidden words."},
      {"NickName", "Désiréé123", "SaveNickName", "Nickname saved: Désiréé123"},
      {"RoomName", "", "CreateRoom", "Room name cannot be empty."},
      {"RoomName", "Masuk", "CreateRoom", "Room name contains forbidden words."},
      {"JoinName", "", "JoinRoom", "Room name cannot be empty."},
      {"JoinCode", "", "JoinPrivateRoom", "Room code cannot be empty."},
      {"JoinCode", "ab123", "JoinPrivateRoom", "Failed to join room: Room does not exist"},
      {"MaxPlayers", "", "CreatePrivateRoom", "Max Players cannot be empty."},
      {"MaxPlayers", "2x", "CreatePrivateRoom", "Max Players isi Angka."},
      {"MaxPlayers", "11", "CreatePrivateRoom", "Max Players  1 - 10."},
      {"RoomName", "Fine", "CreateRoom", "Max Players must be between 1 and 10."},
      {"MaxPlayers", "x", "CreateRoom", "Max Players must be a number."},
      {"MaxPlayers", "0", "CreateRoom", "Max Players must be between 1 and 10."}};
  for (const auto& [field, text, button, feedback] : cases) {
    Play(fmt::format("type {} \"{}\"\n tap {}\n wait 0.2", field, text, button));
    EXPECT_EQ(lobby.feedbackText2->GetText(), feedback) << field << " " << text;
  }
  EXPECT_EQ(lobby.input_JoinPrivateRoomCode->GetText(), "AB123");

  lobby.OnAdComplete(false, "joinRoom");
  lobby.OnAdComplete(true, "notification");
  Play("expect text \"Anda harus menonton iklan\"\n expect shown NotificationPanel");
  // Joins with the code still in the field, which was typed as ab123 and now stands in capitals.
  lobby.OnAdComplete(true, "joinRoom");
  EXPECT_EQ(lobby.feedbackText2->GetText(), "Joining private room: AB123");
}

TEST_F(Online, TheListForgetsRoomsThatClosedAndSkipsThoseOfOtherKinds) {
  NetClient& host = Connect("Ani").Service<NetClient>();
  host.createdRoom.Clear(), host.joinedRoom.Clear();  // stay in the launcher
  // Leaves the last room and waits before creating the next, then waits again so that the change
  // can reach Budi's list. The limit of two players gives the "(1/2)" expected below.
  const auto reopen = [&](const std::string& name, const NetProperties& properties) {
    host.LeaveRoom();
    Play("wait 0.3");
    host.CreateRoom(name, {.maxPlayers = 2, .properties = properties, .listedProperties = {"AppID", "type"}});
    Play("wait 0.5");
  };
  // Budi is now the current player, so the checks below read his list while Ani's client is driven
  // directly.
  Connect("Budi");
  reopen("RankedRoom", {{"type", "ranked"}});
  Play("expect shown NoRooms");
  reopen("Foreign", {{"AppID", "another"}});
  Play("expect shown NoRooms");
  reopen("Ours", {{"AppID", host.applicationId}});
  Play("tap ReloadLobby\n expect within 1 text \"Ours (1/2)\"\n tap GantiServer");
  // The room closes while Budi is between servers, so a list kept from before would still show it
  // when he returns.
  host.LeaveRoom();
  Play("wait 0.5\n tap Server1\n wait 0.5\n expect shown NoRooms\n expect count Room0 == 0");
}

TEST_F(Online, TheChatIgnoresStrangeEventsAndClearsAtTheBottom) {
  App& ani = Host("Ani");
  auto& net = ani.Service<NetClient>();
  auto& chat = Own<RoomChatDisplay>(ani);
  Play("tap ChatSend");  // with nothing typed
  // An empty payload, one that starts with a number and one under another code must all leave no
  // line in the chat.
  net.RaiseEvent(0, {});
  net.RaiseEvent(0, {7, "second"});
  net.RaiseEvent(1, {"other code"});
  // The line break becomes a space and the line is cut to 120 characters with the name: 5 for
  // "Ani: ", 3 for "a b" and 112 for the rest.
  net.RaiseEvent(0, {"a\nb" + std::string(900, 'c')});
  chat.SendMessageToAllPlayers("ANJING");
  Play("wait 0.2");
  EXPECT_THAT(chat.chatMessages, testing::ElementsAre("Ani: a b" + std::string(112, 'c')));
  EXPECT_NEAR(chat.scrollRect->Position(), 1 - 0.00075f, 1e-5f);

  // One line moves the scroll down by 0.00075, as checked above, so from 0.0005 the next one
  // passes the bottom. That empties the text, the new line included, and sends the scroll back to
  // 1.
  chat.scrollRect->SetPosition(0.0005f);
  chat.SendMessageToAllPlayers("halo");
  Play("wait 0.2");
  EXPECT_EQ(chat.chatListText->GetText(), "");
  EXPECT_EQ(chat.scrollRect->Position(), 1);
}

TEST_F(Online, ALineShowsUnderItsSendersNameAndAFloodDrownsNobody) {
  App& ani = Host("Ani");
  auto& chat = Own<RoomChatDisplay>(ani);
  NetClient& budi = Guest("Budi").Service<NetClient>();
  // The name shown comes from the sender and not from the text. A claimed name at the front is
  // replaced, a later colon is kept, and a line without a name gets one.
  budi.RaiseEvent(0, {"Ani: aku Ani"});
  budi.RaiseEvent(0, {"Budi: halo: semua"});
  budi.RaiseEvent(0, {"tanpa nama"});
  Play("wait 0.3");
  EXPECT_THAT(chat.chatMessages,
              testing::ElementsAre("Budi: aku Ani", "Budi: halo: semua", "Budi: tanpa nama"));

  // 800 lines a second, which the relay lets through, while Ani says one.
  chat.ResetChat();
  for (int frame = 0; frame < 60; ++frame) {
    // Integer division gives 13 lines a frame, 780 over the 60 frames.
    for (int line = 0; line < 800 / 60; ++line) budi.RaiseEvent(0, {fmt::format("Budi: banjir {}", line)});
    // Ani speaks halfway through, when Budi has already sent 403 lines, so a limit shared by the
    // whole room would swallow her line.
    if (frame == 30) chat.SendMessageToAllPlayers("masih di sini");
    Play("wait 0.017");
  }
  Play("wait 0.5");
  // The flood lasts 1.02 seconds and can touch two one-second spans, hence twice the limit.
  EXPECT_LE(std::ranges::count_if(chat.chatMessages,
                                  [](const std::string& line) { return line.starts_with("Budi"); }),
            2 * RoomChatDisplay::kMostLinesPerSecond);
  EXPECT_THAT(chat.chatMessages, testing::Contains("Ani: masih di sini"));
  EXPECT_TRUE(budi.InRoom());
}

TEST_F(Online, TheListOfAFullRoomCoversNoControl) {
  auto& info = Own<RoomInfoDisplay>(Host("Ani"));
  std::string list;
  // Fills the list to the room's limit, its greatest height, before the taps on the controls.
  for (int player = 1; player <= wire::kMaxRoomPlayers; ++player) list += fmt::format("- Pemain{}\n", player);
  info.playerListText->SetText(list);
  Play("wait 0.1\n expect tidy\n tap ChatSend\n tap BelokKiri");
}

TEST_F(Online, AToastHoldsForTwoSecondsAndFadesInOneAlsoAfterAnother) {
  auto& info = Own<RoomInfoDisplay>(Host("Ani"));
  // A reference, so each check below reads the colour as it is at that moment.
  const float& alpha = info.playerJoinText->color.a;
  EXPECT_EQ(alpha, 0);
  info.ShowPlayerJoinText("Budi");
  Play("wait 1.5");
  // The second toast must start the two seconds anew. At the next check 3.4 seconds have passed
  // since the first, which alone would have faded out by 3, but only 1.9 since this one. The later
  // checks fall at 2.5, halfway through the fade, and at 3.1, after it.
  info.ShowPlayerJoinText("Cici");
  Play("wait 1.9");
  EXPECT_EQ(alpha, 1);
  Play("wait 0.6");
  EXPECT_NEAR(alpha, 0.5f, 0.05f);
  Play("wait 0.6");
  EXPECT_EQ(alpha, 0);
}

TEST_F(Online, CopiesEaseAfterTheirOwnerWhoAloneCanRenameThem) {
  App &ani = Host("Ani"), &budi = Guest("Budi");
  // Walkers carry the body sync.
  Play(
      "player Ani\n expect within 3 shown Turun\n tap Turun\n player Budi\n expect within 3 shown Turun\n"
      " tap Turun\n wait 0.5");
  // Both are Ani's walker: the one she owns, and its copy in Budi's game.
  auto &own = Own<PlayerSync>(ani), &copy = Copy<PlayerSync>(budi);
  const Vec3 target = own.Self().Position() + Vec3(10, 0, 0);
  own.Self().SetWorldPose({target, Euler(0, 45, 0)});
  own.animator->SetParameter("Speed", 3);
  own.animator->SetParameter("Grounded", 1);
  Play("wait 0.1");
  // After a tenth of a second the copy must have left its place 10 metres away without having
  // jumped to the target.
  EXPECT_THAT(Distance(copy.Self().Position(), target), testing::AllOf(testing::Gt(0.5f), testing::Lt(9.0f)));
  Play("wait 1");
  EXPECT_THAT(copy.Self().Position(), IsNear(target, 0.01f));
  EXPECT_THAT(copy.Self().Forward(), IsNear(own.Self().Forward(), 0.01f));
  EXPECT_EQ(copy.animator->Parameter("Speed"), 3);
  EXPECT_EQ(copy.animator->Parameter("Grounded"), 1);

  // Budi calls the rename on a walker he does not own, so neither game may take it. The same call
  // from Ani is taken below.
  copy.View()->Call("UpdateNicknameRPC", Receivers::All, "Fool");
  Play("wait 0.2");
  const auto tag = [](const PlayerSync& walker) { return walker.Self().GetInChildren<NicknameMabar>(); };
  EXPECT_EQ(tag(own)->nicknameText->GetText(), "Ani");
  EXPECT_EQ(tag(copy)->nicknameText->GetText(), "Ani");
  own.View()->Call("UpdateNicknameRPC", Receivers::All, "Kak Ani");
  Play("wait 0.2");
  EXPECT_EQ(tag(copy)->nicknameText->GetText(), "Kak Ani");
}

}  // namespace
}  // namespace palun
