/*
 * Checks where games find their relay: either in a list of hosts shared out among the servers, or,
 * without hosts, at a local port where one game runs the relay and another can take over from it.
 */
#include "launch/relay_locator.h"

#include "content/online/servers.h"
#include "engine/net/net_client.h"
#include "support/test_app.h"

namespace palun {
namespace {

RelayLocator& AddLocator(App& app, std::vector<NetAddress> hosts, uint16_t localPort) {
  return app.Provide(std::make_shared<RelayLocator>(app, std::move(hosts), localPort));
}

TEST(RelayLocator, DealsTheHostsOutToTheServersInTurn) {
  const auto app = MakeTestApp();
  RelayLocator& locator = AddLocator(*app, {{"a"}, {"b"}, {"c"}}, 0);
  std::string hosts;
  // With three hosts the fourth server starts over at the first, hence the second a.
  for (std::string_view id : kServerIds) hosts += locator.Locate(id).host;
  EXPECT_EQ(hosts, "abca");
}

TEST(RelayLocator, TwoWindowsMeetOnTheFirstOnesRelayAndTheSecondTakesOver) {
  auto first = MakeTestApp(), second = MakeTestApp();
  // The inner call comes first: the port that the first app settles on is handed to the second, so
  // both look in the same place.
  AddLocator(*second, {}, AddLocator(*first, {}, 0).Locate("").port);
  const auto run = [&] {
    for (int frame = 0; frame < 30; ++frame) {
      if (first) RunFrames(*first, 1);
      RunFrames(*second, 1);
    }
  };
  for (App* app : {first.get(), second.get()}) {
    auto& net = app->Service<NetClient>();
    net.applicationId = kServerIds[0];
    net.connected.Add(net, [&net] { net.JoinOrCreateRoom("Room"); });
    net.Connect();
  }
  run();
  auto& net = second->Service<NetClient>();
  EXPECT_EQ(net.CurrentRoom().players.size(), 2u);

  // Takes the first app's relay down with it. Connecting again fires the connected handler, which
  // joins the room anew.
  first.reset();
  run();
  EXPECT_EQ(net.DisconnectMessage(), "The server was stopped.");
  net.Connect();
  run();
  EXPECT_TRUE(net.InRoom());
}

}  // namespace
}  // namespace palun
