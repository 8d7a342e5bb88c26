// The real game, started and steered by playthrough lines.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>

#include "engine/app.h"
#include "engine/platform/display.h"
#include "engine/scene/scene.h"
#include "playthrough/playthrough.h"
#include "riding/skidmarks.h"
#include "riding/wheeled/limb_solver.h"

namespace palun {
namespace {

constexpr float kFrame = 1.0f / 60;

// Throws when a line of the script fails, so that no benchmark goes on to measure a game that
// never reached the intended state.
void Play(Playthrough& game, std::string_view script) {
  if (const Result<> played = game.Run(script); !played) throw std::runtime_error(played.Error());
}

// Flat out up the main street, a whole frame at a time: simulation, drawing and screen.
void RideThroughTown(benchmark::State& state, float startAfterSeconds) {
  const auto display = Display::Open({.offscreen = true});
  if (!display) return state.SkipWithError(display.Error().c_str());
  Playthrough game;
  // W is pressed and never released, so the throttle stays open through all the measured frames.
  // The wait comes before the bike is placed, so both variants ride from the same spot and differ
  // in how long the game has run.
  Play(game, fmt::format("start InGameOffline\nwait {}\nplace tag:PlayerMotor -2 0 -150 0\nkey W down",
                         startAfterSeconds));
  App& app = game.Game();
  (*display)->Capture(app);  // compiles the shaders
  std::vector<double> milliseconds;
  FrameStats most;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    app.RunFrame(kFrame, [&] {
      const FrameStats frame = (*display)->Draw(app);
      most = {std::max(most.drawCalls, frame.drawCalls), std::max(most.triangles, frame.triangles)};
    });
    (*display)->Finish();
    // Frames are timed by hand because the library's own figure is an average, and the counters
    // below need the single values. The clock is read after Finish, so the wait for drawing is
    // included.
    milliseconds.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::ranges::sort(milliseconds);
  // The indexes rely on the sorted order and on at least one frame: of 600 frames, the median is
  // number 300 and the 99% value number 594, counted from 0.
  state.counters = {{"median ms", milliseconds[milliseconds.size() / 2]},
                    {"99% ms", milliseconds[milliseconds.size() * 99 / 100]},
                    {"most draw calls", most.drawCalls},
                    {"most triangles", double(most.triangles)}};
}
BENCHMARK_CAPTURE(RideThroughTown, night, 0.5f)
    ->Iterations(600)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RideThroughTown, day, 25.0f)->Iterations(600)->UseRealTime()->Unit(benchmark::kMillisecond);

// For the first time since the game was started, without drawing.
void OpenScene(benchmark::State& state, const char* scene) {
  for (auto _ : state) {
    state.PauseTiming();
    // A new game for each iteration keeps every opening a first one. It is held by pointer so that
    // it can be destroyed while the clock is stopped.
    auto game = std::make_unique<Playthrough>();
    Play(*game, "start");
    state.ResumeTiming();
    game->Game().LoadScene(scene);
    // The first frame is timed along with the load, so work that the scene leaves until then is
    // counted.
    game->Game().RunFrame(kFrame);
    state.PauseTiming();
    game.reset();
    state.ResumeTiming();
  }
}
BENCHMARK_CAPTURE(OpenScene, garage, "GameShop")->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenScene, town, "InGameOffline")->Iterations(5)->Unit(benchmark::kMillisecond);

// One game second an iteration, from the green light on.
void SimulateFiveBikeRace(benchmark::State& state) {
  Playthrough game;
  Play(game, "start GameShop\ntap Race1\nexpect within 10 shown Gas\nkey W down");
  for (auto _ : state) {
    // 60 frames of 1/60 s make one game second, which is why iterations per second can be reported
    // as "times real time": 15 iterations in half a second would give 30.
    for (int frame = 0; frame < 60; ++frame) game.Game().RunFrame(kFrame);
  }
  state.counters["times real time"] = {double(state.iterations()), benchmark::Counter::kIsRate};
}
BENCHMARK(SimulateFiveBikeRace)->Iterations(15)->Unit(benchmark::kMillisecond);

void AddSkidMark(benchmark::State& state) {
  const auto app = std::move(*App::Create({}));
  auto& marks = app->GetScene().AddObject("Marks").Add<SkidmarkController>();
  // Runs a frame before the heap is read, so that what the controller sets up in it is not taken
  // for growth.
  app->RunFrame(kFrame);
  int last = -1, steps = 0;
  // Bytes in use on the heap, read right around the loop. Memory that is allocated and freed again
  // within the loop does not show in the difference.
  const size_t heapBefore = mallinfo2().uordblks;
  // Each call gets the index returned by the one before, starting from -1, so the marks form one
  // chain. The position wraps to 0 at every thousandth step.
  for (auto _ : state) last = marks.AddSkidMark(kForward * float(++steps % 1000), kUp, 1.0f, last);
  const size_t heapAfter = mallinfo2().uordblks;
  state.counters["heap growth"] = double(heapAfter) - double(heapBefore);
}
BENCHMARK(AddSkidMark);

void SolveLimb(benchmark::State& state) {
  Playthrough game;
  Play(game, "start TestTrack\nwait 0.5");
  // The scene must hold an IK, as the result is dereferenced unchecked. No frame runs between the
  // calls below, so the solver works on a scene that is standing still.
  IK& limb = *game.Game().GetScene().FindOfType<IK>();
  const size_t heapBefore = mallinfo2().uordblks;
  for (auto _ : state) limb.DoIK();
  const size_t heapAfter = mallinfo2().uordblks;
  state.counters["heap growth"] = double(heapAfter) - double(heapBefore);
}
BENCHMARK(SolveLimb);

}  // namespace
}  // namespace palun
