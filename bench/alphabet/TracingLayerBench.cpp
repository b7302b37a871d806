// A tracing layer holding 1000 strokes (the stroke limit): a frame of a finger dragging along its
// path (the coverage brush tests every sample; the finished strokes cost one renderer each), and
// the batching of one 100-stamp stroke into its combined mesh.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "app/Extensions.h"
#include "app/Modules.h"
#include "bench/ShippedLayers.h"
#include "games/alphabet/AlphabetGeneralConfig.h"
#include "games/alphabet/drawing/AlphabetDrawingController.h"
#include "games/alphabet/drawing/AlphabetDrawingInformer.h"
#include "games/alphabet/drawing/AlphabetDrawingLayerComponent.h"
#include "games/common/strokes/Line.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/render/BezierCurve.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/Shader.h"
#include "platform/testing/SetField.h"
#include "platform/ui/events/Input.h"
#include "platform/ui/events/ScriptedPointerInput.h"

namespace {

using namespace Velmoor::App::Alphabet;
using Platform::Ref;
using Platform::Vector2;
using Platform::Testing::SetField;

constexpr float kFrame = 1.0f / 60.0f;

// One layer with a zigzag letter stroke 40 units long (161 samples), traced by a scripted finger.
struct TracingWorld {
  // The members are already built in declaration order, so the engine is running and the pointer
  // exists before the first object is created here.
  TracingWorld() {
    Platform::Input::SetSource(pointer);
    auto cameraObject = Platform::GameObject::Create("LetterCamera");
    cameraObject->Transform()->SetPosition({0, 0, -10});
    camera = cameraObject->AddComponent<Platform::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5.0f);

    auto root = Platform::GameObject::Create("Drawing");
    // The tree stays inactive while its components are added and their fields filled; it is
    // switched on only after the last SetField, so activation finds the materials, curve and
    // bounds in place.
    root->SetActive(false);
    auto bounds = Platform::GameObject::Create("Bounds");
    bounds->Transform()->SetParent(root->Transform(), false);
    // The box reaches 5 units to each side and 4.5 up and down, which leaves room around a path
    // that spans -4 to 4 by -3 to 3 with strokes 0.5 wide.
    bounds->AddComponent<Platform::BoxCollider2D>()->SetSize({10, 9});
    auto contourObject = Platform::GameObject::Create("ContourLine");
    contourObject->Transform()->SetParent(root->Transform(), false);
    auto contour = contourObject->AddComponent<Platform::LineRenderer>();
    contourObject->SetActive(false);
    auto layerObject = Platform::GameObject::Create("Layer0");
    layerObject->Transform()->SetParent(root->Transform(), false);
    layer = layerObject->AddComponent<AlphabetDrawingLayerComponent>();
    auto curve = layerObject->AddComponent<Platform::BezierCurve>();
    std::vector<Platform::BezierControlPoint> points;
    // Nine points make eight legs: even points sit at y = 3 and odd ones at y = -3, one unit apart
    // in x, so point 3 is (-1, -3).
    for (int i = 0; i <= 8; ++i)
      points.push_back({{-4.0f + static_cast<float>(i), i % 2 == 0 ? 3.0f : -3.0f, 0}, {}, {}});
    curve->SetPoints(points);
    path.clear();
    // The same points are kept as a plain polyline, so Along can place the finger without asking
    // the curve.
    for (const auto& p : points) path.push_back({p.position.x, p.position.y});

    // The fields are addressed by name strings, so renaming a member of the layer or the informer
    // means changing its string here too.
    SetField(layer, "_maskMaterial",
             Platform::Material::Create(Platform::Shader::Find("Stencil/Fill")));
    SetField(layer, "_width", 0.5f);
    SetField(layer, "_lineSegmentation", 0.25f);
    SetField(layer, "_contourLinePrefab", contour);
    SetField(layer, "_contourCollisionLayerMask", std::int32_t{1 << 8});
    SetField(layer, "_drawingCompleteLengthCoef", 2.0f);  // never completes
    SetField(layer, "_lines", std::vector<Ref<Platform::BezierCurve>>{curve});
    informer = root->AddComponent<AlphabetDrawingInformer>();
    SetField(informer, "_boundsCollider", bounds->GetComponent<Platform::BoxCollider2D>());
    SetField(informer, "_pencilColors", std::vector<Platform::Color>{{0.2f, 0.4f, 0.9f, 1}});
    root->SetActive(true);

    config._lineMaterial = Platform::Material::Create(Platform::Shader::Find("Stencil/Stroke"));
    config._meshPointStep = 0.25f;
    // The config is filled in before the controller is built from it, and the informer gets its
    // controller and camera before drawing starts. The closing tick runs one frame before any
    // finger input.
    controller = std::make_shared<AlphabetDrawingController>(config, informer, nullptr, "Bench");
    informer->Initialize(controller);
    informer->SetCamera(camera);
    controller->StartDrawing();
    engine.Tick(kFrame);
  }
  // The destructor body runs before the members are destroyed, so the input source is cleared
  // while the pointer and the engine still exist.
  ~TracingWorld() { Platform::Input::SetSource(nullptr); }

  // The scripted pointer is driven in screen coordinates, so points of the path, taken at z = 0,
  // go through the camera first.
  Vector2 Screen(const Vector2& world) const {
    const auto screen = camera->WorldToScreenPoint({world.x, world.y, 0});
    return {screen.x, screen.y};
  }
  // A point on the path at `t` (0 … 1).
  Vector2 Along(float t) const {
    // With nine points, t = 0.3 gives at = 2.4: leg 2, four tenths of the way from (-2, 3) to (-1,
    // -3), which is (-1.6, 0.6). Legs take equal shares of t. A negative t must not be passed,
    // since it is cast to an unsigned index.
    const float at = t * static_cast<float>(path.size() - 1);
    // The cap keeps t = 1 on the last leg: at = 8 gives i = 7 with a fraction of 1, the end point
    // itself. A t slightly above 1 runs on past the end along that leg.
    const auto i = std::min(path.size() - 2, static_cast<std::size_t>(at));
    return path[i] + (path[i + 1] - path[i]) * (at - static_cast<float>(i));
  }
  // Short strokes spread along the path until the layer holds `count`.
  void FillStrokes(int count) {
    // The loop is bounded by the layer's own line count while i counts attempts, so a press that
    // adds no line just moves on to the next place. Starts are 1/997 of the path apart and wrap
    // after 997 attempts.
    for (int i = 0; layer->Lines().size() < static_cast<std::size_t>(count); ++i) {
      const float t = static_cast<float>(i % 997) / 997.0f;
      pointer->Press(Screen(Along(t)));
      // Press, move and release each get a tick of their own, so the engine sees them in separate
      // frames; a stroke costs three ticks.
      engine.Tick(kFrame);
      pointer->MoveTo(Screen(Along(t + 0.004f)));
      engine.Tick(kFrame);
      pointer->Release();
      engine.Tick(kFrame);
    }
  }

  // Declared first, the engine is constructed before the other members and destroyed after them,
  // so the references below never outlive it.
  Platform::Engine engine{
      {.persistentDataPath = std::filesystem::temp_directory_path() / "funvale-tracing-bench",
       .extensions = ::App::PlatformExtensions().Without({"Preferences"})}};
  // Held as a member so that the initializer applies the layer tables after the engine is up and
  // before the constructor body creates objects.
  [[maybe_unused]] const bool shippedLayers = Bench::ApplyShippedLayerTables();
  std::shared_ptr<Platform::ScriptedPointerInput> pointer =
      std::make_shared<Platform::ScriptedPointerInput>();
  AlphabetGeneralConfig config;
  Ref<Platform::Camera> camera;
  Ref<AlphabetDrawingLayerComponent> layer;
  Ref<AlphabetDrawingInformer> informer;
  std::shared_ptr<AlphabetDrawingController> controller;
  std::vector<Vector2> path;
};

// Returns a value so that it can initialize a static local. The benchmark library may call a
// benchmark function several times, and the static keeps registration to one run per function;
// each of the three functions has its own.
bool RegisterOnce() {
  ::App::RegisterModules();
  return true;
}

void BM_DragFrameOnALayerWith1000Strokes(benchmark::State& state) {
  static const bool registered = RegisterOnce();
  (void)registered;
  TracingWorld world;
  world.FillStrokes(1000);
  // The finger stays down on the path: the limit starts no stroke, every frame still hit-tests.
  world.pointer->Press(world.Screen(world.Along(0.0f)));
  world.engine.Tick(kFrame);
  int frame = 0;
  for (auto _ : state) {
    // The finger sweeps the path in 600 frames and then jumps back to the start without lifting:
    // frame 300 gives t = 0.5, the middle point (0, 3).
    world.pointer->MoveTo(world.Screen(world.Along(static_cast<float>(frame++ % 600) / 600.0f)));
    world.engine.Tick(kFrame);
  }
  state.counters["strokes"] = static_cast<double>(world.layer->Lines().size());
  state.counters["samples"] = world.layer->ContourPointsTotalCount();
}
BENCHMARK(BM_DragFrameOnALayerWith1000Strokes)->Unit(benchmark::kMicrosecond);

void BM_StrokeDrawnAndBatchedBeside999Others(benchmark::State& state) {
  static const bool registered = RegisterOnce();
  (void)registered;
  TracingWorld world;
  // One below the limit, so that the timed stroke can still start.
  world.FillStrokes(999);
  for (auto _ : state) {
    // One stroke along a fifth of the path, then the layer is back to 999 strokes.
    world.pointer->Press(world.Screen(world.Along(0.1f)));
    world.engine.Tick(kFrame);
    // Twenty moves of 0.01 carry the finger from t = 0.1 to 0.3. With the press and the release,
    // an iteration times 22 ticks.
    for (int m = 1; m <= 20; ++m) {
      world.pointer->MoveTo(world.Screen(world.Along(0.1f + 0.01f * static_cast<float>(m))));
      world.engine.Tick(kFrame);
    }
    world.pointer->Release();
    world.engine.Tick(kFrame);
    state.PauseTiming();
    world.layer->Initialize(world.informer.Get(), 0, 0);
    world.engine.Tick(kFrame);
    world.FillStrokes(999);
    state.ResumeTiming();
  }
}
// Refilling can take 999 strokes of three ticks, about 3000 untimed frames per iteration, so the
// fixed count keeps the total run bounded.
BENCHMARK(BM_StrokeDrawnAndBatchedBeside999Others)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_BatchAStrokeOf100Stamps(benchmark::State& state) {
  static const bool registered = RegisterOnce();
  (void)registered;
  TracingWorld world;
  auto parent = Platform::GameObject::Create("Parent");
  for (auto _ : state) {
    Velmoor::App::Common::Line line(
        parent->Transform(), {1, 0, 0, 1}, 0,
        {.Width = 0.5f, .MeshPointStep = 0.25f, .MaterialTemplate = world.config._lineMaterial});
    // 25 units at a step of 0.25 make the 100 stamps.
    line.Points = {{-12.5f, 0}, {12.5f, 0}};
    line.GenerateDrawingLine(1003);
    line.CompleteDrawing(1003);
    benchmark::DoNotOptimize(line.Renderer);
    state.PauseTiming();
    line.Destroy();
    // The tick lets the engine finish the destroyed line's cleanup outside the timing, so old
    // lines do not pile up under the parent.
    world.engine.Tick(kFrame);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BatchAStrokeOf100Stamps)->Unit(benchmark::kMicrosecond);

}  // namespace
