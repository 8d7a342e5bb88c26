#include <benchmark/benchmark.h>

#include <set>

#include "content/places/garage_room.h"
#include "content/places/race_strip.h"
#include "content/places/town.h"
#include "engine/app.h"
#include "engine/physics/physics.h"
#include "engine/render/renderers.h"
#include "engine/scene/scene.h"

namespace palun {
namespace {

double MeshMegabytes(Scene& scene) {
  std::set<const Mesh*> meshes;
  scene.ForEachLive<MeshRenderer>([&](const MeshRenderer& renderer) { meshes.insert(renderer.mesh.get()); });
  size_t bytes = 0;
  for (const Mesh* mesh : meshes)
    bytes += mesh->vertices.capacity() * sizeof(Vertex) + mesh->indices.capacity() * sizeof(uint32_t);
  return double(bytes) / 1e6;
}

// From an empty asset cache to the end of the first physics step.
template <auto Build>
void BuildPlace(benchmark::State& state) {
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

}  // namespace
}  // namespace palun
