/*
 * Measures what bike models cost: showing one that is already built, and building every design
 * without showing it. Both benchmarks build under an inactive holder in a fresh App for each
 * iteration, which keeps building apart from activation and lets nothing in the App carry over.
 */
#include <benchmark/benchmark.h>

#include "content/bikes/bike_model.h"
#include "engine/app.h"
#include "engine/scene/scene.h"

namespace palun {
namespace {

// The first seven bikes are one of each family.
void ShowBikeForTheFirstTime(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    const auto app = std::move(*App::Create({}));
    Object& holder = app->GetScene().AddObject("Holder").SetActive(false);
    BuildBikeModel(holder, int(state.range()));
    state.ResumeTiming();
    // The model was built under an inactive holder with the clock stopped, so this is the step
    // being timed.
    holder.SetActive(true);

    double triangles = 0, drawCalls = 0;
    for (const MeshRenderer* renderer : holder.GetAllInChildren<MeshRenderer>()) {
      triangles += renderer->mesh->TriangleCount();
      // Only sections that have something to draw count as draw calls.
      for (const Mesh::Section& section : renderer->mesh->sections) drawCalls += section.count > 0;
    }
    state.counters = {{"triangles", triangles}, {"draw calls", drawCalls}};
  }
}
BENCHMARK(ShowBikeForTheFirstTime)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);

void BuildAllBikesHidden(benchmark::State& state) {
  for (auto _ : state) {
    const auto app = std::move(*App::Create({}));
    Object& holder = app->GetScene().AddObject("Holder").SetActive(false);
    for (int bike = 0; bike < int(BikeDesigns().size()); ++bike) BuildBikeModel(holder, bike);
  }
}
BENCHMARK(BuildAllBikesHidden)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace palun
