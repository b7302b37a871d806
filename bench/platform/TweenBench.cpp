// The tween library's per-frame cost at the app's load (500 tweens and 250 sequences running),
// the same with every tween at a time scale of its own (a game slowing its own sequences), and
// the cost of a timer's life (make, run, kill) with pooled storage.

#include <benchmark/benchmark.h>

#include <vector>

#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"

namespace {

using namespace Platform;

constexpr int kTweens = 500;
constexpr int kSequences = 250;
constexpr float kFrame = 1.0f / 60.0f;

// range(0) 1: every tween and sequence runs at a time scale of its own, changed every frame.
void BM_TweenFrame(benchmark::State& state) {
  const bool ownScales = state.range(0) != 0;
  TweenManager manager;
  manager.SetTweensCapacity(kTweens + 2 * kSequences, kSequences);
  std::vector<float> values(kTweens + 2 * kSequences);
  int calls = 0;
  auto tween = [&](int i, float duration) {
    float* v = &values[static_cast<std::size_t>(i)];
    return Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, duration);
  };
  std::vector<Tween> scaled;
  for (int i = 0; i < kTweens; ++i) {
    scaled.push_back(
        tween(i, 0.5f + 0.001f * i).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutSine));
  }
  for (int i = 0; i < kSequences; ++i) {
    const int first = kTweens + 2 * i;
    scaled.push_back(Tweens::Sequence()
                         .Append(tween(first, 0.4f))
                         .Join(tween(first + 1, 0.2f).SetEase(Ease::OutBack))
                         .AppendCallback([&calls] { ++calls; })
                         .AppendInterval(0.1f)
                         .SetLoops(-1));
  }
  manager.Update(kFrame, kFrame);  // every tween has started
  float scale = 0.5f;
  for (auto _ : state) {
    if (ownScales) {
      scale = scale > 1.5f ? 0.5f : scale + 0.01f;
      for (const Tween& t : scaled) t.SetTimeScale(scale);
    }
    manager.Update(kFrame, kFrame);
    benchmark::DoNotOptimize(values.data());
  }
  benchmark::DoNotOptimize(calls);
  state.counters["tweens"] = kTweens + kSequences;
}
BENCHMARK(BM_TweenFrame)->Arg(0)->Arg(1);

void BM_TimerLife(benchmark::State& state) {
  TweenManager manager;
  int calls = 0;
  for (auto _ : state) {
    Tween timer = Tweens::DelayedCall(0.0f, [&calls] { ++calls; });
    manager.Update(kFrame, kFrame);
    timer.Kill();
  }
  benchmark::DoNotOptimize(calls);
}
BENCHMARK(BM_TimerLife);

}  // namespace
