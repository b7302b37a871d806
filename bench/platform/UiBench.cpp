// Figures for the UI: a layout pass over 1,000 images in nested groups (10 columns of 10 rows of
// 10), building the canvas batches for them, and a frame after the root group was resized.

#include <benchmark/benchmark.h>

#include <memory>

#include "app/Extensions.h"
#include "base/reflection/Registry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Screen.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasBatchBuilder.h"
#include "platform/ui/layout/HorizontalLayoutGroup.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/layout/LayoutRebuilder.h"
#include "platform/ui/UiTypes.h"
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

void BM_UiLayoutPass(benchmark::State& state) {
  UiScene scene = MakeScene();
  for (auto _ : state) LayoutRebuilder::ForceRebuildLayoutImmediate(scene.root);
}
BENCHMARK(BM_UiLayoutPass)->Unit(benchmark::kMicrosecond);

void BM_UiCanvasBatches(benchmark::State& state) {
  UiScene scene = MakeScene();
  std::size_t vertices = 0;
  for (auto _ : state) vertices = CanvasBatchBuilder::Build().front().vertices.size();
  state.counters["vertices"] = static_cast<double>(vertices);
}
BENCHMARK(BM_UiCanvasBatches)->Unit(benchmark::kMicrosecond);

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

}  // namespace
