// Figures for pointer raycasts: 1,000 raycasts through the event system over an overlay canvas
// of 500 images (a 25 x 20 grid of overlapping tiles under nested panels), the cost of finding
// what a pointer is over each frame. "floor_ms" is a plain loop of the same raycasts over the
// same 500 rectangles, timed in the same run. And 1,000 raycasts through the event system over
// 500 2D colliders seen by the cameras of three scenes' worth of raycasters, of which only the
// game's camera draws (the others are switched off, as a scene left behind keeps them).

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "app/Extensions.h"
#include "bench/platform/Floor.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasBatchBuilder.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/GraphicRaycaster.h"
#include "platform/ui/events/Physics2DRaycaster.h"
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

// Points spread over a 1920 x 1080 screen, one a raycast.
std::vector<Vector2> PointerPoints() {
  std::vector<Vector2> points;
  for (int i = 0; i < kRaycasts; ++i)
    points.emplace_back(static_cast<float>((i * 37) % 1920), static_cast<float>((i * 53) % 1080));
  return points;
}

// What the event system finds under each point; the number of hits.
std::size_t RaycastEach(const Ref<EventSystem>& system, const std::vector<Vector2>& points) {
  auto data = std::make_shared<PointerEventData>(system);
  std::vector<RaycastResult> results;
  std::size_t hits = 0;
  for (const Vector2& point : points) {
    data->SetPosition(point);
    system->RaycastAll(*data, results);
    hits += results.size();
  }
  benchmark::DoNotOptimize(hits);
  return hits;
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

  const std::vector<Vector2> points = PointerPoints();
  std::size_t hits = 0;
  for (auto _ : state) hits += RaycastEach(system, points);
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

void BM_CameraRaycasts(benchmark::State& state) {
  EngineOptions options;
  options.extensions = App::PlatformExtensions().Without({"Preferences"});
  Engine engine(options);
  Ref<EventSystem> system = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
  std::vector<Ref<Camera>> cameras;
  for (int i = 0; i < 3; ++i) {
    Ref<Camera> camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5);
    camera->SetDepth(static_cast<float>(i));
    camera->Transform()->SetPosition({0, 0, -10});
    camera->GameObject()->AddComponent<Physics2DRaycaster>();
    // The game's camera is the first; the others stay behind, switched off.
    if (i > 0) camera->SetEnabled(false);
    cameras.push_back(camera);
  }
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      Ref<GameObject> item = GameObject::Create("Item");
      item->Transform()->SetPosition({-9.0f + column * 0.75f, -4.8f + row * 0.5f, 0});
      item->AddComponent<BoxCollider2D>()->SetSize({1.0f, 0.7f});
    }
  }
  engine.Tick(1.0f / 60.0f);

  const std::vector<Vector2> points = PointerPoints();
  std::size_t hits = 0;
  for (auto _ : state) hits += RaycastEach(system, points);
  state.counters["colliders"] = kColumns * kRows;
  state.counters["raycasts"] = kRaycasts;
  state.counters["hits/raycast"] =
      static_cast<double>(hits) / (static_cast<double>(state.iterations()) * kRaycasts);
}
BENCHMARK(BM_CameraRaycasts)->Unit(benchmark::kMillisecond);

}  // namespace
