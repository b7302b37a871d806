// The framework array and query operators against std::vector and plain loops, side by side in
// one run so that the ratios can be read off: figures only. The "allocs/elem" counters count
// heap allocations per element (through the program's own operator new).

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <malloc.h>
#include <new>
#include <optional>
#include <vector>

#include "framework/collections/Array.h"
#include "framework/collections/ArrayExt.h"
#include "framework/collections/LinqExt.h"

namespace {
// Times the framework's containers and operators beside standard vectors and hand-written loops.
// The replaced operator new raises one global counter, which Measure reads before and after its
// loop to report allocations per element; the other benchmarks report time only. Iteration and
// query benchmarks share read-only inputs that are built once, while the removal and sorting ones
// use up their input and rebuild it on each pass with the timer paused.
std::atomic<std::int64_t> gAllocations{0};

// Large blocks stay on the heap: glibc would otherwise map the array's power-of-two storage
// (33.5 MB for a million 32-byte items, past its 32 MB mapping limit) afresh on every run and
// fault every page in, while the vector's 32 MB is reused, and the figures would compare page
// faults instead of code.
const bool gHeapOnly = [] {
  mallopt(M_MMAP_THRESHOLD, 1 << 30);
  // Up to 1 GiB (1 << 30 bytes) of free memory at the top of the heap is kept instead of going
  // back to the kernel, so a later pass can reuse pages that are already faulted in.
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
  // Initialising a namespace-scope constant from this lambda makes both settings during static
  // initialisation, ahead of the benchmarks.
  return true;
}();
}  // namespace

// The replacements pair malloc with free; GCC sees the inlined new-expression beside the free.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  // Relaxed order is enough because only the total matters and no other data is published through
  // it. The counter is constant-initialised, so allocations made during static initialisation can
  // already use it.
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which would look like a failure here, so a zero-byte request asks
  // for one byte.
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
// The non-throwing form too (std::stable_sort's buffer takes it): the runtime's own would hand
// the replaced delete a block it did not take from malloc.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  // Failure comes back as null, since this form is noexcept and its callers test the pointer.
  return std::malloc(size == 0 ? 1 : size);
}
void operator delete(void* p) noexcept { std::free(p); }
// The size is not needed, as free finds the block's extent itself; a null pointer is a no-op in
// all three forms.
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace {

using Quarn::Collections::Array;
namespace ArrayExt = Quarn::Collections::ArrayExt;
namespace LinqExt = Quarn::Linq::LinqExt;

// A 32-byte value item, the size of a small record (position, colour, id).
struct Item32 {
  double x = 0;
  double y = 0;
  std::int64_t id = 0;
  float weight = 0;
  std::int32_t flags = 0;
};
// 8 + 8 + 8 + 4 + 4 bytes leave no padding. A new field would break the 32-byte figure that the
// name and the heap note rely on.
static_assert(sizeof(Item32) == 32);

template <class T>
T Make(int i) {
  if constexpr (std::is_same_v<T, int>) {
    return i;
  } else {
    // The values follow the field order of Item32: i = 9 gives x 9.0, y 1.0, id 9, weight 0.5 and
    // flags 1. The cast is required because int to double is a narrowing conversion inside braces.
    return T{static_cast<double>(i), 1.0, i, 0.5f, i & 7};
  }
}

// Returns the i that Make was given for either type, so sums agree across them. It is 64 bits wide
// because 0 to 999,999 adds up to 499,999,500,000, far beyond an int.
template <class T>
std::int64_t Key(const T& item) {
  if constexpr (std::is_same_v<T, int>) {
    return item;
  } else {
    return item.id;
  }
}

constexpr int kMillion = 1000000;

// ---- Add ---------------------------------------------------------------------------------------
// Arg 0: grown from 16 slots, growth included. Arg 1: room made first, outside the timing (the
// array's storage is all default slots, the vector's reserve constructs nothing), so that the
// figure is the appends alone.

template <class T>
void BM_ArrayAdd(benchmark::State& state) {
  const bool reserved = state.range(0) != 0;
  // The optional lets one pass destroy the previous container and build the next at a chosen
  // point, inside the pause when room is made first.
  std::optional<Array<T>> array;
  for (auto _ : state) {
    if (reserved) state.PauseTiming();
    array.reset();
    array.emplace(reserved ? kMillion : 16);
    if (reserved) state.ResumeTiming();
    for (int i = 0; i < kMillion; ++i) array->Add(Make<T>(i));
    // Exposing the pointer and then clobbering memory makes the compiler treat the stored items as
    // read, so it cannot drop the appends.
    benchmark::DoNotOptimize(array->Items.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kMillion);
}
template <class T>
void BM_VectorPushBack(benchmark::State& state) {
  const bool reserved = state.range(0) != 0;
  std::optional<std::vector<T>> vector;
  for (auto _ : state) {
    if (reserved) state.PauseTiming();
    vector.reset();
    // Starts with no capacity at all, where the array starts with 16 slots; with Arg 1 the reserve
    // below removes that difference.
    vector.emplace();
    if (reserved) vector->reserve(kMillion);
    if (reserved) state.ResumeTiming();
    for (int i = 0; i < kMillion; ++i) vector->push_back(Make<T>(i));
    benchmark::DoNotOptimize(vector->data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kMillion);
}
BENCHMARK(BM_ArrayAdd<int>)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VectorPushBack<int>)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArrayAdd<Item32>)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VectorPushBack<Item32>)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// ---- iteration ---------------------------------------------------------------------------------

template <class T>
const Array<T>& FilledArray() {
  // One array per item type, built on the first call and shared from then on, hence const. The
  // benchmarks fetch it before their loop, so filling it is not timed.
  static const Array<T> array = [] {
    Array<T> a(kMillion);
    for (int i = 0; i < kMillion; ++i) a.Add(Make<T>(i));
    return a;
  }();
  return array;
}
template <class T>
const std::vector<T>& FilledVector() {
  static const std::vector<T> vector = [] {
    std::vector<T> v;
    for (int i = 0; i < kMillion; ++i) v.push_back(Make<T>(i));
    return v;
  }();
  return vector;
}

template <class T>
void BM_ArrayRangeFor(benchmark::State& state) {
  const Array<T>& array = FilledArray<T>();
  for (auto _ : state) {
    std::int64_t sum = 0;
    for (const T& v : array) sum += Key(v);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kMillion);
}
template <class T>
void BM_ArrayIndexLoop(benchmark::State& state) {
  const Array<T>& array = FilledArray<T>();
  for (auto _ : state) {
    std::int64_t sum = 0;
    // The bound is Count and not the size of Items, because the storage can hold spare default
    // slots past the last item.
    for (std::int32_t i = 0; i < array.Count; ++i) {
      sum += Key(array.Items[static_cast<std::size_t>(i)]);
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kMillion);
}
template <class T>
void BM_VectorRangeFor(benchmark::State& state) {
  const std::vector<T>& vector = FilledVector<T>();
  for (auto _ : state) {
    std::int64_t sum = 0;
    for (const T& v : vector) sum += Key(v);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kMillion);
}
BENCHMARK(BM_ArrayRangeFor<int>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ArrayIndexLoop<int>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_VectorRangeFor<int>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ArrayRangeFor<Item32>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ArrayIndexLoop<Item32>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_VectorRangeFor<Item32>)->Unit(benchmark::kMicrosecond);

// ---- query operators and extensions: time and allocations per element ------------------------

template <class F>
void Measure(benchmark::State& state, int elements, F&& f) {
  // The counter is never reset, so the loop's share is the difference between two readings.
  const std::int64_t before = gAllocations.load(std::memory_order_relaxed);
  for (auto _ : state) f();
  const std::int64_t allocations = gAllocations.load(std::memory_order_relaxed) - before;
  // A single allocation per pass over 4,096 elements shows as about 0.00024, while one per element
  // shows as 1.
  state.counters["allocs/elem"] =
      static_cast<double>(allocations) / static_cast<double>(state.iterations() * elements);
  state.SetItemsProcessed(state.iterations() * elements);
}

constexpr int kQueryItems = 4096;

const Array<int>& QueryArray() {
  // Holds 0 to 4,095 in order, which fixes the result of each query below.
  static const Array<int> array = [] {
    Array<int> a(kQueryItems);
    for (int i = 0; i < kQueryItems; ++i) a.Add(i);
    return a;
  }();
  return array;
}

void BM_LinqCountOverArray(benchmark::State& state) {
  Measure(state, kQueryItems, [] {
    // Multiples of three from 0 to 4,095 give 1,366 matches.
    benchmark::DoNotOptimize(LinqExt::Count(QueryArray(), [](int v) { return v % 3 == 0; }));
  });
}
BENCHMARK(BM_LinqCountOverArray);

void BM_LinqAllOverArray(benchmark::State& state) {
  Measure(state, kQueryItems, [] {
    // The predicate holds for every item, so the scan cannot stop early and covers all 4,096.
    benchmark::DoNotOptimize(LinqExt::All(QueryArray(), [](int v) { return v >= 0; }));
  });
}
BENCHMARK(BM_LinqAllOverArray);

void BM_LinqWhereCountOverArray(benchmark::State& state) {
  Measure(state, kQueryItems, [] {
    // Two chained operators: Where passes on 2,048 even values and Count tallies them without a
    // predicate of its own.
    benchmark::DoNotOptimize(
        LinqExt::Count(LinqExt::Where(QueryArray(), [](int v) { return v % 2 == 0; })));
  });
}
BENCHMARK(BM_LinqWhereCountOverArray);

void BM_LinqSelectToArrayOverArray(benchmark::State& state) {
  Measure(state, kQueryItems, [] {
    auto doubled = LinqExt::ToArray(LinqExt::Select(QueryArray(), [](int v) { return v * 2; }));
    benchmark::DoNotOptimize(doubled.data());
  });
}
BENCHMARK(BM_LinqSelectToArrayOverArray);

void BM_LinqToArrayOverArray(benchmark::State& state) {
  Measure(state, kQueryItems, [] {
    // No operator in between, so this is the plain copy to hold the Select figure against.
    auto copy = LinqExt::ToArray(QueryArray());
    benchmark::DoNotOptimize(copy.data());
  });
}
BENCHMARK(BM_LinqToArrayOverArray);

void BM_LinqToListOverArray(benchmark::State& state) {
  Measure(state, kQueryItems, [] {
    auto copy = LinqExt::ToList(QueryArray());
    benchmark::DoNotOptimize(copy.data());
  });
}
BENCHMARK(BM_LinqToListOverArray);

void BM_ArrayExtAnyOverArray(benchmark::State& state) {
  Measure(state, kQueryItems, [] {
    // No item is negative, so the search runs to the end, its longest case.
    benchmark::DoNotOptimize(ArrayExt::Any(QueryArray(), [](int v) { return v < 0; }));
  });
}
BENCHMARK(BM_ArrayExtAnyOverArray);

void BM_ArrayExtFindBestOverArray(benchmark::State& state) {
  Measure(state, kQueryItems, [] {
    // Keys run from 0 to 999 and repeat. The strict comparison means the 999 at item 1,999 does
    // not count as better than the one at item 999.
    benchmark::DoNotOptimize(ArrayExt::FindBest(
        QueryArray(), [](int v) { return v % 1000; }, [](int best, int key) { return key > best; }));
  });
}
BENCHMARK(BM_ArrayExtFindBestOverArray);

void BM_ArrayExtConvertAllOverArray(benchmark::State& state) {
  Measure(state, kQueryItems, [] {
    // ConvertAll is given the result of ToArray, so the figures cover that step as well as the
    // conversion.
    auto halves = ArrayExt::ConvertAll(QueryArray().ToArray(), [](int v) { return v / 2; });
    benchmark::DoNotOptimize(halves.data());
  });
}
BENCHMARK(BM_ArrayExtConvertAllOverArray);

void BM_ArraySelectOverArray(benchmark::State& state) {
  Measure(state, kQueryItems, [] {
    std::int64_t sum = 0;
    // Walks the Select result directly, without collecting it into a container first; the sum is 1
    // + 2 + ... + 4,096 = 8,390,656.
    for (int v : QueryArray().Select([](int v) { return v + 1; })) sum += v;
    benchmark::DoNotOptimize(sum);
  });
}
BENCHMARK(BM_ArraySelectOverArray);

// ---- removal and sorting -----------------------------------------------------------------------

Array<int> Filled(int n) {
  Array<int> array(n);
  for (int i = 0; i < n; ++i) array.Add(i);
  return array;
}

// Empties the array from the middle. Count / 2 is below Count whenever Count is positive, so the
// index stays valid: counts 4, 3, 2, 1 remove at 2, 1, 1, 0.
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
    // The values are all equal because the work depends on the size alone.
    std::vector<int> vector(static_cast<size_t>(n), 1);
    state.ResumeTiming();
    while (!vector.empty()) {
      const size_t at = vector.size() / 2;
      // For sizes 2 and 1 the chosen slot is already the last one, and the swap leaves it as it
      // is.
      std::swap(vector[at], vector.back());
      vector.pop_back();
    }
    benchmark::DoNotOptimize(vector.size());
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_VectorSwapAndPop)->Arg(4096);

// Same filter as BM_LoopFilter, on the same values: 2,048 of 4,096 are kept.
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
    // Starts empty on each pass and without a reserve, so the vector's growth is part of the time.
    std::vector<int> even;
    for (int v : source) {
      if (v % 2 == 0) even.push_back(v);
    }
    benchmark::DoNotOptimize(even.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LoopFilter)->Arg(4096);

void BM_Quicksort(benchmark::State& state) {
  std::vector<int> shuffled(static_cast<size_t>(state.range(0)));
  // A fixed seed gives the same order on every run, which keeps figures comparable.
  std::uint32_t x = 12345;
  // Unsigned arithmetic wraps modulo 2^32, as the generator needs. The shift drops the low bits,
  // which repeat with short periods, and leaves at most 16,777,215, so the cast to int never goes
  // negative.
  for (auto& v : shuffled) v = static_cast<int>((x = x * 1664525u + 1013904223u) >> 8);
  for (auto _ : state) {
    state.PauseTiming();
    // Each pass sorts a fresh copy; sorting in place would hand later passes sorted input.
    std::vector<int> copy = shuffled;
    state.ResumeTiming();
    // The comparer is three-way: 3 against 7 gives -1, 7 against 3 gives 1 and equal values give
    // 0.
    ArrayExt::Quicksort(copy, [](int a, int b) { return a < b ? -1 : a > b ? 1 : 0; });
    benchmark::DoNotOptimize(copy.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Quicksort)->Arg(4096);

}  // namespace
