/*
 * Runs the lobby panel: it checks what the player typed, asks the network client for a room, and
 * loads the game level once the client reports success. Requests only start something; the answer
 * comes later through the four events hooked up in OnCreate, which end in OnEntered or OnRefused.
 * Checks go through Require, which puts the refusal on the panel. Public rooms carry the
 * application id that the room list filters by, while private ones are reached by a generated code
 * that is also their name.
 */
#include "modes/online/lobby/create_and_join.h"

#include <charconv>

#include "catalogue/keys.h"
#include "engine/app.h"
#include "modes/online/lobby/room_list.h"

namespace palun {
namespace {

constexpr int kMostPlayers = 10;
constexpr int kCodeLength = 5;
constexpr std::string_view kCodeAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr char kPrivateLobby[] = "sqlLobby";

// A whole number, which may have a sign and blanks around it.
std::optional<int> ParseInteger(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);
  // std::from_chars accepts a minus sign but no plus sign, so "+5" would fail without this.
  if (text.starts_with('+')) text.remove_prefix(1);
  int number = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  // The whole text must be used up: "12a" is refused, and so are an empty text and a number too
  // large for int.
  return error == std::errc() && end == text.end() ? std::optional(number) : std::nullopt;
}

}  // namespace

void CreateAndJoin::OnCreate() {
  NetClient& net = Net(*this);
  feedbackText2->SetText("Kamu Sudah Konek ke Server !.");
  const std::string nickname = Store().GetString(keys::kPlayerNickname);
  // The pop-up shows when no nickname is stored, or when the client refuses the stored one.
  SetActive(PopupNickname, nickname.empty() || !net.SetNickname(nickname));
  // The buttons stay off until OnUpdate finds a connection.
  SetActionsUsable(false);
  SetActive(notificationPanel, false);

  net.createdRoom.Add(*this, [this] { OnEntered("Room created successfully!"); });
  net.joinedRoom.Add(*this, [this, &net] { OnEntered("Joined room: " + net.CurrentRoom().name); });
  net.createRoomFailed.Add(*this,
                           [this](const std::string& why) { OnRefused("Room creation failed: " + why); });
  net.joinRoomFailed.Add(*this, [this](const std::string& why) { OnRefused("Failed to join room: " + why); });
}

void CreateAndJoin::OnUpdate(float /*dt*/) {
  const NetClient& net = Net(*this);
  SetActionsUsable(net.IsConnected());
  if (net.IsConnected()) {
    NicknameUser->SetText("Selamat Datang Kembali ! \n" + net.LocalPlayer().nickname);
    feedbackText->SetText("Berhasil Connect ke Server, Ready to create/join rooms!");
  } else {
    feedbackText->SetText("Server Penuh/Blom Connect Ke Server,  Pilih Server lain.");
  }
}

void CreateAndJoin::SetActionsUsable(bool usable) {
  for (Button* button :
       {createButton, joinButton, saveNickNameButton, createPrivateRoomButton, joinPrivateRoomButton}) {
    button->interactable = usable;
  }
  // Unlike the buttons above, this one stays usable without a connection.
  cname->interactable = true;
}

// Returning the condition lets callers chain checks with && or ||. The chain stops at the first
// failure, so the text shown belongs to that one.
bool CreateAndJoin::Require(bool condition, std::string_view refusal) {
  if (!condition) feedbackText2->SetText(refusal);
  return condition;
}

bool CreateAndJoin::RequireReady() {
  return Require(Net(*this).IsReady(), "Not connected to Master Server yet.");
}

bool CreateAndJoin::AdoptNickname(const std::string& nickname) {
  // Length is counted in decoded characters, not bytes, so an accented letter that takes two bytes
  // in UTF-8 counts once. The client is asked last, when all the other checks have passed.
  if (!Require(!nickname.empty(), "Nickname cannot be empty.") ||
      !Require(DecodeUtf8(nickname).size() <= wire::kMaxNicknameLength,
               "Nickname cannot exceed 10 characters.") ||
      !Require(!ContainsForbiddenWords(nickname), "Nickname contains forbidden words.") ||
      !Net(*this).SetNickname(nickname)) {
    return false;
  }
  // Stored only after the client has taken the name, so a refused one does not replace the name
  // saved before.
  Store().SetString(keys::kPlayerNickname, nickname);
  Store().Save();
  feedbackText2->SetText("Nickname saved: " + nickname);
  return true;
}

void CreateAndJoin::SaveNickName() {
  if (AdoptNickname(input_NickName->GetText())) SetActive(PopupNickname, false);
}

void CreateAndJoin::GantiSaveNickName() {
  if (!AdoptNickname(input_NickName2->GetText())) return;
  Net(*this).LoadLevel(GetScene().Name());
  feedbackText2->SetText("Scene is reloading with sync...");
}

std::optional<int> CreateAndJoin::ReadMaxPlayers(std::string_view notANumber, std::string_view outOfRange) {
  const std::string text = inputMaxRoom->GetText();
  const std::optional<int> number = ParseInteger(text);
  // The order matters: the number is dereferenced only after has_value() has passed. " 4 " gives
  // 4, "abc" gets the notANumber text, and "11" the outOfRange text.
  const bool valid = Require(!text.empty(), "Max Players cannot be empty.") &&
                     Require(number.has_value(), notANumber) &&
                     Require(*number >= 1 && *number <= kMostPlayers, outOfRange);
  return valid ? number : std::nullopt;
}

void CreateAndJoin::CreateRoom() {
  const std::string name = input_Create->GetText();
  if (!RequireReady() || !Require(!name.empty(), "Room name cannot be empty.") ||
      !Require(!ContainsForbiddenWords(name), "Room name contains forbidden words.")) {
    return;
  }
  const auto maxPlayers =
      ReadMaxPlayers("Max Players must be a number.", "Max Players must be between 1 and 10.");
  if (!maxPlayers) return;
  NetClient& net = Net(*this);
  // RoomListUI shows only rooms whose id property equals the client's application id. The property
  // is therefore both set and named among the listed ones.
  net.CreateRoom(name, {.maxPlayers = *maxPlayers,
                        .properties = {{kAppIdProperty, net.applicationId}},
                        .listedProperties = {kAppIdProperty}});
  feedbackText2->SetText("Creating room: " + name);
}

void CreateAndJoin::CreatePrivateRoom() {
  if (!RequireReady()) return;
  const auto maxPlayers = ReadMaxPlayers("Max Players isi Angka.", "Max Players  1 - 10.");
  if (!maxPlayers) return;
  const std::string code = GenerateUniqueCode();
  // The code serves as the room name, which is what JoinPrivateRoom later asks for. The room goes
  // to an unlisted lobby and carries no application id property, without which RoomListUI would
  // not show it.
  Net(*this).CreateRoom(code, {.maxPlayers = *maxPlayers}, {kPrivateLobby, LobbyKind::Unlisted});
  feedbackText2->SetText("Creating private room with code: " + code);
  input_PrivateRoomCode->SetText(code);
}

std::string CreateAndJoin::GenerateUniqueCode() {
  GetLog().Info("Generating unique code...");
  const NetClient& net = Net(*this);
  std::string code(kCodeLength, ' ');
  do {
    // Five draws from 36 characters allow 60,466,176 codes.
    for (char& c : code) c = kCodeAlphabet[GetApp().GetRandom().Int(0, kCodeAlphabet.size())];
    GetLog().Info("Generated code: {}", code);
  } while (net.RoomCount() > 0 && code == net.CurrentRoom().name);
  GetLog().Info("Unique code generated successfully.");
  return code;
}

void CreateAndJoin::JoinRoomInList(const std::string& RoomName) {
  Join(RoomName, "Room name cannot be empty.", "Joining room: ");
}

void CreateAndJoin::JoinPrivateRoom() {
  Join(input_JoinPrivateRoomCode->GetText(), "Room code cannot be empty.", "Joining private room: ");
}

// Shared by the public and private ways in, which differ only in their texts. A request that fails
// its checks leaves the buttons as they are.
void CreateAndJoin::Join(const std::string& name, std::string_view whenEmpty, std::string_view announcement) {
  if (!RequireReady() || !Require(!name.empty(), whenEmpty)) return;
  createButton->interactable = joinButton->interactable = false;
  Net(*this).JoinRoom(name);
  feedbackText2->SetText(fmt::format("{}{}", announcement, name));
}

void CreateAndJoin::OnEntered(const std::string& feedback) {
  feedbackText2->SetText(feedback);
  LoadInGameLevel();
}

void CreateAndJoin::OnRefused(const std::string& feedback) {
  feedbackText2->SetText(feedback);
  // Gives back the two buttons that Join switched off, so the player can try again.
  createButton->interactable = joinButton->interactable = true;
}

void CreateAndJoin::LoadInGameLevel() {
  // Both createdRoom and joinedRoom lead here. The flag is set on the first call, so the level is
  // loaded once even if both events arrive.
  if (!std::exchange(isLoadingLevel, true)) Net(*this).LoadLevel("InGameMabar");
}

void CreateAndJoin::LoadSceneRanked() { Net(*this).LoadLevel("RankedScene"); }

void CreateAndJoin::OnAdComplete(bool adWatched, std::string_view action) {
  // The private room is joined only after a watched ad. Other action names than these two are
  // ignored.
  if (action == "joinRoom") {
    if (Require(adWatched, "Anda harus menonton iklan untuk bergabung ke ruangan pribadi."))
      JoinPrivateRoom();
  } else if (action == "notification") {
    SetActive(notificationPanel, adWatched);
  }
}

}  // namespace palun
