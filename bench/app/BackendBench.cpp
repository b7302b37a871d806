// The desktop backend off-screen: one frame of the sampler scene (update, layout, drawing with
// the default renderer) and reading a frame back for a screenshot.

#include <benchmark/benchmark.h>

#include "bench/app/SamplerWorld.h"

namespace {

void BM_SamplerFrame(benchmark::State& state) {
  SamplerWorld world;
  for (auto _ : state) world.engine.Tick(1.0f / 60.0f);
  state.counters["items"] = world.backend->LastFrameItems();
}
BENCHMARK(BM_SamplerFrame)->Unit(benchmark::kMillisecond);

void BM_ReadFrame(benchmark::State& state) {
  SamplerWorld world;
  for (auto _ : state) benchmark::DoNotOptimize(world.backend->ReadFrame());
}
BENCHMARK(BM_ReadFrame)->Unit(benchmark::kMillisecond);

}  // namespace
