// Figures for the UI: a layout pass over 1,000 images in nested groups (10 columns of 10 rows of
// 10), building the canvas batches for them (unchanged, after all of them changed colour, after
// a hierarchy change and after one image moved), a frame after the root group was resized, and the
// frames of a menu-like scene (those images and 200 tweens) when nothing moved and when one image
// of a second canvas moves. Each prints as "floor_us" the same count of plain transform visits,
// timed in the same run.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "app/Extensions.h"
#include "base/reflection/Registry.h"
#include "bench/platform/Floor.h"
#include "platform/engine/ChangeCounters.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Screen.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiTypes.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasBatchBuilder.h"
#include "platform/ui/canvas/CanvasRenderer.h"
#include "platform/ui/detail/UiWorld.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/layout/HorizontalLayoutGroup.h"
#include "platform/ui/layout/LayoutRebuilder.h"
#include "platform/ui/layout/VerticalLayoutGroup.h"

namespace {

using namespace Platform;

constexpr float kFrame = 1.0f / 60.0f;

struct UiScene {
  std::unique_ptr<Engine> engine;
  Ref<RectTransform> root;
};

Ref<GameObject> Child(const char* name, const Ref<Transform>& parent) {
  Ref<GameObject> object = GameObject::Create(name, true);
  object->Transform()->SetParent(parent, false);
  return object;
}

UiScene MakeScene() {
  RegisterUiTypes(Base::Reflection::Registry::Global());
  EngineOptions options;
  options.extensions = App::PlatformExtensions().Without({"Preferences"});
  UiScene scene{std::make_unique<Engine>(options), {}};
  Screen::SetResolution(1920, 1080, false);
  Ref<GameObject> canvas = GameObject::Create("Canvas", true);
  canvas->AddComponent<Canvas>();
  Ref<GameObject> rootObject = Child("Columns", canvas->Transform());
  rootObject->AddComponent<HorizontalLayoutGroup>()->SetSpacing(4);
  scene.root = rootObject->Transform().As<RectTransform>();
  scene.root->SetSizeDelta({1800, 1000});
  for (int c = 0; c < 10; ++c) {
    Ref<GameObject> column = Child("Column", scene.root);
    column->AddComponent<VerticalLayoutGroup>()->SetSpacing(2);
    for (int r = 0; r < 10; ++r) {
      Ref<GameObject> row = Child("Row", column->Transform());
      row->AddComponent<HorizontalLayoutGroup>()->SetPadding({1, 1, 1, 1});
      for (int i = 0; i < 10; ++i) Child("Cell", row->Transform())->AddComponent<Image>();
    }
  }
  scene.engine->Tick(kFrame);
  return scene;
}

// A rebuild walks the tree four times (inputs and sizes, each axis).
void BM_UiLayoutPass(benchmark::State& state) {
  UiScene scene = MakeScene();
  for (auto _ : state) LayoutRebuilder::ForceRebuildLayoutImmediate(scene.root);
  Bench::SetTreeFloor(state, *scene.root, 4);
}
BENCHMARK(BM_UiLayoutPass)->Unit(benchmark::kMicrosecond);

void BM_UiCanvasBatches(benchmark::State& state) {
  UiScene scene = MakeScene();
  std::size_t vertices = 0;
  for (auto _ : state) vertices = CanvasBatchBuilder::Build().front().vertices.size();
  state.counters["vertices"] = static_cast<double>(vertices);
  Bench::SetTreeFloor(state, *scene.root);
}
BENCHMARK(BM_UiCanvasBatches)->Unit(benchmark::kMicrosecond);

// Every image's canvas renderer changed colour (a cross-fade of them all): the whole canvas is
// batched again. Its floor, "mesh_floor_us", is a plain loop writing the same meshes in world
// space into one vertex and one index array.
void BM_UiCanvasBatchesFullRebuild(benchmark::State& state) {
  UiScene scene = MakeScene();
  std::vector<Ref<CanvasRenderer>> renderers;
  for (const Ref<Image>& image : scene.root->GetComponentsInChildren<Image>())
    renderers.push_back(image->CanvasRenderer());
  const Color tints[2] = {Color::White(), Color(1.0f, 1.0f, 1.0f, 0.5f)};
  int flip = 0;
  std::size_t vertices = 0;
  for (auto _ : state) {
    flip ^= 1;
    for (const Ref<CanvasRenderer>& renderer : renderers) renderer->SetColor(tints[flip]);
    vertices = CanvasBatchBuilder::Build().front().vertices.size();
  }
  state.counters["vertices"] = static_cast<double>(vertices);
  std::vector<RenderVertex> out;
  std::vector<std::uint32_t> indices;
  state.counters["mesh_floor_us"] = Bench::MicrosecondsPerCall([&] {
    out.clear();
    indices.clear();
    for (const Ref<CanvasRenderer>& renderer : renderers) {
      const Matrix4x4& toWorld = renderer->Transform()->LocalToWorldMatrix();
      const CanvasMesh& mesh = renderer->GetMesh();
      const Color tint = renderer->GetColor();
      for (const UIVertex& v : mesh.vertices)
        out.push_back({toWorld.MultiplyPoint3x4(v.position), v.uv0,
                       Color32(static_cast<Color>(v.color) * tint)});
      indices.insert(indices.end(), mesh.indices.begin(), mesh.indices.end());
    }
    benchmark::DoNotOptimize(out.data());
    benchmark::DoNotOptimize(indices.data());
  });
  Bench::SetTreeFloor(state, *scene.root);
}
BENCHMARK(BM_UiCanvasBatchesFullRebuild)->Unit(benchmark::kMicrosecond);

// The hierarchy changed (here only its count moves): every canvas's tree is walked again.
void BM_UiCanvasBatchesAfterHierarchyChange(benchmark::State& state) {
  UiScene scene = MakeScene();
  for (auto _ : state) {
    ChangeCounters::StructureChanged();
    benchmark::DoNotOptimize(CanvasBatchBuilder::Build().front().vertices.data());
  }
  Bench::SetTreeFloor(state, *scene.root);
}
BENCHMARK(BM_UiCanvasBatchesAfterHierarchyChange)->Unit(benchmark::kMicrosecond);

// One image moved: its canvas (all 1,000) is batched again.
void BM_UiCanvasBatchesOneMoved(benchmark::State& state) {
  UiScene scene = MakeScene();
  Ref<Transform> moving = scene.root->GetChild(0)->GetChild(0)->GetChild(0);
  float x = 0;
  for (auto _ : state) {
    moving->SetLocalScale({1.0f + (x = x == 0 ? 0.5f : 0), 1.0f, 1.0f});
    benchmark::DoNotOptimize(CanvasBatchBuilder::Build().front().vertices.data());
  }
  Bench::SetTreeFloor(state, *scene.root);
}
BENCHMARK(BM_UiCanvasBatchesOneMoved)->Unit(benchmark::kMicrosecond);

void BM_UiFrameAfterResize(benchmark::State& state) {
  UiScene scene = MakeScene();
  float width = 1800;
  for (auto _ : state) {
    width = width == 1800 ? 1700 : 1800;
    scene.root->SetSizeDelta({width, 1000});
    scene.engine->Tick(kFrame);
  }
}
BENCHMARK(BM_UiFrameAfterResize)->Unit(benchmark::kMicrosecond);

// Times the frame from after the tweens to the end of the layout phase (no scripts run late in
// between): the canvases' layout and batching.
struct LayoutTimer {
  using Clock = std::chrono::steady_clock;
  Clock::time_point start;
  double total = 0;
  Base::Subscription before, after;
  LayoutTimer() {
    before = Engine::Current().AddPhaseHook(Phase::Tweens, "bench: before layout",
                                            [this] { start = Clock::now(); });
    after = Engine::Current().AddPhaseHook(Phase::Layout, "bench: after layout", [this] {
      total += std::chrono::duration<double, std::micro>(Clock::now() - start).count();
    });
  }
};

// 200 endless tweens of plain values: the menu's clouds and glows, which move nothing here.
std::vector<float> StartTweens() {
  std::vector<float> values(200);
  for (std::size_t i = 0; i < values.size(); ++i) {
    float* v = &values[i];
    Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 0.5f + 0.01f * i)
        .SetLoops(-1, LoopType::Yoyo);
  }
  return values;
}

void BM_UiIdleFrame(benchmark::State& state) {
  UiScene scene = MakeScene();
  auto tweened = StartTweens();
  scene.engine->Tick(kFrame);
  LayoutTimer timer;
  auto& ui = detail::UiWorld::Current();
  const std::uint64_t builds = ui.segmentBuilds;
  for (auto _ : state) scene.engine->Tick(kFrame);
  const auto frames = static_cast<double>(state.iterations());
  state.counters["layout_us"] = timer.total / frames;
  state.counters["canvas_builds/frame"] = static_cast<double>(ui.segmentBuilds - builds) / frames;
  Bench::SetTreeFloor(state, *scene.root);
}
BENCHMARK(BM_UiIdleFrame)->Unit(benchmark::kMicrosecond);

// The same scene with a second canvas of 10 images, one of which moves every frame.
void BM_UiFrameOneImageMoving(benchmark::State& state) {
  UiScene scene = MakeScene();
  auto tweened = StartTweens();
  Ref<GameObject> second = GameObject::Create("Second canvas", true);
  second->AddComponent<Canvas>();
  for (int i = 0; i < 10; ++i) Child("Cell", second->Transform())->AddComponent<Image>();
  Ref<RectTransform> moving = second->Transform()->GetChild(0).As<RectTransform>();
  scene.engine->Tick(kFrame);
  LayoutTimer timer;
  auto& ui = detail::UiWorld::Current();
  const std::uint64_t builds = ui.segmentBuilds;
  float x = 0;
  for (auto _ : state) {
    moving->SetAnchoredPosition({x = x > 100 ? 0 : x + 1, 0});
    scene.engine->Tick(kFrame);
  }
  const auto frames = static_cast<double>(state.iterations());
  state.counters["layout_us"] = timer.total / frames;
  state.counters["canvas_builds/frame"] = static_cast<double>(ui.segmentBuilds - builds) / frames;
  Bench::SetTreeFloor(state, *scene.root);
}
BENCHMARK(BM_UiFrameOneImageMoving)->Unit(benchmark::kMicrosecond);

}  // namespace
