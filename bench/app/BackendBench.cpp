// The desktop backend off-screen: one frame of the sampler scene (update, layout, drawing with
// the default renderer), the same frame cut into its phases, the draw lists gathered and
// sorted on their own, and reading a frame back for a screenshot.
//
// The phase profile puts a marker at the end of each of the engine's phases (a hook registered
// after every other one, and a handler of Canvas::WillRenderCanvases after the UI's own
// rebuild) and reports the average microseconds between consecutive markers:
//   input_us       scene loads, input and the backend's event pump
//   events_us      the event system's dispatch
//   fixed_us       fixed steps: FixedUpdate and the physics step
//   update_us      Start, Update, routines, tweens and animators
//   rebuild_us     LateUpdate, main-thread callbacks, canvas root rects, layout and graphic
//                  rebuilds (up to the end of WillRenderCanvases)
//   batches_us     the canvas batches and the rest of the layout hooks (particles, late tweens)
//   render_us      the render hooks: the backend (gathering, sorting and drawing each camera's
//                  list and the overlay), audio, video
//   endframe_us    end-of-frame routines and deferred destroys
// BM_SamplerDrawLists times the gathering and sorting alone, on the same scene, so that the
// backend's drawing is about render_us minus its time.

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "bench/app/SamplerWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderList.h"
#include "platform/ui/canvas/Canvas.h"

namespace {

void BM_SamplerFrame(benchmark::State& state) {
  SamplerWorld world;
  for (auto _ : state) world.engine.Tick(1.0f / 60.0f);
  state.counters["items"] = world.backend->LastFrameItems();
}
BENCHMARK(BM_SamplerFrame)->Unit(benchmark::kMillisecond);

// Markers in frame order; a marker that did not fire in a frame (no fixed step) adds nothing.
class PhaseProfile {
 public:
  enum Marker { Input, Events, Fixed, Update, Rebuild, Batches, Render, EndFrame, kMarkers };
  static constexpr const char* kNames[kMarkers] = {"input_us",  "events_us",  "fixed_us",
                                                   "update_us", "rebuild_us", "batches_us",
                                                   "render_us", "endframe_us"};

  explicit PhaseProfile(Platform::Engine& engine) {
    using Platform::Phase;
    const std::pair<Phase, Marker> ends[] = {{Phase::Input, Input},    {Phase::EventSystem, Events},
                                             {Phase::Physics, Fixed},  {Phase::Tweens, Update},
                                             {Phase::Layout, Batches}, {Phase::Render, Render}};
    for (const auto& [phase, marker] : ends) {
      hooks_.push_back(
          engine.AddPhaseHook(phase, "Phase profile", [this, m = marker] { Mark(m); }));
    }
    hooks_.push_back(Platform::Canvas::WillRenderCanvases().Subscribe([this] { Mark(Rebuild); }));
  }

  void BeginFrame() { last_ = Clock::now(); }
  void FinishFrame() {
    Mark(EndFrame);
    ++frames_;
  }
  void Report(benchmark::State& state) const {
    for (int m = 0; m < kMarkers; ++m) {
      state.counters[kNames[m]] = frames_ > 0 ? totals_[m] / static_cast<double>(frames_) : 0.0;
    }
  }

 private:
  using Clock = std::chrono::steady_clock;
  void Mark(Marker marker) {
    const Clock::time_point now = Clock::now();
    totals_[marker] += std::chrono::duration<double, std::micro>(now - last_).count();
    last_ = now;
  }

  std::vector<Base::Subscription> hooks_;
  Clock::time_point last_{};
  double totals_[kMarkers] = {};
  long frames_ = 0;
};

void BM_SamplerFramePhases(benchmark::State& state) {
  SamplerWorld world;
  PhaseProfile profile(world.engine);
  for (auto _ : state) {
    profile.BeginFrame();
    world.engine.Tick(1.0f / 60.0f);
    profile.FinishFrame();
  }
  profile.Report(state);
}
BENCHMARK(BM_SamplerFramePhases)->Unit(benchmark::kMillisecond);

void BM_SamplerDrawLists(benchmark::State& state) {
  SamplerWorld world;
  Platform::RenderList list;
  std::size_t items = 0;
  for (auto _ : state) {
    items = 0;
    for (const Platform::Ref<Platform::Camera>& camera : Platform::Camera::AllCameras()) {
      if (!camera || !camera->IsActiveAndEnabled()) continue;
      list.Gather(*camera);
      items += list.Items().size();
    }
    list.GatherOverlay();
    items += list.Items().size();
  }
  state.counters["items"] = static_cast<double>(items);
}
BENCHMARK(BM_SamplerDrawLists)->Unit(benchmark::kMicrosecond);

void BM_ReadFrame(benchmark::State& state) {
  SamplerWorld world;
  for (auto _ : state) benchmark::DoNotOptimize(world.backend->ReadFrame());
}
BENCHMARK(BM_ReadFrame)->Unit(benchmark::kMillisecond);

}  // namespace
