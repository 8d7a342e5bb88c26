#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/core/result.h"
#include "engine/net/wire/messages.h"
#include "engine/net/wire/transport.h"

namespace palun {

// One room as the relay keeps it: who is there, what they own, and what a newcomer has to be told.
class RelayRoom {
 public:
  using PeerId = Transport::PeerId;

  RelayRoom(Transport& transport, std::string name, RoomOptions options, NetLobby lobby);

  const std::string& Name() const { return name_; }
  bool IsEmpty() const { return seats_.empty(); }
  bool CanBeJoined() const;
  // How many members get what `sender` sends to everyone.
  int Receivers(int sender) const;
  // A member who is behind with what they have been sent gets no states until they catch up.
  void SetBehind(int actor, bool behind);
  bool IsListedIn(const NetLobby& lobby) const;
  const NetLobby& Lobby() const { return lobby_; }
  RoomReport Report() const;

  // The newcomer's actor number, or the reason for turning them away.
  Result<int> Enter(PeerId peer, NetPlayer player);
  // Their objects and buffered calls go with them.
  void Leave(int actor);

  // Passes on a member's message, whose `sender` the relay has stamped. What the sender has no right to
  // is ignored. A failure means that they broke a limit, and cannot stay.
  Result<> Pass(const wire::SetNickname& message);
  Result<> Pass(const wire::SetProperties& message);
  Result<> Pass(const wire::RaiseEvent& message);
  Result<> Pass(const wire::Spawn& message);
  Result<> Pass(const wire::Despawn& message);
  Result<> Pass(const wire::Call& message);
  Result<> Pass(const wire::State& message);

 private:
  // A message that is kept for newcomers, who get them all in their first order.
  struct Kept {
    uint64_t order = 0;
    std::string bytes;
  };
  struct BufferedCall : Kept {
    wire::ViewId view;
    std::string method;
  };
  // What every message to the room needs of a member, apart from the rest, so that passing one on walks
  // a line or two of memory.
  struct Seat {
    int actor = 0;
    PeerId peer = 0;
    bool behind = false;
  };
  struct Member {
    NetPlayer player;
    std::map<int, Kept> objects;
    std::vector<BufferedCall> calls;  // oldest first
  };

  static constexpr int kNobody = 0;

  int MasterActor() const { return seats_.empty() ? kNobody : seats_.front().actor; }
  // The member's place in seats_ and members_, if they are here.
  std::optional<size_t> PlaceOf(int actor) const;
  // What the relay passes on always comes from a member.
  Member& SenderOf(int actor) { return members_[*PlaceOf(actor)]; }
  bool Exists(const wire::ViewId& view) const;
  void Broadcast(std::string_view bytes, int except, Delivery delivery = Delivery::Reliable);
  void ReplayTo(PeerId peer);
  void ForgetCallsTo(int owner, std::optional<int> object);
  static bool DropSupersededCall(std::vector<BufferedCall>& calls);

  Transport& transport_;
  std::string name_;
  RoomOptions options_;
  NetLobby lobby_;
  // Both in the order of the members' actor numbers, which only go up: a room is small, and relays
  // mostly states, so walking an array beats any lookup.
  std::vector<Seat> seats_;
  std::vector<Member> members_;
  int lastActor_ = 0;
  uint64_t nextOrder_ = 0;
};

}  // namespace palun
