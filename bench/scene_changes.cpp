// Memory over many scene changes: what a scene leaves behind when the next one loads.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <unistd.h>

#include <fstream>

#include "engine/app.h"
#include "engine/scene/scene.h"
#include "playthrough/playthrough.h"

namespace palun {
namespace {

constexpr int kChanges = 100;
constexpr double kMostGrowth = 1;  // MB over the second run of changes

double ResidentMegabytes() {
  std::ifstream status("/proc/self/statm");
  long pages = 0, resident = 0;
  status >> pages >> resident;
  return double(resident) * double(sysconf(_SC_PAGESIZE)) / 1e6;
}

double AllocatedMegabytes() { return double(mallinfo2().uordblks) / 1e6; }

// Goes to the next scene in the list, and lets it settle for half a second.
void ChangeScene(Playthrough& game, int change) {
  const std::vector<std::string> scenes = game.Game().SceneNames();
  game.Game().LoadScene(scenes[static_cast<size_t>(change) % scenes.size()]);
  if (const Result<> played = game.Run("wait 0.5"); !played) throw std::runtime_error(played.Error());
}

struct Memory {
  double resident, allocated;  // MB
};

Memory Measure() {
  malloc_trim(0);
  return {ResidentMegabytes(), AllocatedMegabytes()};
}

// After one round of every scene, two runs of at least 100 changes, each of whole rounds so that they end
// in the same scene. Caches that fill up (pictures, sounds, the log's memory) grow the first; only a leak
// grows the second as well.
void SceneChanges(benchmark::State& state) {
  for (auto _ : state) {
    Playthrough game;
    if (const Result<> played = game.Run("start GameShop"); !played)
      return state.SkipWithError(played.Error().c_str());
    const int round = static_cast<int>(game.Game().SceneNames().size());
    const int changes = (kChanges + round - 1) / round * round;
    int change = 0;
    while (change < round) ChangeScene(game, change++);
    const Memory start = Measure();
    while (change < round + changes) ChangeScene(game, change++);
    const Memory middle = Measure();
    while (change < round + 2 * changes) ChangeScene(game, change++);
    const Memory end = Measure();
    state.counters = {{"changes", changes},
                      {"resident MB", start.resident},
                      {"allocated MB", start.allocated},
                      {"first: resident MB growth", middle.resident - start.resident},
                      {"first: allocated MB growth", middle.allocated - start.allocated},
                      {"next: resident MB growth", end.resident - middle.resident},
                      {"next: allocated MB growth", end.allocated - middle.allocated}};
    if (end.allocated - middle.allocated > kMostGrowth)
      state.SkipWithError("memory grows with the scene changes");
  }
}
BENCHMARK(SceneChanges)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace palun
