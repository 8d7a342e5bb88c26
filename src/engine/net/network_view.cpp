/*
 * Carries remote calls and states between a view and the Networked components that have it as
 * their nearest. Send passes a call to the client and, when the local player is among the
 * receivers, straight to Deliver, which matches it by name against the methods the parts declared.
 * WriteStreams and ReadStreams pair values with parts by position alone, so both rest on the list
 * that GatherParts builds.
 */
#include "engine/net/network_view.h"

#include "engine/net/net_client.h"

namespace palun {

NetworkView* Networked::View() const {
  // Only a view that was found is kept; a search that finds none is repeated at the next call.
  if (!view_) view_ = dynamic_cast<const Component&>(*this).Self().GetInParents<NetworkView>();
  return view_;
}

bool Networked::IsMine() const { return !View() || View()->IsMine(); }

bool NetworkView::IsMine() const {
  if (sceneId == 0) return !Self().IsRemote();
  const NetClient& client = Net(*this);
  return !client.InRoom() || client.IsMasterClient();
}

const NetPlayer* NetworkView::Owner() const {
  const NetClient& client = Net(*this);
  if (sceneId != 0) return client.MasterClient();
  if (IsMine()) return &client.LocalPlayer();
  return id_ ? client.FindPlayer(id_->owner) : nullptr;
}

void NetworkView::OnCreate() {
  GatherParts();
  if (sceneId != 0) Net(*this).Objects().Bind(*this, {wire::kSceneOwner, sceneId});
}

void NetworkView::OnDestroy() {
  if (id_) Net(*this).Objects().Unbind(*this);
}

int NetworkView::Id() const {
  const auto [owner, number, part] = id_.value_or(wire::ViewId{});
  // Owner 2, number 3 and part 1 give 2031. Unsigned arithmetic wraps on overflow, where int would
  // be undefined.
  return static_cast<int>(static_cast<unsigned>(owner) * 1000 + static_cast<unsigned>(number) * 10 +
                          static_cast<unsigned>(part));
}

void NetworkView::GatherParts() {
  // Set before the loop, so the parts are gathered once and a nested call returns at once.
  if (std::exchange(gathered_, true)) return;
  for (Networked* part : Self().GetAllInChildren<Networked>(Include::Hidden)) {
    if (part->View() != this) continue;
    parts_.emplace_back(dynamic_cast<Component*>(part));
    part->DeclareCalls(*this);
  }
}

void NetworkView::Send(wire::Call call, Receivers receivers) {
  NetClient& client = Net(*this);
  call.buffered = receivers == Receivers::AllBuffered || receivers == Receivers::OthersBuffered;
  // Goes out before the local delivery, so that calls made by a handler follow this one.
  if (id_) client.SendToRoom(call);
  if (receivers == Receivers::All || receivers == Receivers::AllBuffered) Deliver(call, client.LocalPlayer());
}

void NetworkView::Send(wire::Call call, const NetPlayer& receiver) {
  NetClient& client = Net(*this);
  call.receiver = receiver.actor;
  if (receiver.actor == client.LocalPlayer().actor) {
    Deliver(call, client.LocalPlayer());
  } else if (id_) {
    client.SendToRoom(call);
  }
}

// `sender` is a copy, because a handler may leave the room.
void NetworkView::Deliver(const wire::Call& call, NetPlayer sender) {
  GatherParts();
  const NetPlayer* owner = Owner();
  // With no owner to compare, as for a scene's view outside a room, IsMine decides.
  const bool fromOwner = owner ? owner->actor == sender.actor : IsMine();
  const NetStream arguments{call.arguments};
  // A handler may call again and re-enter Deliver, so the outer sender is put back afterwards.
  const NetPlayer* outerSender = std::exchange(sender_, &sender);
  bool handled = false;
  for (size_t i = 0; i < methods_.size(); ++i) {
    const Method& method = methods_[i];
    if (method.name != call.method || (method.callers == Callers::Owner && !fromOwner)) continue;
    // Every match runs, so methods sharing a name can differ in their parameters.
    handled |= method.invoke(arguments);
  }
  sender_ = outerSender;
  // The name is left out when it is not one of ours, so that a peer cannot fill the log with new lines.
  const bool known = std::ranges::count(methods_, call.method, &Method::name) > 0;
  if (!handled) {
    GetLog().Warning("Dropped a remote call ({}) on '{}' from actor {}.",
                     known ? call.method : "unknown method", Self().Name(), sender.actor);
  }
}

std::vector<NetValues> NetworkView::WriteStreams() {
  std::vector<NetValues> streams;
  for (Component* part : parts_) {
    NetStream stream;
    if (part) dynamic_cast<Networked*>(part)->WriteStream(stream);
    // A destroyed part still adds an empty entry, which keeps later parts in position.
    streams.push_back(std::move(stream.values));
  }
  return streams;
}

void NetworkView::ReadStreams(const std::vector<NetValues>& streams, float sentAt) {
  if (streams.size() != parts_.size()) return;
  stateTime_ = sentAt;
  for (size_t i = 0; i < streams.size(); ++i) {
    if (parts_[i] && !streams[i].empty()) dynamic_cast<Networked*>(parts_[i].Get())->ReadStream({streams[i]});
  }
}

}  // namespace palun
