// The relay for online play. See docs/multiplayer.md.
#include <fmt/chrono.h>

#include <sched.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <csignal>

#include "engine/core/guarded_main.h"
#include "relay/relay.h"

namespace {

volatile std::sig_atomic_t stopRequested = 0;

void PrintLine(std::string_view line) {
  const std::string stamped = fmt::format("{:%F %T} {}\n", fmt::gmtime(std::time(nullptr)), line);
  // A full disk or a closed pipe is no reason to stop serving.
  std::fputs(stamped.c_str(), stdout);
  std::fflush(stdout);
}

// Eight, or one for each core that the server may run on if it has fewer. A network thread carries some
// 600 players at 10 kB/s on a core; 4,000 players want about six cores, and on seven, eight threads held
// 2,000 players as well as four did (docs/multiplayer.md).
int DefaultThreads() {
  constexpr int kMostByDefault = 8;
  cpu_set_t cores;
  CPU_ZERO(&cores);
  const int count = sched_getaffinity(0, sizeof cores, &cores) == 0 ? CPU_COUNT(&cores) : 1;
  return std::clamp(count, 1, kMostByDefault);
}

}  // namespace

static int Main(int argc, char** argv) {
  using namespace palun;
  RelayOptions options{.address = {.host = "0.0.0.0"}, .log = PrintLine, .threads = DefaultThreads()};
  CLI::App commandLine("The PalunSim relay: lobbies and rooms for online play.");
  commandLine.option_defaults()->always_capture_default();
  commandLine.set_version_flag("--version", fmt::format("{} (protocol {})", PALUN_VERSION, wire::kVersion));
  commandLine.add_option("--listen", options.address.host, "The IPv4 address to listen on");
  commandLine.add_option("--port", options.address.port, "The UDP port; 0 takes any free one");
  commandLine.add_option("--max-players", options.maxPlayers, "How many players may be connected at once")
      ->check(CLI::Range(1, Relay::kMostPlayers));
  commandLine.add_option("--threads", options.threads, "Threads for the network")
      ->check(CLI::Range(1, Transport::kMostThreads));
  CLI11_PARSE(commandLine, argc, argv);

  for (const int signal : {SIGTERM, SIGINT}) std::signal(signal, [](int) { stopRequested = 1; });
  std::signal(SIGPIPE, SIG_IGN);

  auto relay = Relay::Start(options);
  if (!relay) {
    fmt::print(stderr, "{}\n", relay.Error());
    return 1;
  }
  PrintLine(fmt::format("Listening on {} for up to {} players", (*relay)->Address().ToString(),
                        options.maxPlayers));
  (*relay)->Run([] { return !stopRequested; });
  relay->reset();
  PrintLine("Stopped");
  return 0;
}

int main(int argc, char** argv) { return palun::RunGuarded(Main, argc, argv); }
