// Crowds against a real relay on loopback, each for a few seconds. Whatever strangers do within their own
// limits, a newcomer gets in and the players in a room stay there and keep in time.
#include <thread>

#include "relay/crowd.h"
#include "support/server_process.h"

namespace palun {
namespace {

using namespace wire;
using namespace crowd;
using ::testing::Lt;

// Delays in seconds that a player in a room may see at most, and the share of states that must reach
// them. The sanitizers make the relay several times slower: there the floods show that nothing breaks,
// and the release build holds the figures.
#ifdef __SANITIZE_ADDRESS__
constexpr double kMostDelay = 1, kLeastDelivered = 0.75;
#else
constexpr double kMostDelay = 0.5, kLeastDelivered = 0.9;
#endif

// A player who streams a state and raises an event every frame, each with the time it was sent, and times
// those of others.
struct Rider {
  Rider(const NetAddress& relay, const std::string& name, Clock::time_point start)
      : caller(relay, {Hello{"world", name}, EnterRoom{.mode = EnterMode::JoinOrCreate, .name = "Room"},
                       Spawn{.object = 1, .templateName = "Bike"}}),
        start(start) {
    caller.heard = [this](const Notice& notice) {
      const auto time = [&](const NetValues& values, std::vector<int>& into) {
        if (values.size() == 1 && std::holds_alternative<int>(values[0]))
          into.push_back(Now() - std::get<int>(values[0]));
      };
      if (const auto* state = std::get_if<State>(&notice); state && state->streams.size() == 1) {
        time(state->streams[0], delays);
      }
      if (const auto* event = std::get_if<RaiseEvent>(&notice); event && event->code == kTimeCode) {
        time(event->content, eventDelays);
      }
    };
  }
  int Now() const {
    return static_cast<int>(
        std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count());
  }
  void Stream() {
    constexpr int kFrame = 1'000'000 / 30;
    if (!caller.inRoom || Now() < nextState) return;
    caller.Send(State{.view = {caller.actor, 1}, .streams = {{Now()}}}, Delivery::Sequenced);
    caller.Send(RaiseEvent{.code = kTimeCode, .toSender = false, .content = {Now()}});
    nextState = Now() + kFrame;
    ++sent;
  }
  // In seconds.
  static double Percentile99(std::vector<int> delays) {
    std::ranges::sort(delays);
    return delays.empty() ? 1e9 : delays[delays.size() * 99 / 100] / 1e6;
  }
  void Forget() { delays.clear(), eventDelays.clear(), sent = 0; }

  static constexpr int kTimeCode = 7;

  Caller caller;
  Clock::time_point start;
  int nextState = 0;
  int sent = 0;
  std::vector<int> delays;  // of states, in microseconds
  std::vector<int> eventDelays;
};

TEST(Floods, CallersWhoNeverGreetLockNobodyOut) {
  constexpr double kDialsPerSecond = 250, kFlood = 3;
  for (const bool finishHandshake : {true, false}) {
    SCOPED_TRACE(finishHandshake ? "they never greet" : "they never finish the handshake");
    const Server server(0, {"--max-players", "100"});
    std::vector<std::unique_ptr<Transport>> flood;
    std::deque<Caller> newcomers;
    std::vector<double> openedAt, welcomedAfter;
    double lastFloodPoll = 0;
    RunFor(kFlood + 2, [&](double now) {
      for (; now < kFlood && std::ssize(flood) < now * kDialsPerSecond;) {
        flood.push_back(std::move(*Transport::Dial(server.address)));
        flood.back()->Poll();  // which sends the first half of the handshake
      }
      if (finishHandshake && now - lastFloodPoll > 0.02) {
        lastFloodPoll = now;
        for (const auto& transport : flood) {
          while (transport->Poll()) {
          }
        }
      }
      if (std::ssize(newcomers) < std::min<int>(2, static_cast<int>(now))) {
        newcomers.emplace_back(server.address, std::vector<Request>{Hello{"world", "New"}});
        openedAt.push_back(now), welcomedAfter.push_back(-1);
      }
      for (size_t i = 0; i < newcomers.size(); ++i) {
        newcomers[i].Poll();
        if (newcomers[i].welcomed && welcomedAfter[i] < 0) welcomedAfter[i] = now - openedAt[i];
      }
      return newcomers.size() == 2 && std::ranges::none_of(welcomedAfter, [](double t) { return t < 0; });
    });
    EXPECT_THAT(welcomedAfter, testing::Each(testing::AllOf(testing::Ge(0), Lt(2))));
  }
}

// Two riders in a room of their own, to see whether a flood elsewhere reaches them.
struct Pair {
  Pair(const NetAddress& relay, Clock::time_point start)
      : ani(relay, "Ani", start), budi(relay, "Budi", start) {}
  void Step() {
    for (Rider* rider : {&ani, &budi}) rider->caller.Poll(), rider->Stream();
  }
  bool InRoom() const {
    return ani.caller.inRoom && budi.caller.inRoom && !ani.caller.gone && !budi.caller.gone;
  }

  Rider ani, budi;
};

TEST(Floods, TheLobbyCostsTheRelayLittleHoweverItIsUsed) {
  constexpr double kFlood = 4, kNewcomerAt = 3;
  constexpr int kLobbyMembers = 200;
  const NetProperties essay = {{"Essay", std::string(890, 'x')}};
  const RoomOptions listed{.properties = essay, .listedProperties = {"Essay"}};
  // Rooms held by one player each and a lobby asked for ten times a second, or rooms that come and go.
  for (const bool churn : {false, true}) {
    SCOPED_TRACE(churn ? "rooms come and go" : "the lobby is asked for again and again");
    const Server server;
    const Clock::time_point start = Clock::now();
    std::deque<Caller> holders, lobby;
    for (int i = 0; i < (churn ? 300 : 200); ++i) {
      holders.emplace_back(
          server.address,
          std::vector<Request>{Hello{"world", fmt::format("holder{}", i)},
                               EnterRoom{EnterMode::Create, fmt::format("Room {}", i), listed}});
    }
    for (int i = 0; i < kLobbyMembers; ++i) {
      lobby.emplace_back(server.address,
                         std::vector<Request>{Hello{"world", fmt::format("asker{}", i)}, JoinLobby{}});
    }
    Pair pair(server.address, start);
    const auto ready = [&] {
      pair.Step();
      return AllIn(holders, &Caller::inRoom) && AllIn(lobby, &Caller::welcomed) && pair.InRoom();
    };
    RunFor(5, [&](double) { return ready(); });
    ASSERT_TRUE(ready());
    pair.ani.Forget(), pair.budi.Forget();

    // The pair keeps its own pace, as two phones would, whatever the crowd costs this process.
    std::jthread riding([&] {
      RunFor(kFlood, [&](double) {
        pair.Step();
        return false;
      });
    });
    std::optional<Caller> newcomer;
    double welcomedAfter = -1, lastRound = 0;
    RunFor(kFlood, [&](double now) {
      if (now - lastRound >= 0.1) {
        lastRound = now;
        for (Caller& caller : lobby) {
          if (!churn) caller.Send(JoinLobby{});
          caller.Poll(false);
        }
        for (size_t i = 0; churn && i < holders.size(); ++i) {
          Caller& holder = holders[i];
          holder.Poll();
          holder.Send(holder.inRoom ? Request(LeaveRoom{})
                                    : EnterRoom{EnterMode::JoinOrCreate, fmt::format("Room {}", i), listed});
        }
      }
      if (now >= kNewcomerAt && !newcomer)
        newcomer.emplace(server.address, std::vector<Request>{Hello{"world", "New"}});
      if (newcomer) {
        newcomer->Poll();
        if (newcomer->welcomed && welcomedAfter < 0) welcomedAfter = now - kNewcomerAt;
      }
      return false;
    });
    riding.join();
#ifndef __SANITIZE_ADDRESS__  // which keeps what was freed for a while, and so holds more
    EXPECT_LT(server.PeakMegabytes(), 200);
#endif
    EXPECT_THAT(welcomedAfter, testing::AllOf(testing::Ge(0), Lt(2)));
    EXPECT_TRUE(pair.InRoom());
    for (auto [sender, receiver] : {std::pair(&pair.ani, &pair.budi), std::pair(&pair.budi, &pair.ani)}) {
      EXPECT_GT(receiver->delays.size(), kLeastDelivered * sender->sent) << sender->sent;
      EXPECT_LT(Rider::Percentile99(receiver->delays), kMostDelay);
      EXPECT_LT(Rider::Percentile99(receiver->eventDelays), kMostDelay);
    }
  }
}

// Each flooder keeps within its own limits, but what all of them send goes to every member.
TEST(Floods, AFloodedRoomKeepsItsMembersInTime) {
  constexpr int kFlooders = 18;
  constexpr double kFlood = 6, kEventsPerSecond = 190;
  const std::string essay(950, 'x');  // at 190 a second, 190 kB/s
  const Server server;
  const Clock::time_point start = Clock::now();
  Rider member(server.address, "Member", start), honest(server.address, "Honest", start);
  std::deque<Caller> flooders;
  for (int i = 0; i < kFlooders; ++i) {
    flooders.emplace_back(server.address,
                          std::vector<Request>{Hello{"world", fmt::format("flooder{}", i)},
                                               EnterRoom{.mode = EnterMode::JoinOrCreate, .name = "Room"}});
  }
  const auto ready = [&] {
    member.caller.Poll(), honest.caller.Poll();
    return AllIn(flooders, &Caller::inRoom) && member.caller.inRoom && honest.caller.inRoom;
  };
  RunFor(5, [&](double) { return ready(); });
  ASSERT_TRUE(ready());

  std::jthread flood([&] {
    int sent = 0;
    RunFor(kFlood, [&](double now) {
      for (; sent < now * kEventsPerSecond; ++sent) {
        for (Caller& flooder : flooders)
          flooder.Send(RaiseEvent{.code = 1, .toSender = false, .content = {essay}});
      }
      for (Caller& flooder : flooders) flooder.Poll(false);
      return false;
    });
  });
  // The member looks only 30 times a second, as a busy phone would.
  double lastLook = 0;
  RunFor(kFlood, [&](double now) {
    honest.caller.Poll(), honest.Stream();
    if (now - lastLook >= 1 / 30.0) lastLook = now, member.caller.Poll();
    return false;
  });
  flood.join();
  EXPECT_TRUE(member.caller.inRoom && !member.caller.gone);
  EXPECT_LT(Rider::Percentile99(member.eventDelays), kMostDelay);
  EXPECT_LT(Rider::Percentile99(member.delays), kMostDelay);
  EXPECT_GT(member.delays.size(), 0.5 * honest.sent) << honest.sent;
}

}  // namespace
}  // namespace palun
