#include "launch/lag_option.h"
#include "support/game_test.h"
#include "support/net_fixture.h"

namespace palun {
namespace {

using ::testing::IsEmpty;

// Streams a number that goes up by one with every state, and keeps all the numbers it reads.
class Counter : public Component, public Networked {
 public:
  int next = 0;
  std::vector<int> read;

  void WriteStream(NetStream& stream) override { stream.Write(next++); }
  void ReadStream(const NetStream& stream) override {
    int number = 0;
    if (stream.Read(number)) read.push_back(number);
  }
};

constexpr SimulatedLag kPoorLine{.delay = 0.1, .jitter = 0.03, .loss = 0.05};

// Ani streams, Budi reads. Only the numbers that came through, from Budi's side.
struct Stream {
  Counter* original = nullptr;
  Counter* copy = nullptr;
};

class Lag : public NetTest {
 protected:
  Stream StartStream(TestPlayer& ani, TestPlayer& budi);
};

Stream Lag::StartStream(TestPlayer& ani, TestPlayer& budi) {
  for (TestPlayer* player : {&ani, &budi}) {
    player->net->Objects().AddTemplate(
        {"Counter", [](Object& root) { root.Add<Counter>(), root.Add<NetworkView>(); }});
    player->net->serializationRate = 60;
  }
  Stream stream{ani.net->Objects().Instantiate("Counter")->Get<Counter>()};
  Run(0.5f);
  stream.copy = budi.app->GetScene().FindAllOfType<Counter>().at(0);
  return stream;
}

// Whichever side is lagging, states come in order and about as many are lost as was asked.
TEST_F(Lag, StatesKeepTheirOrderAndLoseTheirShare) {
  for (const bool senderLags : {true, false}) {
    SCOPED_TRACE(senderLags ? "the sender lags" : "the receiver lags");
    TestPlayer &ani = AddMember("Ani"), &budi = AddMember("Budi");
    ASSERT_TRUE((senderLags ? ani : budi).net->SetSimulatedLag(kPoorLine));
    const Stream stream = StartStream(ani, budi);
    stream.copy->read.clear();
    const int first = stream.original->next;
    Run(20);
    const int last = stream.original->next - 1;
    Run(0.5f);

    const std::vector<int>& read = stream.copy->read;
    ASSERT_FALSE(read.empty());
    EXPECT_TRUE(std::ranges::is_sorted(read, std::less_equal<>()) &&
                std::ranges::adjacent_find(read) == read.end())
        << "a state overtook another";
    const auto sent = static_cast<double>(last - first + 1);
    const double lost =
        1 - static_cast<double>(std::ranges::count_if(read, [&](int n) { return n >= first && n <= last; })) /
                sent;
    EXPECT_NEAR(lost, kPoorLine.loss, 0.02) << "of " << sent;
    players.clear();
  }
}

// Calls are held as long as states, but none is lost, and they stay in order.
TEST_F(Lag, ReliableMessagesAreHeldButNeverLostNorReordered) {
  TestPlayer &ani = AddMember("Ani"), &budi = AddMember("Budi");
  const SimulatedLag awful{.delay = 0.1, .jitter = 0.05, .loss = 0.9};
  ani.net->SetSimulatedLag(awful);
  budi.net->SetSimulatedLag(awful);
  NetworkView& view = *ani.net->Objects().Instantiate("Probe")->Get<NetworkView>();
  Run(1);
  const Probe& copy = *budi.Probes().at(0);

  std::vector<std::string> expected;
  for (int colour = 1; colour <= 100; ++colour) {
    view.Call("Paint", Receivers::Others, colour);
    expected.push_back(fmt::format("paint {}", colour));
    Run(kFrame);
    // Nothing can come through sooner than the two delays less their jitters.
    if (colour <= 2) {
      EXPECT_THAT(copy.heard, IsEmpty());
    }
  }
  Run(0.5f);
  EXPECT_EQ(copy.heard, expected);
}

TEST_F(Lag, TrafficIsCountedBothWaysAndLagCanBeTurnedOff) {
  TestPlayer &ani = AddMember("Ani"), &budi = AddMember("Budi");
  const NetTraffic before = budi.net->Traffic();
  const Stream stream = StartStream(ani, budi);
  Run(1);
  ani.net->Objects().Destroy(stream.original->Self());
  Run(0.5f);

  const NetTraffic &sent = ani.net->Traffic(), &received = budi.net->Traffic();
  EXPECT_GT(sent.sent.unreliable, 60u);
  // The relay stamps the sender in place of a zero of the same size, so the bytes are the same.
  EXPECT_EQ(received.received.unreliable - before.received.unreliable, sent.sent.unreliable);
  EXPECT_EQ(received.sent.unreliable, 0u);
  EXPECT_GT(received.received.reliable, before.received.reliable);
  EXPECT_GT(sent.lineSent, sent.sent.Total());
  EXPECT_GT(received.lineReceived, received.received.Total());

  EXPECT_TRUE(budi.net->SetSimulatedLag(kPoorLine));
  EXPECT_TRUE(budi.net->SetSimulatedLag({}));
  for (const SimulatedLag& wrong : {SimulatedLag{.delay = -1}, SimulatedLag{.jitter = NAN},
                                    SimulatedLag{.delay = INFINITY}, SimulatedLag{.loss = 1.5}}) {
    EXPECT_FALSE(budi.net->SetSimulatedLag(wrong));
  }
  EXPECT_TRUE(budi.net->GetSimulatedLag().IsOff());
}

using LagCommand = GameTest;

TEST_F(LagCommand, SetsTheCurrentPlayersLineLikeTheFlag) {
  Play("start\nlag 100 30 5");
  const SimulatedLag& lag = Game().Service<NetClient>().GetSimulatedLag();
  EXPECT_DOUBLE_EQ(lag.delay, kPoorLine.delay);
  EXPECT_DOUBLE_EQ(lag.jitter, kPoorLine.jitter);
  EXPECT_DOUBLE_EQ(lag.loss, kPoorLine.loss);
  const Result<SimulatedLag> flag = ParseLag("100,30,5");
  ASSERT_TRUE(flag);
  EXPECT_DOUBLE_EQ(flag->loss, kPoorLine.loss);

  EXPECT_FALSE(play.Run("lag 100 30 500"));
  Play("lag off");
  EXPECT_TRUE(lag.IsOff());
  for (const char* wrong : {"", "100,30", "100,30,5x", "-1,0,0", "0,0,101", "nan,0,0"}) {
    EXPECT_FALSE(ParseLag(wrong)) << wrong;
  }
}

}  // namespace
}  // namespace palun
