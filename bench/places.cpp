/*
 * Measures the game's places in two ways: how long each takes to build, with the memory its meshes
 * hold, and how fast the finished town draws along a straight camera path. BuildPlace is one
 * template that takes the building function as its argument, while DrawTownStreets builds the town
 * once and times only drawing. Neither starts the game itself; they work on a bare App.
 */
#include <benchmark/benchmark.h>

#include <set>

#include "content/places/garage_room.h"
#include "content/places/race_strip.h"
#include "content/places/town.h"
#include "engine/app.h"
#include "engine/physics/physics.h"
#include "engine/platform/display.h"
#include "engine/render/camera.h"
#include "engine/render/renderers.h"
#include "engine/scene/scene.h"

namespace palun {
namespace {

double MeshMegabytes(Scene& scene) {
  // A set of pointers, so a mesh shared by many renderers is counted once.
  std::set<const Mesh*> meshes;
  scene.ForEachLive<MeshRenderer>([&](const MeshRenderer& renderer) { meshes.insert(renderer.mesh.get()); });
  size_t bytes = 0;
  // Capacity rather than size, since memory reserved but unfilled is held all the same.
  for (const Mesh* mesh : meshes)
    bytes += mesh->vertices.capacity() * sizeof(Vertex) + mesh->indices.capacity() * sizeof(uint32_t);
  return double(bytes) / 1e6;
}

// From an empty asset cache to the end of the first physics step.
template <auto Build>
void BuildPlace(benchmark::State& state) {
  // The App is made anew with the clock stopped, so no iteration finds assets left by the one
  // before.
  for (auto _ : state) {
    state.PauseTiming();
    const auto app = std::move(*App::Create({}));
    state.ResumeTiming();
    Build(app->GetScene());
    app->Service<Physics>().Step(0.02f);
    state.counters["mesh MB"] = MeshMegabytes(app->GetScene());
  }
}
BENCHMARK(BuildPlace<BuildGarageRoom>)->Unit(benchmark::kMillisecond);
BENCHMARK(BuildPlace<BuildTown>)->Unit(benchmark::kMillisecond);
BENCHMARK(BuildPlace<BuildRaceStrip>)->Unit(benchmark::kMillisecond);

// The scenery alone, from rider height, a frame every few metres through the middle of the town.
void DrawTownStreets(benchmark::State& state, const Daylight::Mood& mood) {
  const auto display = Display::Open({.offscreen = true});
  if (!display) return state.SkipWithError(display.Error().c_str());
  const auto app = std::move(*App::Create({}));
  BuildTown(app->GetScene()).daylight.Apply(mood);
  Object& camera = app->GetScene().AddObject("Camera", {-2, 2, -280}, Euler(6, 0, 0));
  camera.Add<Camera>();
  // One frame runs before the loop, which afterwards only moves the camera and draws, without
  // advancing the game.
  app->RunFrame(0.02f);
  (*display)->Capture(*app);  // compiles the shaders

  FrameStats most;
  for (auto _ : state) {
    // The camera never turns back or starts over: 200 iterations add up to kForward * 600, so the
    // distance covered depends on the iteration count set below.
    camera.SetPosition(camera.Position() + kForward * 3.0f);
    const FrameStats frame = (*display)->Draw(*app);
    (*display)->Finish();
    // The two maxima are kept separately and may come from different frames.
    most = {std::max(most.drawCalls, frame.drawCalls), std::max(most.triangles, frame.triangles)};
  }
  state.counters = {{"most draw calls", most.drawCalls}, {"most triangles", double(most.triangles)}};
}
BENCHMARK_CAPTURE(DrawTownStreets, day, Daylight::kDay)
    ->Iterations(200)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawTownStreets, night, Daylight::kNight)
    ->Iterations(200)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace palun
