/*
 * Times writing and reading boards of tile records as JSON, using field descriptions from the
 * reflection registry. Both benchmarks register the types and prepare their input before the loop,
 * so setup is not timed.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "base/Json.h"
#include "base/Reflection.h"
#include "base/reflection/Builder.h"

namespace {

struct Tile {
  int x = 0;
  int y = 0;
  std::string kind;
  bool open = false;
};

struct Board {
  std::string name;
  std::vector<Tile> tiles;
};

void RegisterTypes() {
  using namespace Base::Reflection;
  Registry& registry = Registry::Global();
  // Both benchmarks call this, and the library may repeat them, so a module that is already
  // registered is left alone.
  if (registry.FindModule("Funvale.Bench.Json") != nullptr) return;
  ModuleBuilder m = registry.AddModule({.fullName = "Funvale.Bench.Json"});
  m.Struct<Tile>("JsonBench.Tile")
      .Field("x", &Tile::x)
      .Field("y", &Tile::y)
      .Field("kind", &Tile::kind)
      .Field("open", &Tile::open);
  m.Struct<Board>("JsonBench.Board").Field("name", &Board::name).Field("tiles", &Board::tiles);
}

Board MakeBoard(int tiles) {
  Board board{"meadow", {}};
  // Tiles fill rows of 16: i = 18 gives x = 2, y = 1, and is open because 18 divides by 3.
  for (int i = 0; i < tiles; ++i) board.tiles.push_back({i % 16, i / 16, "grass", i % 3 == 0});
  return board;
}

// An array of records: the shape of saved boards and progress tables.
void BM_JsonSerializeRecords(benchmark::State& state) {
  RegisterTypes();
  const Board board = MakeBoard(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    std::string text = Base::Json::Serialize(board);
    benchmark::DoNotOptimize(text);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_JsonSerializeRecords)->Arg(16)->Arg(256);

void BM_JsonDeserializeRecords(benchmark::State& state) {
  RegisterTypes();
  // The input comes from the serializer itself, so the text always matches the registered fields.
  const std::string text = Base::Json::Serialize(MakeBoard(static_cast<int>(state.range(0))));
  for (auto _ : state) {
    Board board = Base::Json::Deserialize<Board>(text);
    benchmark::DoNotOptimize(board);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_JsonDeserializeRecords)->Arg(16)->Arg(256);

}  // namespace
