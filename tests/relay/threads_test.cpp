// Players whom different network threads of one relay serve play together as if there were one.
#include <fmt/format.h>

#include <map>
#include <numeric>

#include "relay/crowd.h"
#include "support/server_process.h"

namespace palun {
namespace {

using namespace wire;
using namespace crowd;
using ::testing::ElementsAreArray;

TEST(Threads, PlayersOnEveryThreadShareARoomAndHearAllOfIt) {
  constexpr int kPlayers = 16;
  const Server server(0, {"--threads", "4"});
  std::deque<Caller> players;
  std::vector<std::vector<int>> heard(kPlayers);  // the senders of the events each player heard
  for (int i = 0; i < kPlayers; ++i) {
    players.emplace_back(server.address,
                         std::vector<Request>{Hello{"world", fmt::format("p{}", i)},
                                              EnterRoom{.mode = EnterMode::JoinOrCreate, .name = "Room"}});
    players.back().heard = [&heard, i](const Notice& notice) {
      if (const auto* event = std::get_if<RaiseEvent>(&notice)) heard[i].push_back(event->sender);
    };
  }
  RunFor(5, [&](double) { return AllIn(players, &Caller::inRoom); });
  ASSERT_TRUE(AllIn(players, &Caller::inRoom));
  for (Caller& player : players) player.Send(RaiseEvent{.code = 1, .toSender = false});
  RunFor(5, [&](double) {
    AllIn(players, &Caller::inRoom);
    return std::ranges::all_of(
        heard, [](const std::vector<int>& senders) { return senders.size() == kPlayers - 1; });
  });
  for (int i = 0; i < kPlayers; ++i) {
    std::vector<int> others;
    for (int actor = 1; actor <= kPlayers; ++actor) {
      if (actor != players[i].actor) others.push_back(actor);
    }
    EXPECT_THAT(heard[i], testing::UnorderedElementsAreArray(others)) << i;
  }

  // A player who breaks the rules hears why before the line closes, from whichever thread serves them.
  std::vector<std::string> goodbyes;
  players[3].heard = [&](const Notice& notice) {
    if (const auto* goodbye = std::get_if<Goodbye>(&notice)) goodbyes.push_back(goodbye->message);
  };
  players[3].transport->Send(0, "\xC1", Delivery::Reliable);
  RunFor(5, [&](double) {
    for (Caller& player : players) player.Poll();
    return players[3].gone;
  });
  EXPECT_THAT(goodbyes, testing::ElementsAre("Malformed message."));
  EXPECT_THAT(server.Output(), testing::HasSubstr("p3 at 127.0.0.1:"));
}

// Every state of every member reaches each of the others once and in order, whichever threads serve them,
// and none reaches a member who has left, though the others go on hearing each other.
TEST(Threads, StatesReachEveryOtherMemberOnceAndNoneReachesOneWhoLeft) {
  constexpr int kPlayers = 12, kStates = 20;
  const Server server(0, {"--threads", "4"});
  std::deque<Caller> players;
  // For each player, the numbers of the states heard from each sender, as they came.
  std::vector<std::map<int, std::vector<int>>> heard(kPlayers);
  std::vector<int> leftHeard(kPlayers);
  for (int i = 0; i < kPlayers; ++i) {
    players.emplace_back(server.address,
                         std::vector<Request>{Hello{"world", fmt::format("p{}", i)},
                                              EnterRoom{.mode = EnterMode::JoinOrCreate, .name = "Room"},
                                              Spawn{.object = 1, .templateName = "Bike"}});
    players.back().heard = [&heard, &leftHeard, i](const Notice& notice) {
      if (const auto* state = std::get_if<State>(&notice)) {
        heard[i][state->sender].push_back(std::get<int>(state->streams.at(0).at(0)));
      }
      leftHeard[i] += std::holds_alternative<PlayerLeft>(notice);
    };
  }
  const auto listen = [&](double) {
    for (Caller& player : players) player.Poll();
    return false;
  };
  RunFor(5, [&](double) { return AllIn(players, &Caller::inRoom); });
  ASSERT_TRUE(AllIn(players, &Caller::inRoom));
  RunFor(0.2, listen);  // until every object is known

  const auto stream = [&](int from, int count, const std::function<bool(int)>& sends) {
    for (int number = from; number < from + count; ++number) {
      for (int i = 0; i < kPlayers; ++i) {
        if (sends(i)) {
          players[i].Send(State{.view = {players[i].actor, 1}, .streams = {{number}}}, Delivery::Sequenced);
        }
      }
      RunFor(0.01, listen);
    }
    RunFor(0.3, listen);
  };
  stream(0, kStates, [](int) { return true; });
  std::vector<int> all(kStates);
  std::iota(all.begin(), all.end(), 0);
  for (int i = 0; i < kPlayers; ++i) {
    EXPECT_FALSE(heard[i].contains(players[i].actor)) << i;
    for (int j = 0; j < kPlayers; ++j) {
      if (j != i) {
        EXPECT_THAT(heard[i][players[j].actor], ElementsAreArray(all)) << i << " from " << j;
      }
    }
  }

  // One leaves the room, and the others go on streaming.
  constexpr int kLeaver = 5;
  players[kLeaver].Send(LeaveRoom{});
  RunFor(2, [&](double now) { return listen(now) || std::ranges::count(leftHeard, 1) == kPlayers - 1; });
  EXPECT_EQ(std::ranges::count(leftHeard, 1), kPlayers - 1);
  EXPECT_FALSE(players[kLeaver].inRoom);
  heard = decltype(heard)(kPlayers);
  stream(kStates, kStates, [](int i) { return i != kLeaver; });
  EXPECT_THAT(heard[kLeaver], testing::IsEmpty());
  std::vector<int> later(kStates);
  std::iota(later.begin(), later.end(), kStates);
  for (int i = 0; i < kPlayers; ++i) {
    for (int j = 0; j < kPlayers; ++j) {
      if (i != kLeaver && j != kLeaver && j != i) {
        EXPECT_THAT(heard[i][players[j].actor], ElementsAreArray(later)) << i << " from " << j;
      }
    }
  }
}

// A message for players on several threads is written once for all of them, and its bytes are not
// written over until every thread has sent them, however many more follow before it has.
TEST(Threads, EveryThreadSendsTheBytesItWasGivenWhileMoreFollow) {
  constexpr int kCallers = 12, kRounds = 300;
  const std::unique_ptr<Transport> listener = std::move(*Transport::Listen({.port = 0}, kCallers + 4, 4));
  std::vector<std::unique_ptr<Transport>> callers(kCallers);
  for (auto& caller : callers) caller = std::move(*Transport::Dial({.port = listener->Port()}));
  std::vector<Transport::PeerId> peers;
  std::vector<std::vector<std::string>> heard(kCallers);
  const auto listen = [&] {
    for (size_t i = 0; i < callers.size(); ++i) {
      while (const auto arrival = callers[i]->Poll()) {
        if (arrival->kind == Transport::Arrival::Kind::Message) heard[i].emplace_back(arrival->bytes);
      }
    }
  };
  RunFor(5, [&](double) {
    listen();
    while (const auto arrival = listener->Poll()) {
      if (arrival->kind == Transport::Arrival::Kind::Opened) peers.push_back(arrival->peer);
    }
    return peers.size() == kCallers;
  });
  ASSERT_EQ(peers.size(), kCallers);

  // Each to everybody, of many sizes, several between two flushes, and the callers reading meanwhile.
  std::vector<std::string> sent;
  for (int round = 0; round < kRounds; ++round) {
    for (int i = 0; i < 3; ++i) {
      const auto number = static_cast<int>(sent.size());
      std::string& message = sent.emplace_back(fmt::format("{:05}", number));
      message.resize(message.size() + static_cast<size_t>(number * 37 % 1500),
                     static_cast<char>('a' + number % 26));
      listener->Send(peers, message, Delivery::Reliable);
    }
    listener->Flush();
    listen();
  }
  RunFor(10, [&](double) {
    listen();
    return std::ranges::all_of(heard, [&](const auto& messages) { return messages.size() >= sent.size(); });
  });
  for (int i = 0; i < kCallers; ++i) {
    ASSERT_EQ(heard[i].size(), sent.size()) << i;
    const auto [got, wanted] = std::ranges::mismatch(heard[i], sent);
    EXPECT_TRUE(got == heard[i].end()) << i << " heard other bytes for message " << (wanted - sent.begin());
  }
}

// The relay's limits are its own, not each thread's: no more players than it takes in all.
TEST(Threads, TheServerIsFullAtItsNumberOfPlayersHoweverTheThreadsShareThemOut) {
  constexpr int kMostPlayers = 6, kCallers = 10;
  const Server server(0, {"--threads", "4", "--max-players", std::to_string(kMostPlayers)});
  std::deque<Caller> callers;
  std::vector<std::string> goodbyes;
  // One after another, as a single address may only have a few greetings waiting.
  for (int i = 0; i < kCallers; ++i) {
    Caller& caller =
        callers.emplace_back(server.address, std::vector<Request>{Hello{"world", fmt::format("p{}", i)}});
    caller.heard = [&goodbyes](const Notice& notice) {
      if (const auto* goodbye = std::get_if<Goodbye>(&notice)) goodbyes.push_back(goodbye->message);
    };
    RunFor(5, [&](double) { return AllIn(callers, &Caller::welcomed) || caller.gone; });
  }
  EXPECT_EQ(std::ranges::count_if(callers, &Caller::welcomed), kMostPlayers);
  EXPECT_THAT(goodbyes, testing::AllOf(testing::SizeIs(kCallers - kMostPlayers),
                                       testing::Each(std::string("The server is full."))));
}

}  // namespace
}  // namespace palun
