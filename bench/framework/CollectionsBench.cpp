// The framework array and query operators against std::vector and plain loops: figures only.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "framework/collections/Array.h"
#include "framework/collections/ArrayExt.h"
#include "framework/collections/LinqExt.h"

namespace {

using Quarn::Collections::Array;
namespace ArrayExt = Quarn::Collections::ArrayExt;
namespace LinqExt = Quarn::Linq::LinqExt;

void BM_ArrayAdd(benchmark::State& state) {
  const auto n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    Array<int> array;
    for (int i = 0; i < n; ++i) array.Add(i);
    benchmark::DoNotOptimize(array.Items.data());
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_ArrayAdd)->Arg(64)->Arg(4096);

void BM_VectorPushBack(benchmark::State& state) {
  const auto n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    std::vector<int> vector;
    for (int i = 0; i < n; ++i) vector.push_back(i);
    benchmark::DoNotOptimize(vector.data());
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_VectorPushBack)->Arg(64)->Arg(4096);

Array<int> Filled(int n) {
  Array<int> array(n);
  for (int i = 0; i < n; ++i) array.Add(i);
  return array;
}

void BM_ArrayIterate(benchmark::State& state) {
  const Array<int> array = Filled(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    std::int64_t sum = 0;
    for (int v : array) sum += v;
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ArrayIterate)->Arg(4096);

void BM_ArrayItemsLoop(benchmark::State& state) {
  const Array<int> array = Filled(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    std::int64_t sum = 0;
    for (std::int32_t i = 0; i < array.Count; ++i) sum += array.Items[static_cast<size_t>(i)];
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ArrayItemsLoop)->Arg(4096);

void BM_VectorIterate(benchmark::State& state) {
  std::vector<int> vector(static_cast<size_t>(state.range(0)));
  for (size_t i = 0; i < vector.size(); ++i) vector[i] = static_cast<int>(i);
  for (auto _ : state) {
    std::int64_t sum = 0;
    for (int v : vector) sum += v;
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_VectorIterate)->Arg(4096);

void BM_ArraySwapRemove(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    Array<int> array = Filled(n);
    state.ResumeTiming();
    while (array.Count > 0) array.SwapRemove(array.Count / 2);
    benchmark::DoNotOptimize(array.Count);
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_ArraySwapRemove)->Arg(4096);

void BM_VectorSwapAndPop(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<int> vector(static_cast<size_t>(n), 1);
    state.ResumeTiming();
    while (!vector.empty()) {
      const size_t at = vector.size() / 2;
      std::swap(vector[at], vector.back());
      vector.pop_back();
    }
    benchmark::DoNotOptimize(vector.size());
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_VectorSwapAndPop)->Arg(4096);

void BM_LinqWhereToArray(benchmark::State& state) {
  std::vector<int> source(static_cast<size_t>(state.range(0)));
  for (size_t i = 0; i < source.size(); ++i) source[i] = static_cast<int>(i);
  for (auto _ : state) {
    auto even = LinqExt::ToArray(LinqExt::Where(source, [](int v) { return v % 2 == 0; }));
    benchmark::DoNotOptimize(even.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LinqWhereToArray)->Arg(4096);

void BM_LoopFilter(benchmark::State& state) {
  std::vector<int> source(static_cast<size_t>(state.range(0)));
  for (size_t i = 0; i < source.size(); ++i) source[i] = static_cast<int>(i);
  for (auto _ : state) {
    std::vector<int> even;
    for (int v : source) {
      if (v % 2 == 0) even.push_back(v);
    }
    benchmark::DoNotOptimize(even.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LoopFilter)->Arg(4096);

void BM_LinqCountPredicate(benchmark::State& state) {
  std::vector<int> source(static_cast<size_t>(state.range(0)), 3);
  for (auto _ : state) {
    benchmark::DoNotOptimize(LinqExt::Count(source, [](int v) { return v > 2; }));
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LinqCountPredicate)->Arg(4096);

void BM_Quicksort(benchmark::State& state) {
  std::vector<int> shuffled(static_cast<size_t>(state.range(0)));
  std::uint32_t x = 12345;
  for (auto& v : shuffled) v = static_cast<int>((x = x * 1664525u + 1013904223u) >> 8);
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<int> copy = shuffled;
    state.ResumeTiming();
    ArrayExt::Quicksort(copy, [](int a, int b) { return a < b ? -1 : a > b ? 1 : 0; });
    benchmark::DoNotOptimize(copy.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Quicksort)->Arg(4096);

}  // namespace
