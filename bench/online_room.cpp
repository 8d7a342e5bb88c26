// The online town with company: what one rider sends, and how smoothly a full room draws.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/app.h"
#include "engine/net/net_client.h"
#include "engine/platform/display.h"
#include "playthrough/playthrough.h"
#include "playthrough/screen_probe.h"
#include "relay/relay.h"

namespace palun {
namespace {

constexpr float kFrame = 1.0f / 60;
constexpr std::string_view kRoom = "Bench";

// A relay on loopback that keeps real time on a thread of its own, as a server would.
class RelayThread {
 public:
  RelayThread() : relay_(std::move(*Relay::Start({.address = {.port = 0}}))) {
    thread_ = std::jthread([this] { relay_->Run([this] { return !stop_; }); });
  }
  ~RelayThread() {
    stop_ = true;
    thread_.join();
  }
  NetAddress Address() const { return relay_->Address(); }

 private:
  std::unique_ptr<Relay> relay_;
  std::atomic<bool> stop_ = false;
  std::jthread thread_;
};

void Play(Playthrough& game, std::string_view script) {
  if (const Result<> played = game.Run(script); !played) throw std::runtime_error(played.Error());
}

// Players P1 to P`count` in the free-ride town of one room, each on a bike with the throttle open.
class Room {
 public:
  explicit Room(int count) : game_({.servers = {relay_.Address()}}) {
    for (int number = 1; number <= count; ++number) {
      const std::string name = fmt::format("P{}", number);
      Play(game_,
           fmt::format("player {}\nstart Sarvo-Launcher\ntap Server1\n"
                       "expect within 10 text \"Koneksi Berhasil\"\ntype NickName {}\ntap SaveNickName",
                       name, name));
      Play(game_, number == 1 ? fmt::format("type RoomName {}\ntap CreateRoom", kRoom)
                              : fmt::format("type JoinName {}\ntap JoinRoom", kRoom));
      Play(game_, "expect within 20 scene InGameMabar");
      players_.push_back(&game_.Game());
    }
    // Off together, so that all are still riding when the measuring starts.
    for (int number = 1; number <= count; ++number) Play(game_, fmt::format("player P{}\npress Gas", number));
    Play(game_, "expect within 10 speed tag:PlayerMotor > 5");
    Play(game_, fmt::format("player P1\nexpect within 5 count tag:PlayerMotor == {}\nwait 1", count));
  }

  Playthrough& Game() { return game_; }
  App& Player(int index) { return *players_.at(index); }
  const std::vector<App*>& Players() const { return players_; }

 private:
  RelayThread relay_;
  Playthrough game_;
  std::vector<App*> players_;
};

// Bytes of messages, without the transport's headers, over game seconds of riding past another player.
void OneRidersUpload(benchmark::State& state) {
  Room room(2);
  const NetClient& net = room.Player(0).Service<NetClient>();
  const double seconds = 10;
  for (auto _ : state) {
    const NetTraffic before = net.Traffic();
    Play(room.Game(), fmt::format("wait {}", seconds));
    const NetTraffic after = net.Traffic();
    const auto rate = [&](uint64_t NetTraffic::Bytes::*kind, const NetTraffic::Bytes& was,
                          const NetTraffic::Bytes& is) {
      return double(is.*kind - was.*kind) / seconds / 1000;
    };
    state.counters["states kB/s"] = rate(&NetTraffic::Bytes::unreliable, before.sent, after.sent);
    state.counters["reliable kB/s"] = rate(&NetTraffic::Bytes::reliable, before.sent, after.sent);
    state.counters["received kB/s"] =
        double(after.received.Total() - before.received.Total()) / seconds / 1000;
    state.counters["on the line kB/s"] = double(after.lineSent - before.lineSent) / seconds / 1000;
  }
}
BENCHMARK(OneRidersUpload)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

// One player's whole frame, simulation, drawing at 1280x720 and screen, with the others riding along.
// They advance between the measured frames.
void RoomFrame(benchmark::State& state) {
  const auto display = Display::Open({.width = 1280, .height = 720, .offscreen = true});
  if (!display) return state.SkipWithError(display.Error().c_str());
  Room room(static_cast<int>(state.range(0)));
  App& watcher = room.Player(0);
  (*display)->Capture(watcher);  // compiles the shaders
  std::vector<double> milliseconds;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    watcher.RunFrame(kFrame, [&] { (*display)->Draw(watcher); });
    (*display)->Finish();
    milliseconds.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    state.PauseTiming();
    for (App* other : room.Players()) {
      if (other != &watcher) other->RunFrame(kFrame);
    }
    state.ResumeTiming();
  }
  state.SetLabel(watcher.GetScene().Name());
  std::ranges::sort(milliseconds);
  const double median = milliseconds[milliseconds.size() / 2];
  state.counters = {
      {"median ms", median},
      {"99% ms", milliseconds[milliseconds.size() * 99 / 100]},
      {"frames/s at the median", 1000 / median},
      {"players in the room", double(watcher.Service<NetClient>().CurrentRoom().players.size())},
      {"bikes at the end", double(FindObjects(watcher.GetScene(), "tag:PlayerMotor").size())}};
}
// One player's frame, without drawing, while another sends 800 chat lines a second, which the relay
// allows. Both advance between the measured frames, at the pace of real time, which the relay's limits
// count in.
void ChatFloodFrame(benchmark::State& state) {
  Room room(2);
  App& watcher = room.Player(0);
  NetClient& flooder = room.Player(1).Service<NetClient>();
  constexpr int kLinesPerFrame = 800 / 60;
  std::vector<double> milliseconds;
  auto due = std::chrono::steady_clock::now();
  for (auto _ : state) {
    state.PauseTiming();
    std::this_thread::sleep_until(due += std::chrono::microseconds(16'667));
    for (int line = 0; line < kLinesPerFrame; ++line)
      flooder.RaiseEvent(0, {fmt::format("P2: banjir {}", line)});
    room.Player(1).RunFrame(kFrame);
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    watcher.RunFrame(kFrame);
    milliseconds.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::ranges::sort(milliseconds);
  state.counters = {{"median ms", milliseconds[milliseconds.size() / 2]},
                    {"99% ms", milliseconds[milliseconds.size() * 99 / 100]},
                    {"flooder still in the room", double(flooder.InRoom())}};
}
BENCHMARK(ChatFloodFrame)->Iterations(600)->UseRealTime()->Unit(benchmark::kMillisecond);

BENCHMARK(RoomFrame)->Arg(1)->Arg(10)->Iterations(600)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace palun
