// The labyrinth's maze: building, carving and measuring a default (10, 10) grid and a large
// (40, 40) one, as each game start does.

#include <benchmark/benchmark.h>

#include "english/locations/labyrinth/LabyrinthCreator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"

namespace {

void BM_LabyrinthCreate(benchmark::State& state) {
  Platform::Engine engine{{.persistentDataPath = {}, .extensions = {}}};
  Platform::Random::InitState(1);
  const int side = static_cast<int>(state.range(0));
  for (auto _ : state) {
    Velmoor::App::Wordvale::LabyrinthCreator creator({side, side}, {0, 0});
    benchmark::DoNotOptimize(creator.Create().data());
  }
  state.SetItemsProcessed(state.iterations() * (side - 1) * (side - 1));
}
BENCHMARK(BM_LabyrinthCreate)->Arg(10)->Arg(40);

}  // namespace
