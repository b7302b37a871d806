// Ear clipping of flower outlines over the shared ring beside a simple reference (the same walk
// over a shrinking index array, each corner tested against every other), and the islands of a
// 512 × 512 tile grid turned into triangulated polygons with holes: figures only.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "framework/math/FastRandom.h"
#include "framework/math/geometry/GeometryUtil.h"
#include "framework/math/geometry/ShapePool.h"
#include "framework/math/geometry/ShapeUtil.h"
#include "framework/math/grid/Grid.h"

namespace {

using Platform::Vector2;
using Quarn::Engine::GeometryUtil;

// A flower of `corners` corners: petals of uneven depth, so that few corners are convex and
// every ear test meets reflex corners nearby.
std::vector<Vector2> Flower(int corners) {
  std::vector<Vector2> outline;
  outline.reserve(static_cast<std::size_t>(corners));
  for (int i = 0; i < corners; ++i) {
    const float turn = 6.2831853f * static_cast<float>(i) / static_cast<float>(corners);
    const float radius =
        1.5f + 0.6f * std::sin(static_cast<float>(i) * 1.7f) * (i % 3 == 0 ? 1.0f : 0.4f);
    outline.emplace_back(radius * std::cos(turn), radius * std::sin(turn));
  }
  return outline;
}

void BM_EarClipping(benchmark::State& state) {
  const std::vector<Vector2> flower = Flower(static_cast<int>(state.range(0)));
  std::vector<std::int32_t> triangles;
  for (auto _ : state) {
    GeometryUtil::Triangulate([&](std::int32_t i) { return flower[static_cast<std::size_t>(i)]; },
                              static_cast<std::int32_t>(flower.size()), triangles);
    benchmark::DoNotOptimize(triangles.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EarClipping)->Arg(1000)->Arg(4096)->Unit(benchmark::kMillisecond);

// The reference: GeometryUtil::Snip over the remaining index array, as the walk was first
// written (a cut moves the later entries down).
void BM_ReferenceEarClipping(benchmark::State& state) {
  const std::vector<Vector2> flower = Flower(static_cast<int>(state.range(0)));
  auto get = [&](std::int32_t i) { return flower[static_cast<std::size_t>(i)]; };
  for (auto _ : state) {
    std::vector<std::int32_t> result;
    std::vector<std::int32_t> order(flower.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<std::int32_t>(i);
    auto remaining = static_cast<std::int32_t>(order.size());
    std::int32_t tries = 2 * remaining, at = remaining - 1;
    while (remaining > 2 && tries-- > 0) {
      const std::int32_t u = at % remaining, v = (u + 1) % remaining, w = (v + 1) % remaining;
      at = v;
      if (!GeometryUtil::Snip(get, u, v, w, remaining, order)) continue;
      result.insert(result.end(),
                    {order[static_cast<std::size_t>(u)], order[static_cast<std::size_t>(v)],
                     order[static_cast<std::size_t>(w)]});
      order.erase(order.begin() + v);
      --remaining;
      tries = 2 * remaining;
    }
    benchmark::DoNotOptimize(result.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ReferenceEarClipping)->Arg(1000)->Unit(benchmark::kMillisecond);

// range(0) 0: noise with half the tiles set (many small islands and holes); 1: rings of 64-tile
// blobs (few large islands, each with a hole).
void BM_FillFromIslands512(benchmark::State& state) {
  constexpr int kSize = 512;
  Quarn::Random::FastRandom random(1);
  const std::int64_t kind = state.range(0);
  Quarn::Grid::Grid<std::uint8_t> grid({kSize, kSize},
                                       [&random, kind](int row, int column) -> std::uint8_t {
                                         if (kind == 0) return random.NextBool() ? 1 : 0;
                                         const int dx = column % 64 - 32, dy = row % 64 - 32;
                                         const int d = dx * dx + dy * dy;
                                         return d < 28 * 28 && d > 6 * 6 ? 1 : 0;
                                       });
  std::int64_t triangles = 0;
  for (auto _ : state) {
    auto set = Quarn::Geometry::ShapePool::NewSet();
    Quarn::Geometry::ShapeUtil::FillFromIslands(
        set, Quarn::Integer2(0, 0), grid.Max(), grid,
        [](Quarn::Integer2 p, Quarn::Grid::Grid<std::uint8_t>& g) { return g.Get(p) != 0; });
    std::int32_t points = 0, indices = 0;
    set->CalculatePointsAndTriangles(points, indices);
    triangles += indices / 3;
    state.counters["polygons"] = static_cast<double>(set->Polygons().size());
    set->Dispose();
  }
  benchmark::DoNotOptimize(triangles);
  state.SetItemsProcessed(state.iterations() * kSize * kSize);
}
BENCHMARK(BM_FillFromIslands512)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
