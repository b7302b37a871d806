// The tracing kit's hot paths: laying the dotted contours of a shape of four lines sampled at
// 500 segments each; one fast stroke whose single move runs 1,000 checks against a long line;
// and one long move of the draw-path controller in the edition's context, filled in with points
// Distance apart.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "app/Extensions.h"
#include "app/Modules.h"
#include "edition/core/MarwenContextProvider.h"
#include "edition/kit/ContourController.h"
#include "edition/kit/DrawByContourController.h"
#include "edition/kit/MarwenDrawPathController.h"
#include "framework/core/services/ServiceContainer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/BezierCurve.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/edition/host/QuietHost.h"

namespace TracingBench {

namespace fs = std::filesystem;
using namespace Velmoor::Marwen::Core::Activities;
using Platform::GameObject;
using Platform::Ref;
using Platform::Vector3;

// Measures three separate costs of tracing: building contours, checking a fast stroke against one,
// and filling in a long drawn path. The benchmarks share this small world of an engine, a dot and
// a pen, and each makes its own. In all three, timing is paused around the clean-up, and a tick of
// zero length lets the engine finish the disposal without advancing time, so objects don't pile up
// from one iteration to the next.
struct World {
  World()
      : engine({.persistentDataPath = Root() / "data",
                .extensions = ::App::PlatformExtensions().Without({"Preferences"})}) {
    dot = GameObject::Create("Dot");
    pen = GameObject::Create("Pen");
    pen->AddComponent<Platform::SpriteRenderer>();
  }
  // Runs while the engine's options are being built, so the modules are registered and the old
  // data is gone before the engine starts.
  static fs::path Root() {
    ::App::RegisterModules();
    const fs::path root = fs::temp_directory_path() / "funvale-edition-tracing-bench";
    fs::remove_all(root);
    return root;
  }
  // Two points with empty tangents make a straight line. It is not static, so a line can only be
  // made through a world whose engine already exists.
  DrawObject::MarwenDrawObjectHierarchy::LineDescription Line(const Vector3& from,
                                                              const Vector3& to) {
    const auto curve = GameObject::Create("Line")->AddComponent<Platform::BezierCurve>();
    curve->SetPoints({{from, {}, {}}, {to, {}, {}}});
    DrawObject::MarwenDrawObjectHierarchy::LineDescription line;
    line.BezierCurve = curve;
    line.SegmentCount = 500;
    return line;
  }

  Platform::Engine engine;
  Ref<GameObject> dot, pen;
};

void BM_ContoursOfFourLines(benchmark::State& state) {
  World world;
  const std::vector<DrawObject::MarwenDrawObjectHierarchy::LineDescription> lines = {
      world.Line(Vector3(0, 0, 0), Vector3(4, 0, 0)),
      world.Line(Vector3(4, 0, 0), Vector3(4, 4, 0)),
      world.Line(Vector3(4, 4, 0), Vector3(0, 4, 0)),
      world.Line(Vector3(0, 4, 0), Vector3(0, 0, 0))};
  for (auto _ : state) {
    // Construction is the measured work. The four lines form a closed square of side 4, so at 500
    // segments each, one segment covers 0.008. The same dot object is passed for both prefabs.
    DrawObject::ContourController contour(lines, world.dot, world.dot, true);
    benchmark::DoNotOptimize(contour.Contours.data());
    state.PauseTiming();
    contour.Dispose();
    world.engine.Tick(0.0f);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ContoursOfFourLines)->Unit(benchmark::kMillisecond);

void BM_ThousandChecksOfAFastStroke(benchmark::State& state) {
  World world;
  // The contour is built once, outside the timing, and every checker works on it; only the checker
  // is new in each iteration.
  DrawObject::ContourController contour({world.Line(Vector3(0, 0, 0), Vector3(50, 0, 0))},
                                        world.dot, world.dot, false);
  for (auto _ : state) {
    state.PauseTiming();
    DrawObject::DrawByContourController checker(contour, {}, world.pen, {}, {}, false);
    // The press is at the line's start and stays untimed, leaving the single long move as the only
    // thing measured.
    checker.OnHandlePointerDown(Vector3(0, 0, 0));
    state.ResumeTiming();
    // 50 long in steps of 0.05: 1,000 checks, each on the move's end.
    checker.OnHandleDrag(Vector3(50.0f, 0, 0));
    state.PauseTiming();
    checker.Dispose();
    world.engine.Tick(0.0f);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ThousandChecksOfAFastStroke)->Unit(benchmark::kMillisecond);

void BM_LongDrawPathMove(benchmark::State& state) {
  World world;
  // The edition's context, whose sound player the path's drawing sound plays on.
  using Quarn::Service::ServiceContainer;
  using Velmoor::Marwen::Core::MarwenContextProvider;
  using Velmoor::Marwen::Core::MarwenLayerId;
  // The layer must be in place before a path controller is used, as the drawing sound is played
  // through this context.
  ServiceContainer::Add(MarwenLayerId, std::make_shared<MarwenContextProvider>(
                                           MarwenContextProvider::ConfigReference(),
                                           std::make_shared<Velmoor::Marwen::Core::Testing::QuietHost>()));
  const auto hierarchy =
      GameObject::Create("Path")->AddComponent<DrawPath::MarwenDrawPathHierarchy>();
  hierarchy->DrawPrefab = world.dot;
  for (auto _ : state) {
    state.PauseTiming();
    // A new controller for each iteration starts with an empty path, so every move fills in the
    // same number of points: 50 / 0.05 = 1,000. The hierarchy is reused.
    DrawPath::MarwenDrawPathController<int> controller(hierarchy, {});
    controller.OnHandlePointerDown(Vector3(0, 0, 0));
    state.ResumeTiming();
    // 1,000 points at the default 0.05.
    controller.OnHandleDrag(Vector3(50.0f, 0, 0));
    state.PauseTiming();
    controller.Dispose();
    world.engine.Tick(0.0f);
    state.ResumeTiming();
  }
  // The container outlives this function, so the layer is removed here; the next run of the
  // benchmark adds its own.
  ServiceContainer::Dispose(MarwenLayerId);
}
BENCHMARK(BM_LongDrawPathMove)->Unit(benchmark::kMillisecond);

}  // namespace TracingBench
