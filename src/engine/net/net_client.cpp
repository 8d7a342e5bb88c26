// The client's requests and its frame. What it does with the relay's answers is in net_client_notices.cpp.
#include "engine/net/net_client.h"

#include <random>

#include "engine/app.h"
#include "engine/net/relay_link.h"

namespace palun {
namespace {

constexpr std::string_view kUserIdKey = "NetUserId";
// It is shown to players, so it leaves out the characters that look alike. 40 bits.
constexpr std::string_view kUserIdAlphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
// With 32 characters to choose from, each one carries 5 bits, so 8 of them make the 40.
constexpr int kUserIdLength = 8;

// A stored id is kept only while it still passes the wire's check for names. Otherwise a new one
// replaces it and is saved at once, so that the next start finds the same player.
std::string LoadOrMakeUserId(SettingsStore& store) {
  std::string id = store.GetString(kUserIdKey);
  if (!id.empty() && wire::IsValidName(id)) return id;
  // Not from the App's generator: two games with one seed are still two players.
  std::random_device entropy;
  id.clear();
  // The remainder favours no character because 32 divides the generator's 2^32 values evenly. An
  // alphabet whose length is not a power of two would make some characters likelier.
  for (int i = 0; i < kUserIdLength; ++i) id += kUserIdAlphabet[entropy() % kUserIdAlphabet.size()];
  store.SetString(kUserIdKey, id);
  store.Save();
  return id;
}

// Counts `wait` down, and says when something that happens `rate` times a second is due.
bool IsDue(double& wait, double seconds, int rate) {
  constexpr double kSlack = 1e-4;  // so that rounding does not make it miss an exact frame
  wait -= seconds;
  if (wait > kSlack) return false;
  // The overshoot is carried into the next wait, so the average rate holds: at 30 a second, a wait
  // of 0.010 and a frame of 0.016 leave -0.006, and the next wait is 0.0273. After a frame longer
  // than the whole interval the wait stops at 0, so a stall is not followed by a burst. A rate of
  // 0 or less counts as 1.
  wait = std::max(0.0, wait + 1.0 / std::max(rate, 1));
  return true;
}

}  // namespace

NetClient& Net(const Component& component) { return component.GetApp().Service<NetClient>(); }

NetClient::NetClient(App& app) : System(app) {}
NetClient::~NetClient() = default;

const NetPlayer& NetClient::LocalPlayer() const {
  if (local_.userId.empty()) local_.userId = LoadOrMakeUserId(GetApp().Store());
  return local_;
}

void NetClient::Connect() {
  // Close raises no event, so connecting anew does not look like a disconnection to the game's
  // handlers.
  if (link_) Close(DisconnectCause::ByClient, "");
  const NetAddress address = locateRelay ? locateRelay(applicationId) : NetAddress{};
  const wire::Hello hello{applicationId, LocalPlayer().userId};
  link_ = std::make_unique<RelayLink>(address, hello, GetApp().GetRandom(), traffic_);
  link_->SetLag(lag_);
  phase_ = Phase::Connecting;
  disconnectMessage_.clear();
}

void NetClient::Disconnect() {
  if (!link_) return;
  Close(DisconnectCause::ByClient, "");
  disconnected.Raise(DisconnectCause::ByClient);
}

// Puts everything back to the offline state and leaves it to the caller to raise `disconnected`
// afterwards, so that a handler may call Connect straight away. The phase changes before
// ForgetRoom: whatever tries SendToRoom while objects are being destroyed is turned away there and
// does not reach the empty link_.
void NetClient::Close(DisconnectCause cause, std::string message) {
  if (cause != DisconnectCause::ByClient) GetApp().GetLog().Warning("Disconnected: {}", message);
  disconnectMessage_ = std::move(message);
  link_.reset();
  phase_ = Phase::Offline;
  lobby_.reset();
  roomCount_ = 0;
  ForgetRoom();
}

// The user id, nickname and properties in local_ stay for the next room; only the actor number
// belongs to this one. The condition matches every id, but Release itself spares the views that
// the scene owns.
void NetClient::ForgetRoom() {
  objects_.Release([](wire::ViewId) { return true; });
  room_ = {};
  local_.actor = 0;
}

bool NetClient::SetSimulatedLag(const SimulatedLag& lag) {
  constexpr double kLongest = 10;  // seconds; the relay gives up on a player who is silent for longer
  // NaN fails both comparisons and so is refused along with negative and endless times. The test
  // of the loss is a negated range for the same reason.
  const auto isTime = [](double seconds) { return seconds >= 0 && seconds <= kLongest; };
  if (!isTime(lag.delay) || !isTime(lag.jitter) || !(lag.loss >= 0 && lag.loss <= 1)) {
    GetApp().GetLog().Error("The simulated lag was not set: times go from 0 to {} s, loss from 0 to 1.",
                            kLongest);
    return false;
  }
  lag_ = lag;
  if (link_) link_->SetLag(lag_);
  return true;
}

bool NetClient::Expect(Phase phase, std::string_view action) const {
  if (phase_ == phase) return true;
  // Indexed by Phase, so these must stay in the order of its enumerators, with one text for each.
  constexpr std::string_view kPhases[] = {"offline",         "connecting", "outside a room",
                                          "entering a room", "in a room",  "leaving a room"};
  GetApp().GetLog().Warning("Cannot {} while {}.", action, kPhases[static_cast<int>(phase_)]);
  return false;
}

// Needs a link, which exists in every phase but Offline. Callers therefore check the phase first.
bool NetClient::Send(const wire::Request& request) {
  if (link_->Send(request)) return true;
  GetApp().GetLog().Error("A network message was not sent: it is too large or holds an invalid value.");
  return false;
}

bool NetClient::JoinLobby(const NetLobby& lobby) {
  return Expect(Phase::Outside, "join a lobby") && Send(wire::JoinLobby{lobby});
}

bool NetClient::CreateRoom(std::string name, RoomOptions options, NetLobby lobby) {
  return Enter({wire::EnterMode::Create, std::move(name), std::move(options), std::move(lobby)});
}

bool NetClient::JoinRoom(std::string name) { return Enter({wire::EnterMode::Join, std::move(name)}); }

bool NetClient::JoinOrCreateRoom(std::string name, RoomOptions options, NetLobby lobby) {
  return Enter({wire::EnterMode::JoinOrCreate, std::move(name), std::move(options), std::move(lobby)});
}

// The phase moves on only once the request is sent, so after a failed send the player is still
// outside and can try again. From Entering, RoomEntered or RoomRefused leads on.
bool NetClient::Enter(wire::EnterRoom request) {
  if (!Expect(Phase::Outside, "enter a room")) return false;
  request.nickname = local_.nickname;
  request.playerProperties = local_.properties;
  if (!Send(request)) return false;
  phase_ = Phase::Entering;
  return true;
}

bool NetClient::LeaveRoom() {
  if (!Expect(Phase::InRoom, "leave a room")) return false;
  Send(wire::LeaveRoom{});
  // The room is forgotten without waiting for the answer. Until RoomLeft arrives, Dispatch drops
  // what the room's players still send, because InRoom() is already false.
  phase_ = Phase::Leaving;
  ForgetRoom();
  return true;
}

const NetPlayer* NetClient::FindPlayer(int actor) const {
  const auto found = std::ranges::find(room_.players, actor, &NetPlayer::actor);
  return found == room_.players.end() ? nullptr : &*found;
}

bool NetClient::SetNickname(std::string nickname) {
  if (!wire::IsValidNickname(nickname)) {
    GetApp().GetLog().Error("That nickname is too long or holds characters that cannot be sent.");
    return false;
  }
  // On the way in, too: the relay reads it straight after the request to enter.
  if (InRoom() || phase_ == Phase::Entering) Send(wire::SetNickname{.nickname = nickname});
  RenameLocally(local_.actor, std::move(nickname));
  return true;
}

void NetClient::RenameLocally(int actor, std::string nickname) {
  if (!wire::IsValidNickname(nickname)) return;
  // Copied, because the next line may still move the string. The local player is kept twice, in
  // room_.players and in local_; outside a room just local_ changes.
  if (NetPlayer* player = EditPlayer(actor)) player->nickname = nickname;
  if (actor == local_.actor) local_.nickname = std::move(nickname);
}

bool NetClient::SetPlayerProperties(const NetProperties& changes) {
  const wire::SetProperties request{.changes = changes};
  // Encoding and decoding the request shows whether it would survive the trip. The merge comes
  // second because it already changes local_.properties, which must not happen for a request that
  // cannot be sent.
  if (!wire::DecodeRequest(wire::EncodeRequest(request)) ||
      !wire::MergeProperties(local_.properties, changes)) {
    GetApp().GetLog().Error("The player's properties were not set: too many, or an invalid value.");
    return false;
  }
  if (NetPlayer* player = EditPlayer(local_.actor)) player->properties = local_.properties;
  if (InRoom() || phase_ == Phase::Entering) Send(request);
  return true;
}

bool NetClient::RaiseEvent(uint8_t code, NetValues content, Receivers receivers) {
  const bool toSender = receivers == Receivers::All || receivers == Receivers::AllBuffered;
  return Expect(Phase::InRoom, "raise an event") &&
         Send(wire::RaiseEvent{.code = code, .toSender = toSender, .content = std::move(content)});
}

void NetClient::LoadLevel(std::string_view scene) {
  GetApp().LoadScene(scene);
  // If no load has begun, nothing is held back; otherwise OnPresent would have no loading to wait
  // for.
  holding_ = GetApp().IsLoadingScene();
}

void NetClient::OnReceive() {
  if (!link_) return;
  // The link is served even while a scene loads. Its messages are just not taken out until
  // holding_ is cleared.
  link_->Receive(GetApp().GetClock().realFrameTime, !holding_);
  // Any handler may disconnect, or start loading a level.
  while (link_ && !holding_) {
    if (const std::optional<wire::Notice> notice = link_->Next()) {
      Dispatch(*notice);
      continue;
    }
    // Asked only when no message is left, so what arrived before the goodbye is still handled. It
    // is a copy, which outlives the link that Close destroys.
    if (const std::optional<wire::Goodbye> ending = link_->Ending()) {
      Close(ending->cause, ending->message);
      disconnected.Raise(ending->cause);
    }
    break;
  }
}

void NetClient::OnPresent() {
  // By the end of a new scene's first frame all its components have started.
  holding_ = holding_ && GetApp().IsLoadingScene();
  const double seconds = GetApp().GetClock().realFrameTime;
  const bool hasCompany = room_.players.size() > 1;
  // IsDue stands first so that its clock runs on while the player is alone. States are written
  // before the flush below, so they can leave in the same frame.
  if (IsDue(untilStates_, seconds, serializationRate) && hasCompany) objects_.SendStates();
  if (IsDue(untilSend_, seconds, sendRate) && link_) link_->Flush();
}

}  // namespace palun
