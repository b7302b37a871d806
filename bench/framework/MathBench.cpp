// The island finder on a 512 × 512 grid against a plain flood-fill labelling of the same tiles,
// and FInt arithmetic against the same loops over int and float: figures only.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "framework/math/FInt.h"
#include "framework/math/FastRandom.h"
#include "framework/math/grid/Grid.h"
#include "framework/math/grid/GridIslandFinder.h"

namespace {

using Quarn::FInt;
using Quarn::Integer2;
using Quarn::Grid::Grid;
using Quarn::Grid::GridIslandFinder;
using Quarn::Grid::GridPolygon;

// Two groups of timings share the random helpers. The first builds a square byte grid and counts
// its islands twice, by the finder and by a flood fill, both reporting an "islands" counter that
// can be compared for the same argument. The second fills a vector with numbers of one type and
// runs the same arithmetic over it for fixed-point, integer and float. Seeds are constants, so
// runs and types work on the same input.
constexpr int kSize = 512;

// range(0) 0: noise with half the tiles set; 1: round blobs, few large islands with holes.
Grid<std::uint8_t> MakeGrid(std::int64_t kind) {
  Quarn::Random::FastRandom random(1);
  return Grid<std::uint8_t>({kSize, kSize}, [&random, kind](int row, int column) -> std::uint8_t {
    if (kind == 0) return random.NextBool() ? 1 : 0;
    // The grid splits into 8 × 8 cells of 64 tiles, each with a ring about its tile (32, 32).
    // There d is 0, which leaves a hole; ten columns on, d is 100 and the tile is set. Set tiles
    // reach at most 27 from the centre, columns 5 to 59 of a cell, so nine clear columns part
    // neighbouring rings and the 64 rings stay separate islands.
    const int dx = column % 64 - 32, dy = row % 64 - 32;
    const int d = dx * dx + dy * dy;
    return d < 28 * 28 && d > 6 * 6 ? 1 : 0;
  });
}

void BM_IslandFinder512(benchmark::State& state) {
  Grid<std::uint8_t> grid = MakeGrid(state.range(0));
  GridIslandFinder finder;
  std::int64_t points = 0;
  for (auto _ : state) {
    std::int64_t islands = 0;
    finder.FindIslands(
        Integer2(0, 0), grid.Max(), grid,
        [](Integer2 p, Grid<std::uint8_t>& g) { return g.Get(p) != 0; },
        [&](GridPolygon& polygon) {
          ++islands;
          // Adds up over all iterations and is read after the loop, so the work on the outlines
          // has a visible use.
          points += polygon.PointCount();
        });
    benchmark::DoNotOptimize(islands);
    state.counters["islands"] = static_cast<double>(islands);
  }
  benchmark::DoNotOptimize(points);
  state.SetItemsProcessed(state.iterations() * kSize * kSize);
}
BENCHMARK(BM_IslandFinder512)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The baseline: labels the same 4-connected islands with a stack, no outlines.
void BM_FloodFillLabels512(benchmark::State& state) {
  Grid<std::uint8_t> grid = MakeGrid(state.range(0));
  // Allocated once; the loop clears and refills it, so allocation is not part of the figure.
  std::vector<std::int32_t> labels(static_cast<std::size_t>(kSize * kSize));
  std::vector<std::int32_t> stack;
  for (auto _ : state) {
    // Label 0 means not visited. Without the clearing, the second iteration would find every set
    // tile labelled and count no islands.
    std::fill(labels.begin(), labels.end(), 0);
    std::int32_t islands = 0;
    const std::vector<std::uint8_t>& tiles = grid.Tiles();
    for (std::int32_t start = 0; start < kSize * kSize; ++start) {
      if (tiles[static_cast<std::size_t>(start)] == 0 ||
          labels[static_cast<std::size_t>(start)] != 0)
        continue;
      ++islands;
      stack.push_back(start);
      // A tile is labelled when pushed, not when popped, so it can't enter the stack twice through
      // two neighbours.
      labels[static_cast<std::size_t>(start)] = islands;
      while (!stack.empty()) {
        const std::int32_t i = stack.back();
        stack.pop_back();
        const std::int32_t x = i % kSize, y = i / kSize;
        // The tests on x stop a step from wrapping into another row: tile 512 is x 0, y 1, and 512
        // - 1 would be the last tile of row 0. A neighbour off the grid becomes -1 and is skipped
        // below.
        const std::int32_t next[4] = {x > 0 ? i - 1 : -1, x + 1 < kSize ? i + 1 : -1,
                                      y > 0 ? i - kSize : -1, y + 1 < kSize ? i + kSize : -1};
        for (const std::int32_t n : next) {
          if (n < 0 || tiles[static_cast<std::size_t>(n)] == 0 ||
              labels[static_cast<std::size_t>(n)] != 0) {
            continue;
          }
          labels[static_cast<std::size_t>(n)] = islands;
          stack.push_back(n);
        }
      }
    }
    benchmark::DoNotOptimize(islands);
    state.counters["islands"] = islands;
  }
  state.SetItemsProcessed(state.iterations() * kSize * kSize);
}
BENCHMARK(BM_FloodFillLabels512)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

constexpr int kValues = 4096;

// Draws the same doubles for every T, then converts them: 0.75 becomes FInt(0.75), the integer 75
// or 0.75f. The 0.5 added keeps the values away from zero, as they serve as divisors.
template <class T>
std::vector<T> Values() {
  std::vector<T> values;
  Quarn::Random::FastRandom random(7);
  for (int i = 0; i < kValues; ++i) {
    const double v = 0.5 + random.NextDouble();
    if constexpr (std::is_same_v<T, FInt>) {
      values.push_back(FInt(v));
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
      values.push_back(static_cast<std::int32_t>(v * 100));
    } else {
      values.push_back(static_cast<T>(v));
    }
  }
  return values;
}

// acc = acc × 0.75 + value, then / value: one multiply, add and divide per element.
template <class T>
void BM_MultiplyAddDivide(benchmark::State& state) {
  const std::vector<T> values = Values<T>();
  T factor, acc;
  if constexpr (std::is_same_v<T, FInt>) {
    factor = FInt(0.75);
  } else if constexpr (std::is_same_v<T, std::int32_t>) {
    // Integers can't hold 0.75, so the loop multiplies by 3 and divides by 4.
    factor = 3;
  } else {
    factor = static_cast<T>(0.75);
  }
  for (auto _ : state) {
    acc = T{};
    for (const T& value : values) {
      if constexpr (std::is_same_v<T, std::int32_t>) {
        // With acc 100 and value 100: 300 / 4 is 75, plus 100 is 175, 175 / 101 is 1, and adding
        // value gives 101. The remainder bounds the sum before the division, and `value | 1` makes
        // the divisor odd and so never zero.
        acc = (acc * factor / 4 + value) % 1000003 / (value | 1) + value;
      } else {
        // From acc 0, value 1.5 gives 1.5 / 1.5 = 1; then value 0.5 gives (0.75 + 0.5) / 0.5 =
        // 2.5. Each step needs the result of the last, so the steps can't be reordered freely.
        acc = (acc * factor + value) / value;
      }
    }
    benchmark::DoNotOptimize(acc);
  }
  state.SetItemsProcessed(state.iterations() * kValues);
}
BENCHMARK(BM_MultiplyAddDivide<FInt>);
BENCHMARK(BM_MultiplyAddDivide<std::int32_t>);
BENCHMARK(BM_MultiplyAddDivide<float>);

void BM_SqrtFInt(benchmark::State& state) {
  const std::vector<FInt> values = Values<FInt>();
  for (auto _ : state) {
    FInt sum;
    for (const FInt& value : values) sum += FInt::Sqrt(value);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kValues);
}
BENCHMARK(BM_SqrtFInt);

void BM_SqrtFloat(benchmark::State& state) {
  const std::vector<float> values = Values<float>();
  for (auto _ : state) {
    float sum = 0;
    for (const float value : values) sum += std::sqrt(value);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kValues);
}
BENCHMARK(BM_SqrtFloat);

}  // namespace
