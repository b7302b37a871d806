// Per-child saves: finding a level among 1,000 rows (a linear scan in stored order, the last
// row the worst case), and hashing a server save as the upload decision does.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "framework/storage/serialization/JsonSerializer.h"
#include "shell/backend/data/LevelDataController.h"
#include "shell/content/ServerSaveContainer.h"

namespace {

struct BenchLevel : Velmoor::Rarerar::Data::LevelDataBase {};

void BM_LevelLookupIn1000Rows(benchmark::State& state) {
  Velmoor::Rarerar::Data::LevelDataController<BenchLevel> levels;
  levels.Initialize((std::filesystem::temp_directory_path() / "funvale-bench-levels.json").string(),
                    std::make_shared<Quarn::Serialization::JsonSerializer>());
  for (std::int32_t id = 0; id < 1000; ++id) levels.Set(id, std::make_shared<BenchLevel>());
  const auto wanted = static_cast<std::int32_t>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(levels.Get(wanted));
}
BENCHMARK(BM_LevelLookupIn1000Rows)->Arg(0)->Arg(500)->Arg(999);

void BM_SaveHash(benchmark::State& state) {
  std::string text;
  while (text.size() < static_cast<std::size_t>(state.range(0)))
    text += R"({"LevelId":7,"Data":{"Stars":3,"Complited":true,"LevelStartCount":2}},)";
  Velmoor::App::ServerSaveContainer container{4, std::vector<std::optional<std::string>>{text}};
  for (auto _ : state) benchmark::DoNotOptimize(container.GetSaveHash());
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_SaveHash)->Arg(1 << 10)->Arg(64 << 10);

}  // namespace
