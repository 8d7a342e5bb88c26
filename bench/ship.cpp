// What a player feels, at 1280x720 with drawing: frame times in the four busiest places, how long each
// scene takes to come up, the time from launch to the first frame, and the peak of memory. bench/ship.sh
// runs these with the targets beside them.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include "content/scenes/scenes.h"
#include "engine/app.h"
#include "engine/core/clock.h"
#include "engine/core/guarded_main.h"
#include "engine/platform/display.h"
#include "playthrough/playthrough.h"

extern char** environ;

namespace palun {
namespace {

constexpr float kFrame = 1.0f / 60;
// Not constexpr: clang 14, which clang-tidy parses with, cannot make its string title at compile time.
const DisplayOptions kScreen{.width = 1280, .height = 720, .offscreen = true};

void Play(Playthrough& game, std::string_view script) {
  if (const Result<> played = game.Run(script); !played) throw std::runtime_error(played.Error());
}

double Milliseconds(std::chrono::steady_clock::duration time) {
  return std::chrono::duration<double, std::milli>(time).count();
}

// Other work on the machine slows every figure, so each one carries the load beside it.
void AddMachineCounters(benchmark::State& state) {
  double load[1] = {};
  getloadavg(load, 1);
  state.counters["load average"] = load[0];
  const char* threads = std::getenv("LP_NUM_THREADS");
  state.counters["drawing threads"] = threads ? std::atof(threads) : 0;  // 0: one for each core
}

// One line a frame, in the order drawn, for finding what makes the slow ones slow.
struct FrameRecord {
  double wall, thread;
  FrameStats drawn;
};

// With PALUN_FRAME_LOG=FOLDER set, each frame benchmark writes FOLDER/NAME.tsv.
void WriteFrameLog(const std::string& name, const std::vector<FrameRecord>& frames) {
  const char* folder = std::getenv("PALUN_FRAME_LOG");
  if (!folder) return;
  std::ofstream log(std::filesystem::path(folder) / (name + ".tsv"));
  log << "frame\twall ms\tgame thread ms\tdraw calls\ttriangles\tgathering ms\tshadow map ms\tshadow map "
         "triangles\tscene ms\tscene triangles\toverlay ms\toverlay triangles\n";
  for (size_t i = 0; i < frames.size(); ++i) {
    const FrameRecord& frame = frames[i];
    const FrameStats& drawn = frame.drawn;
    log << fmt::format("{}\t{:.2f}\t{:.2f}\t{}\t{}", i, frame.wall, frame.thread, drawn.drawCalls,
                       drawn.triangles);
    log << fmt::format("\t{:.2f}", drawn.gathering.threadMs);
    for (const FrameStats::Part& part : {drawn.shadowMap, drawn.scene, drawn.overlay}) {
      log << fmt::format("\t{:.2f}\t{}", part.threadMs, part.triangles);
    }
    log << "\n";
  }
}

// A whole frame, simulation, drawing and screen, `state.iterations()` times in a row once the script
// has set the scene up, in the order of the game's own loop: each frame waits for the picture of the
// one before it once its shadow map and overlay are sent (see Display::DrawNext), so that in a run of
// frames a frame's time is that from one picture done to the next.
void ShipFrame(benchmark::State& state, const char* name, const char* script) {
  const auto display = Display::Open(kScreen);
  if (!display) return state.SkipWithError(display.Error().c_str());
  Playthrough game;
  Play(game, script);
  App& app = game.Game();
  (*display)->Capture(app);  // compiles the shaders
  std::vector<double> milliseconds;
  std::vector<FrameRecord> frames;
  frames.reserve(state.max_iterations);
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const double startThread = ThreadMilliseconds();
    app.RunFrame(kFrame, [&] { (*display)->DrawNext(app); });
    milliseconds.push_back(Milliseconds(std::chrono::steady_clock::now() - start));
    frames.push_back({milliseconds.back(), ThreadMilliseconds() - startThread, (*display)->LastFrame()});
  }
  (*display)->Finish();
  WriteFrameLog(name, frames);
  state.SetLabel(app.GetScene().Name());
  std::ranges::sort(milliseconds);
  // What the driver was given in the last frame, on the game's thread before it fills a pixel.
  const FrameStats drawn = (*display)->LastFrame();
  state.counters = {{"median ms", milliseconds[milliseconds.size() / 2]},
                    {"99% ms", milliseconds[milliseconds.size() * 99 / 100]},
                    {"draw calls", drawn.drawCalls},
                    {"triangles", double(drawn.triangles)}};
  AddMachineCounters(state);
}
constexpr const char* kGarage = "start GameShop\nwait 2";
// The clock starts at night, and the sun is up 25 seconds in.
constexpr const char* kTownByNight =
    "start InGameOffline\nwait 0.5\nplace tag:PlayerMotor -2 0 -150 0\nkey W down";
constexpr const char* kTownByDay =
    "start InGameOffline\nwait 25\nplace tag:PlayerMotor -2 0 -150 0\nkey W down";
// "Balap Ramai": every rival on the strip.
constexpr const char* kFiveBikeRace = "start GameShop\ntap Race1\nexpect within 10 shown Gas\nkey W down";
#define PALUN_SHIP_FRAME(name, script)              \
  BENCHMARK_CAPTURE(ShipFrame, name, #name, script) \
      ->Iterations(600)                             \
      ->UseRealTime()                               \
      ->Unit(benchmark::kMillisecond)
PALUN_SHIP_FRAME(garage, kGarage);
PALUN_SHIP_FRAME(town_day, kTownByDay);
PALUN_SHIP_FRAME(town_night, kTownByNight);
PALUN_SHIP_FRAME(race, kFiveBikeRace);

// From the call to load a scene to the end of drawing its first frame, from a garage just started.
void ShipSceneLoad(benchmark::State& state, const std::string& scene) {
  const auto display = Display::Open(kScreen);
  if (!display) return state.SkipWithError(display.Error().c_str());
  double slowest = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto game = std::make_unique<Playthrough>();
    Play(*game, "start GameShop\nwait 1");
    App& app = game->Game();
    (*display)->Capture(app);
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    app.LoadScene(scene);
    app.RunFrame(kFrame, [&] { (*display)->Draw(app); });
    (*display)->Finish();
    slowest = std::max(slowest, Milliseconds(std::chrono::steady_clock::now() - start));
    state.PauseTiming();
    // A scene that sends the player on at once says so here.
    if (app.GetScene().Name() != scene) state.SetLabel(fmt::format("then {}", app.GetScene().Name()));
    game.reset();
    state.ResumeTiming();
  }
  state.counters["slowest ms"] = slowest;
  AddMachineCounters(state);
}
// One for each scene the game has.
void AddSceneLoads() {
  const auto app = App::Create();
  if (!app) throw std::runtime_error(app.Error());
  AddScenes(**app);
  for (const std::string& scene : (*app)->SceneNames()) {
    benchmark::RegisterBenchmark(("ShipSceneLoad/" + scene).c_str(), ShipSceneLoad, scene)
        ->Iterations(3)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
  }
}

// Starts the probe beside this program and returns the numbers it prints.
std::vector<double> RunProbe(const char* mode) {
  const std::string probe =
      (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "palunsim-bench-probe").string();
  int pipe[2];
  if (::pipe(pipe) != 0) throw std::runtime_error("no pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipe[0]);
  const char* argv[] = {probe.c_str(), mode, nullptr};
  pid_t child = 0;
  const int spawned =
      posix_spawn(&child, probe.c_str(), &actions, nullptr, const_cast<char**>(argv), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipe[1]);
  std::string output;
  char buffer[64];
  for (ssize_t count; (count = ::read(pipe[0], buffer, sizeof buffer)) > 0;) output.append(buffer, count);
  ::close(pipe[0]);
  int status = 0;
  if (spawned == 0) waitpid(child, &status, 0);
  if (spawned != 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || output.empty())
    throw std::runtime_error(fmt::format("{} {} failed", probe, mode));
  std::istringstream printed(output);
  std::vector<double> numbers{std::istream_iterator<double>(printed), std::istream_iterator<double>()};
  if (numbers.empty()) throw std::runtime_error(fmt::format("{} {} printed no number", probe, mode));
  return numbers;
}

// From starting the game's process to the end of drawing its first frame, on a fresh data folder.
void ShipLaunchToFirstFrame(benchmark::State& state) {
  double slowest = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const std::chrono::steady_clock::time_point drawn(
        std::chrono::steady_clock::duration(int64_t(RunProbe("first-frame").at(0))));
    const double milliseconds = Milliseconds(drawn - start);
    state.SetIterationTime(milliseconds / 1000);
    slowest = std::max(slowest, milliseconds);
  }
  state.counters["slowest ms"] = slowest;
  AddMachineCounters(state);
}
BENCHMARK(ShipLaunchToFirstFrame)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

// Every scene and a five-bike race, each drawn, in a process of its own.
void ShipTourPeakMemory(benchmark::State& state) {
  for (auto _ : state) {
    const std::vector<double> kilobytes = RunProbe("tour");
    state.counters["peak MB"] = kilobytes.at(0) / 1024;
    // How much of it the libraries were, which swings with the system's file cache: read beside it.
    state.counters["files MB"] = kilobytes.at(1) / 1024;
  }
  AddMachineCounters(state);
}
BENCHMARK(ShipTourPeakMemory)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace palun

static int Main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  palun::AddSceneLoads();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

int main(int argc, char** argv) { return palun::RunGuarded(Main, argc, argv); }
