// Figures for pointer raycasts: 1,000 raycasts through the event system over an overlay canvas
// of 500 images (a 25 x 20 grid of overlapping tiles under nested panels), the cost of finding
// what a pointer is over each frame. "floor_ms" is a plain loop of the same raycasts over the
// same 500 rectangles, timed in the same run.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "app/Extensions.h"
#include "bench/platform/Floor.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasBatchBuilder.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/GraphicRaycaster.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/graphics/Image.h"

namespace {

using namespace Platform;

constexpr int kColumns = 25;
constexpr int kRows = 20;
constexpr int kRaycasts = 1000;

Ref<RectTransform> Place(Ref<GameObject> object, Vector2 center, Vector2 size) {
  Ref<RectTransform> rect = object->Transform().As<RectTransform>();
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({0, 0});
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(center);
  return rect;
}

void BM_UiRaycasts(benchmark::State& state) {
  EngineOptions options;
  options.extensions = App::PlatformExtensions().Without({"Preferences"});
  Engine engine(options);
  Ref<EventSystem> system = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
  Ref<GameObject> canvas = GameObject::Create("Canvas", true);
  canvas->AddComponent<Canvas>();
  canvas->AddComponent<GraphicRaycaster>();
  // Rows of panels with tiles that overlap their neighbours, so most points hit two or more.
  for (int row = 0; row < kRows; ++row) {
    Ref<GameObject> panel = GameObject::Create("Row", true);
    panel->Transform()->SetParent(canvas->Transform(), false);
    Ref<RectTransform> panelRect = panel->Transform().As<RectTransform>();
    panelRect->SetAnchorMin({0, 0});
    panelRect->SetAnchorMax({1, 1});
    panelRect->SetSizeDelta({0, 0});
    for (int column = 0; column < kColumns; ++column) {
      Ref<GameObject> tile = GameObject::Create("Tile", true);
      tile->Transform()->SetParent(panel->Transform(), false);
      Place(tile, {40.0f + column * 75.0f, 30.0f + row * 52.0f}, {100, 70});
      tile->AddComponent<Image>();
    }
  }
  engine.Tick(1.0f / 60.0f);
  CanvasBatchBuilder::Build();  // the graphics' depths, as drawing leaves them

  auto data = std::make_shared<PointerEventData>(system);
  std::vector<Vector2> points;
  for (int i = 0; i < kRaycasts; ++i)
    points.emplace_back(static_cast<float>((i * 37) % 1920), static_cast<float>((i * 53) % 1080));
  std::vector<RaycastResult> results;
  std::size_t hits = 0;
  for (auto _ : state) {
    for (const Vector2& point : points) {
      data->SetPosition(point);
      system->RaycastAll(*data, results);
      hits += results.size();
    }
    benchmark::DoNotOptimize(hits);
  }
  struct Box {
    float xMin, yMin, xMax, yMax;
  };
  std::vector<Box> boxes;
  for (const Ref<Graphic>& graphic : canvas->GetComponentsInChildren<Graphic>()) {
    const auto corners = graphic->RectTransform()->GetWorldCorners();
    boxes.push_back({corners[0].x, corners[0].y, corners[2].x, corners[2].y});
  }
  const double floor = Bench::MicrosecondsPerCall([&] {
    std::size_t inside = 0;
    for (const Vector2& point : points) {
      for (const Box& box : boxes)
        inside += point.x >= box.xMin && point.x <= box.xMax && point.y >= box.yMin &&
                  point.y <= box.yMax;
    }
    benchmark::DoNotOptimize(inside);
  });
  state.counters["floor_ms"] = floor / 1000.0;
  state.counters["graphics"] = kColumns * kRows;
  state.counters["raycasts"] = kRaycasts;
  state.counters["hits/raycast"] =
      static_cast<double>(hits) / (static_cast<double>(state.iterations()) * kRaycasts);
}
BENCHMARK(BM_UiRaycasts)->Unit(benchmark::kMillisecond);

}  // namespace
