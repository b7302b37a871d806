// Figures for the task host: one update pass over 1,000 running tasks, a whole engine frame with
// them, composites, and passes in which half of the tasks end and are replaced by pooled ones.
// A host starts at most 999 tasks per frame, so the set-up runs two frames.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "app/Extensions.h"
#include "base/reflection/Registry.h"
#include "framework/core/types/RuntimeTypes.h"
#include "framework/core/tasks/SequenceTask.h"
#include "framework/core/tasks/Task.h"
#include "framework/core/tasks/TaskHost.h"
#include "framework/core/tasks/WaitTask.h"
#include "platform/engine/Engine.h"

namespace {

constexpr int kTasks = 1000;
constexpr int kReplaced = 500;
constexpr float kFrame = 1.0f / 60.0f;

std::unique_ptr<Platform::Engine> NewTaskEngine() {
  Quarn::RegisterRuntimeTypes(Base::Reflection::Registry::Global());
  Platform::EngineOptions options;
  options.extensions = App::PlatformExtensions().Without({"Preferences"});
  return std::make_unique<Platform::Engine>(options);
}

// A pooled wait that outlasts the benchmark.
Platform::Ref<Reo::WaitTask> LongWait() {
  Platform::Ref<Reo::WaitTask> wait = Reo::Task::New<Reo::WaitTask>(true);
  wait->SetDuration(1.0e9f);
  return wait;
}

void BM_HostUpdateWith1000RunningTasks(benchmark::State& state) {
  auto engine = NewTaskEngine();
  std::shared_ptr<Reo::TaskHost> host = Reo::TaskHost::Create();
  for (int i = 0; i < kTasks; ++i) host->StartTask(LongWait());
  engine->Tick(kFrame);
  engine->Tick(kFrame);
  for (auto _ : state) host->Update();
  state.SetItemsProcessed(state.iterations() * kTasks);
  host->Clear();
}
BENCHMARK(BM_HostUpdateWith1000RunningTasks)->Unit(benchmark::kMicrosecond);

// The same through the engine's frame (the driver component calls the host).
void BM_FrameWith1000RunningTasks(benchmark::State& state) {
  auto engine = NewTaskEngine();
  Reo::TaskHost& host = Reo::TaskHost::Main();
  for (int i = 0; i < kTasks; ++i) host.StartTask(LongWait());
  engine->Tick(kFrame);
  engine->Tick(kFrame);
  for (auto _ : state) engine->Tick(kFrame);
  state.SetItemsProcessed(state.iterations() * kTasks);
  host.Clear();
}
BENCHMARK(BM_FrameWith1000RunningTasks)->Unit(benchmark::kMicrosecond);

// Composites: 1,000 sequences of two long waits.
void BM_HostUpdateWith1000Sequences(benchmark::State& state) {
  auto engine = NewTaskEngine();
  std::shared_ptr<Reo::TaskHost> host = Reo::TaskHost::Create();
  for (int i = 0; i < kTasks; ++i) {
    Platform::Ref<Reo::SequenceTask> sequence = Reo::Task::New<Reo::SequenceTask>(true);
    sequence->WithTasks(LongWait(), LongWait());
    host->StartTask(sequence);
  }
  engine->Tick(kFrame);
  engine->Tick(kFrame);
  for (auto _ : state) host->Update();
  state.SetItemsProcessed(state.iterations() * kTasks);
  host->Clear();
}
BENCHMARK(BM_HostUpdateWith1000Sequences)->Unit(benchmark::kMicrosecond);

// Churn: every pass removes 500 stopped tasks (back to their pool) while updating the other 500,
// and 500 new ones are taken from the pool and started.
void BM_HostUpdateReplacingHalfOf1000Tasks(benchmark::State& state) {
  auto engine = NewTaskEngine();
  std::shared_ptr<Reo::TaskHost> host = Reo::TaskHost::Create();
  std::vector<Platform::Ref<Reo::WaitTask>> replaced;
  replaced.reserve(kReplaced);
  for (int i = 0; i < kTasks; ++i) {
    Platform::Ref<Reo::WaitTask> task = LongWait();
    if (i % 2 == 0) replaced.push_back(task);
    host->StartTask(task);
  }
  engine->Tick(kFrame);
  engine->Tick(kFrame);
  for (auto _ : state) {
    for (Platform::Ref<Reo::WaitTask>& task : replaced) task->Stop(false);
    host->Update();
    for (Platform::Ref<Reo::WaitTask>& task : replaced) {
      task = LongWait();
      host->StartTask(task);
    }
  }
  state.SetItemsProcessed(state.iterations() * kTasks);
  host->Clear();
}
BENCHMARK(BM_HostUpdateReplacingHalfOf1000Tasks)->Unit(benchmark::kMicrosecond);

}  // namespace
