#pragma once
// The floor printed beside a figure: the same count of plain steps (transform visits, a loop over
// the same rectangles) timed in the same run, so that figure / floor reads alike on any machine.

#include <benchmark/benchmark.h>

#include <chrono>

#include "platform/engine/Transform.h"

namespace Bench {

// Microseconds per call of `step`, over enough calls to fill about 20 ms.
template <class F>
double MicrosecondsPerCall(F&& step) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  double elapsed = 0;
  long calls = 0;
  do {
    step();
    ++calls;
    elapsed = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
  } while (elapsed < 20000.0);
  return elapsed / static_cast<double>(calls);
}

// Visits `transform` and everything below it, as any pass over the tree must; returns the count.
inline int VisitTree(const Platform::Transform& transform) {
  int visited = 1;
  for (int i = 0; i < transform.ChildCount(); ++i) visited += VisitTree(*transform.GetChild(i));
  return visited;
}

// The floor of `passes` plain visits of the tree under `root`, as counter "floor_us".
inline void SetTreeFloor(benchmark::State& state, const Platform::Transform& root, int passes = 1) {
  int visited = 0;
  const double floor = MicrosecondsPerCall([&] {
    for (int pass = 0; pass < passes; ++pass) visited += VisitTree(root);
    benchmark::DoNotOptimize(visited);
  });
  state.counters["floor_us"] = floor;
  state.counters["visits"] = static_cast<double>(VisitTree(root) * passes);
}

}  // namespace Bench
