// Runs in a process of its own, so that nothing measured before it counts: the game from launch to its
// first drawn frame, or a drawn tour of every scene for the peak of memory.
//   palunsim-bench-probe first-frame   prints the steady clock, in nanoseconds, once the frame is drawn
//   palunsim-bench-probe tour          prints the peak of its own resident set, and the files' pages in
//                                      the largest resident set seen between frames, in kilobytes
#include <chrono>

#include "peak_memory.h"

#include "engine/app.h"
#include "engine/platform/display.h"
#include "engine/storage/files.h"
#include "launch/launch.h"
#include "playthrough/playthrough.h"

namespace palun {
namespace {

constexpr float kFrame = 1.0f / 60;
// Not constexpr: clang 14, which clang-tidy parses with, cannot make its string title at compile time.
const DisplayOptions kScreen{.width = 1280, .height = 720, .offscreen = true};

Display& OpenDisplay() {
  static const std::unique_ptr<Display> display = [] {
    auto opened = Display::Open(kScreen);
    if (!opened) throw std::runtime_error(opened.Error());
    return std::move(*opened);
  }();
  return *display;
}

// In the order of the game's own start: the game first, then the window, as a new player would on a
// fresh data folder.
int FirstFrame() {
  const TemporaryFolder data;
  auto game = LaunchGame({.app = {.dataFolder = data.Path()}});
  if (!game) throw std::runtime_error(game.Error());
  App& app = **game;
  Display& display = OpenDisplay();
  app.RunFrame(kFrame, [&] { display.Draw(app); });
  display.Finish();
  fmt::print("{}\n", std::chrono::steady_clock::now().time_since_epoch().count());
  app.Quit();
  return 0;
}

void Play(Playthrough& game, std::string_view script) {
  if (const Result<> played = game.Run(script); !played) throw std::runtime_error(played.Error());
}

// Every scene for two drawn seconds with the throttle open, then a five-bike race for ten.
int Tour() {
  Playthrough game;
  Play(game, "start\nwait 3");
  Display& display = OpenDisplay();
  Resident largest;
  const auto ride = [&](int frames) {
    Play(game, "key W down");
    App& app = game.Game();
    // Each frame waits for the last to be drawn, as the game's own loop does; otherwise the driver
    // queues frames, and their memory, when the machine is busy.
    for (int frame = 0; frame < frames; ++frame) {
      app.RunFrame(kFrame, [&] { display.DrawNext(app); });
      if (const Resident now = ResidentKilobytes(); now.total > largest.total) largest = now;
    }
    display.Finish();
    Play(game, "key W up");
  };
  for (const std::string& scene : game.Game().SceneNames()) {
    game.Game().LoadScene(scene);
    ride(120);
    fmt::print(stderr, "peak after {}: {} MB\n", scene, PeakKilobytes() / 1024);
  }
  Play(game, "restart GameShop\nwait 1\ntap Race1\nexpect within 10 shown Gas");
  ride(600);
  fmt::print("{} {}\n", PeakKilobytes(), largest.files);
  return 0;
}

}  // namespace
}  // namespace palun

int main(int argc, char** argv) {
  const std::string_view mode = argc > 1 ? argv[1] : "";
  try {
    if (mode == "first-frame") return palun::FirstFrame();
    if (mode == "tour") return palun::Tour();
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
  fmt::print(stderr, "Usage: palunsim-bench-probe first-frame|tour\n");
  return 2;
}
