/*
 * Turns the command line into launch options, starts the game and shows it in a window until the
 * display's loop returns. Main has CLI11 write straight into the variables it names, then hands
 * them to Play, which parses the ones still held as text. Play launches the game before it opens
 * the display, so a bad server, lag or size is reported without a window appearing. A failure from
 * any of these steps comes back as a Result, which Main prints to stderr and turns into exit code
 * 1.
 */
#include <CLI/CLI.hpp>
#include <cstdio>
#include <random>

#include "engine/audio/audio_output.h"
#include "engine/core/guarded_main.h"
#include "engine/platform/display.h"
#include "engine/storage/files.h"
#include "launch/lag_option.h"
#include "launch/launch.h"
#include "launch/screen_size.h"

namespace palun {
namespace {

// Takes the options by value because it completes its own copy with the parsed servers and lag,
// the seed and the time.
Result<> Play(LaunchOptions options, const std::string& sizeText, bool fullscreen,
              const std::vector<std::string>& servers, const std::string& lagText) {
  // An empty folder would mean a game that keeps nothing, which only tests want.
  if (options.app.dataFolder.empty()) {
    return Failure{
        "The data folder has no name. Name one with --data-dir, or leave it out for the usual one."};
  }
  // Servers keep the order in which they were given, and the first one that does not parse ends
  // the launch.
  for (const std::string& text : servers) {
    const Result<NetAddress> server = NetAddress::Parse(text);
    if (!server) return Failure{server.Error()};
    options.servers.push_back(*server);
  }
  // Empty text means that --lag was not given, and options.lag then keeps its default.
  if (!lagText.empty()) {
    const Result<SimulatedLag> lag = ParseLag(lagText);
    if (!lag) return Failure{lag.Error()};
    options.lag = *lag;
  }
  const Result<glm::ivec2> size = ParseScreenSize(sizeText);
  if (!size) return Failure{size.Error()};
  options.app.seed = std::random_device()();
  options.app.wallTime = std::chrono::system_clock::now();
  // The game is declared before the display, so on return the display is destroyed first, while
  // the App it drew still exists.
  const Result<std::unique_ptr<App>> game = LaunchGame(options);
  if (!game) return Failure{game.Error()};
  const auto display =
      Display::Open({.width = size->x, .height = size->y, .fullscreen = fullscreen, .title = "PalunSim"});
  if (!display) return Failure{display.Error()};

  App& app = **game;
  AudioOutput::AttachDevice(app);
  (*display)->Run(app);
  // Runs once the display's loop has returned, with both the game and the display still alive.
  app.Quit();
  return {};
}

}  // namespace
}  // namespace palun

static int Main(int argc, char** argv) {
  // The usual folder is filled in before parsing, so it stands unless --data-dir overwrites it.
  palun::LaunchOptions options{.app = {.dataFolder = palun::DefaultDataFolder()}};
  std::string size = "1280x720";
  bool fullscreen = false;
  std::vector<std::string> servers;
  std::string lag;
  CLI::App arguments("PalunSim: build a motorbike, ride it through town, and race it.");
  arguments.failure_message([](const CLI::App*, const CLI::Error& error) {
    return fmt::format("{}. Run with --help for the options.\n", error.what());
  });
  // The two string literals are joined by the compiler, so PALUN_VERSION has to be a literal too.
  arguments.set_version_flag("--version", "PalunSim " PALUN_VERSION);
  arguments.add_option("--data-dir", options.app.dataFolder, "Where progress and the log are kept");
  arguments.add_option("--cloud-dir", options.cloudFolder,
                       "Where the saved game goes; sync it between machines");
  arguments.add_option("--server", servers,
                       "A relay for online play, HOST[:PORT]; repeat it for more servers");
  arguments.add_option("--lag", lag, "Delay, jitter and loss on every message of online play: MS,MS,PERCENT");
  arguments.add_option("--scene", options.scene, "Start in this scene");
  arguments.add_option("--size", size, "The window's size, WxH");
  arguments.add_flag("--fullscreen", fullscreen, "Fill the screen");
  arguments.add_flag("--verbose", options.app.verbose, "Copy the log to the terminal");
  // The macro returns from Main on a parse error, and also after --help or --version, so nothing
  // below runs in those cases.
  CLI11_PARSE(arguments, argc, argv);

  const palun::Result<> result = palun::Play(options, size, fullscreen, servers, lag);
  if (!result) fmt::print(stderr, "{}\n", result.Error());
  return result ? 0 : 1;
}

int main(int argc, char** argv) { return palun::RunGuarded(Main, argc, argv); }
