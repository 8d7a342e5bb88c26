// The relay under a full house on loopback: rooms of ten, everybody streaming.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <sys/epoll.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>
#include <thread>

#include "relay/relay.h"
#include "support/server_process.h"

namespace palun {
namespace {

using Time = std::chrono::steady_clock;

constexpr int kRoomSize = 10;
constexpr int kStatesPerSecond = 25;
constexpr size_t kStateSize = 400;  // bytes: 10 kB/s for each player
constexpr int kWarmUpSeconds = 2;
constexpr int kMeasuredSeconds = 10;
// Threads for the simulated players: six, and one for each 400 of them beyond 2,400, so that none of
// them is busier than about 0.8 of a core.
constexpr int kLeastCrowdThreads = 6, kPlayersPerCrowdThread = 400;

// The processor time that a process has used; 0 is this one.
double CpuSeconds(pid_t process) {
  clockid_t clock;
  timespec used{};
  if (clock_getcpuclockid(process, &clock) == 0) clock_gettime(clock, &used);
  return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

// The processor time of a process's first thread, which runs the relay's lobbies and rooms.
double MainThreadCpuSeconds(pid_t process) {
  std::ifstream stat(fmt::format("/proc/{}/task/{}/stat", process, process));
  std::string line;
  std::getline(stat, line);
  // The command's name, in brackets, may hold spaces; user and system time are the 12th and 13th fields
  // after it.
  std::istringstream fields(line.substr(line.rfind(')') + 2));
  std::string field;
  double ticks = 0;
  for (int i = 1; i <= 13 && fields >> field; ++i) {
    if (i >= 12) ticks += std::stod(field);
  }
  return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

struct Rider {
  int number = 0;
  std::unique_ptr<Transport> transport;
  int actor = 0;
  int nextState = 0;  // microseconds from the start, like all times here
};

// A share of the players, run by one thread. It reads a player's line only when something has come in,
// so that thousands of idle sockets cost nothing, and looks at every line now and then for the transport's
// own timers.
struct Crowd {
  static constexpr int kFrom = kWarmUpSeconds * 1'000'000;
  static constexpr int kUntil = kFrom + kMeasuredSeconds * 1'000'000;
  static constexpr int kDrainTime = 500'000;
  static constexpr int kStateInterval = 1'000'000 / kStatesPerSecond;
  static constexpr int kSweepInterval = 100'000;

  int Now() const {
    return static_cast<int>(
        std::chrono::duration_cast<std::chrono::microseconds>(Time::now() - start).count());
  }
  void Run() {
    const int ready = epoll_create1(0);
    for (size_t i = 0; i < riders.size(); ++i) {
      epoll_event wanted{.events = EPOLLIN, .data = {.u64 = i}};
      epoll_ctl(ready, EPOLL_CTL_ADD, riders[i].transport->Socket(), &wanted);
    }
    std::array<epoll_event, 256> events;
    int lastSweep = 0;
    for (int now = Now(); now < kUntil + kDrainTime; now = Now()) {
      for (Rider& rider : riders) {
        if (rider.actor != 0 && now >= rider.nextState) SendState(rider);
      }
      if (now - lastSweep >= kSweepInterval) {
        lastSweep = now;
        for (Rider& rider : riders) Take(rider);
      }
      const int count = epoll_wait(ready, events.data(), events.size(), 1);
      for (int i = 0; i < count; ++i) Take(riders[events[i].data.u64]);
    }
    close(ready);
  }
  void Take(Rider& rider) {
    while (const auto arrival = rider.transport->Poll()) Receive(rider, *arrival);
    rider.transport->Flush();
  }
  void SendState(Rider& rider) {
    constexpr size_t kEnvelope = 18;
    const int now = Now();
    const wire::State state{.view = {rider.actor, 1},
                            .streams = {{now, std::string(kStateSize - kEnvelope, 'x')}}};
    rider.transport->Send(0, wire::EncodeRequest(state), Delivery::Sequenced);
    rider.transport->Flush();
    rider.nextState += kStateInterval;
    sent += now >= kFrom && now < kUntil;
  }
  void Receive(Rider& rider, const Transport::Arrival& arrival) {
    if (arrival.kind == Transport::Arrival::Kind::Opened) {
      const std::string room = std::to_string(rider.number / kRoomSize);
      for (const wire::Request& request : std::initializer_list<wire::Request>{
               wire::Hello{"bench", std::to_string(rider.number)},
               wire::EnterRoom{wire::EnterMode::JoinOrCreate, room}, wire::Spawn{0, 1, "Bike"}}) {
        rider.transport->Send(0, wire::EncodeRequest(request), Delivery::Reliable);
      }
    }
    const std::optional<wire::Notice> notice = wire::DecodeNotice(arrival.bytes);
    if (!notice) return;
    if (const auto* entered = std::get_if<wire::RoomEntered>(&*notice)) {
      rider.actor = entered->actor;
      // Out of step with each other, as real players are, which is the relay's harder case.
      rider.nextState = Now() + Random(rider.number).Int(0, kStateInterval);
    } else if (const auto* state = std::get_if<wire::State>(&*notice)) {
      const int sentAt = std::get<int>(state->streams[0][0]);
      if (sentAt >= kFrom && sentAt < kUntil) delays.push_back(Now() - sentAt);
    }
  }

  Time::time_point start;
  std::vector<Rider> riders;
  int sent = 0;
  std::vector<int> delays;
};

// The delay runs from a sender's hand to a receiver's, so it includes the crowd's own slowness.
void RelayLoad(benchmark::State& state) {
  for (auto _ : state) {
    // A real palunsim-server, so that its processor time and memory are its own.
    const Server relay(0, {"--max-players", std::to_string(Relay::kMostPlayers), "--threads",
                           std::to_string(state.range(1))});
    const Time::time_point start = Time::now();
    const auto crowdThreads =
        static_cast<size_t>(std::max<int64_t>(kLeastCrowdThreads, state.range(0) / kPlayersPerCrowdThread));
    std::vector<Crowd> crowds(crowdThreads);
    for (int i = 0; i < state.range(0); ++i) {
      auto transport = Transport::Dial(relay.address);
      if (!transport) return state.SkipWithError(transport.Error().c_str());
      crowds[i % crowdThreads].riders.push_back({i, std::move(*transport)});
    }
    std::vector<std::jthread> threads;
    for (Crowd& crowd : crowds) crowd.start = start, threads.emplace_back(&Crowd::Run, &crowd);
    std::this_thread::sleep_until(start + std::chrono::seconds(kWarmUpSeconds));
    const double cpuBefore = CpuSeconds(relay.Pid());
    const double logicCpuBefore = MainThreadCpuSeconds(relay.Pid());
    const double crowdCpuBefore = CpuSeconds(0);
    std::this_thread::sleep_for(std::chrono::seconds(kMeasuredSeconds));
    state.counters["relay_cores"] = (CpuSeconds(relay.Pid()) - cpuBefore) / kMeasuredSeconds;
    state.counters["logic_cores"] = (MainThreadCpuSeconds(relay.Pid()) - logicCpuBefore) / kMeasuredSeconds;
    // The players' own, to show whether they could keep up.
    state.counters["players_cores"] = (CpuSeconds(0) - crowdCpuBefore) / kMeasuredSeconds;
    state.counters["relay_MB"] = relay.PeakMegabytes();
    threads.clear();

    double sent = 0;
    std::vector<int> delays;
    for (const Crowd& crowd : crowds) {
      sent += crowd.sent;
      delays.insert(delays.end(), crowd.delays.begin(), crowd.delays.end());
    }
    if (delays.empty()) return state.SkipWithError("No state arrived.");
    std::ranges::sort(delays);
    state.counters["sent_per_s"] = sent / kMeasuredSeconds;
    state.counters["delivered_%"] = 100 * static_cast<double>(delays.size()) / (sent * (kRoomSize - 1));
    state.counters["p50_ms"] = delays[delays.size() / 2] / 1000.0;
    state.counters["p99_ms"] = delays[delays.size() * 99 / 100] / 1000.0;
  }
}
// Players, and the relay's network threads.
BENCHMARK(RelayLoad)
    ->ArgsProduct({{200, 1000, 2000, 3000, 4000}, {1, 2, 3, 4, 6, 8}})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

}  // namespace
}  // namespace palun
