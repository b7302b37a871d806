/*
 * Times raising an event with 1, 8 or 64 subscriptions, and adding then disposing one subscription
 * beside eight others.
 */
#include <benchmark/benchmark.h>

#include "base/Event.h"

namespace {

void BM_EventRaise(benchmark::State& state) {
  Base::Event<int> event;
  int sum = 0;
  for (int i = 0; i < state.range(0); ++i) event.Subscribe([&sum](int v) { sum += v; });
  for (auto _ : state) {
    event.Raise(1);
    benchmark::DoNotOptimize(sum);
  }
  // Each raise counts as one item per subscription, so the rates compare across the arguments.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EventRaise)->Arg(1)->Arg(8)->Arg(64);

void BM_EventSubscribeDispose(benchmark::State& state) {
  Base::Event<int> event;
  for (int i = 0; i < 8; ++i) event.Subscribe([](int) {});
  for (auto _ : state) {
    auto token = event.Subscribe([](int) {});
    token.Dispose();
  }
}
BENCHMARK(BM_EventSubscribeDispose);

}  // namespace
