// Number sticker tracing: a frame of a finger drawing a stroke of 500 points (the drag checks the
// new point against the contour and the segment's control points, then rewrites the stroke's 500
// particles; the engine's frame follows).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "app/Extensions.h"
#include "app/Modules.h"
#include "bench/ShippedLayers.h"
#include "framework/core/services/ServiceContainer.h"
#include "games/numbers/NumbersLevel.h"
#include "games/numbers/NumbersRootInformer.h"
#include "games/numbers/level/NumbersControllerInitArgs.h"
#include "games/numbers/sticker/NumbersStickerController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/PolygonCollider2D.h"
#include "platform/render/BezierCurve.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/events/PointerEventData.h"
#include "tests/support/MapAssetProvider.h"

namespace {

using namespace Velmoor::App::Numbers;
using Platform::Ref;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kStrokePoints = 500;
constexpr const char* kStrokePath = "Assets/AssetBundle/Numbers/Common/DrawLine.prefab";
constexpr const char* kDotPath = "Assets/AssetBundle/Numbers/Common/ControlPoint.prefab";
constexpr const char* kLinePath = "Assets/AssetBundle/Numbers/Common/ContourLine.prefab";

// Must run before a TracingWorld is built: the world's constructor adds components of the
// registered types and makes the map asset provider.
void RegisterTracingBenchTypes() {
  ::App::RegisterModules();
  Velmoor::Testing::RegisterMapAssetProvider();
}

// A square sticker 4 units wide (at z = 1, where stroke points lie) with four dots, its contour
// lines, background lines and silhouette, zoomed in, and a stroke of 500 points drawn along a line
// above it.
struct TracingWorld {
  // The engine member is initialised before this body runs, so the objects created here have a
  // live engine. The body goes from assets to camera, config, sticker view, level and records,
  // since the controller made near the end takes all of them.
  TracingWorld() {
    using Quarn::Service::ServiceContainer;
    // The service container and this member share the provider, so templates added to its map
    // below are seen by whoever resolves the service. It sits in the permanent layer, which the
    // destructor disposes.
    assets = ServiceContainer::Add(ServiceContainer::PermanentLayerId,
                                   std::make_shared<Velmoor::Testing::MapAssetProvider>());
    camera = Platform::GameObject::Create("NumbersCamera")->AddComponent<Platform::Camera>();
    // Parallel projection makes the screen position independent of depth, so an event built from a
    // point at z = 0 also meets the sticker's plane at z = 1 at the same x and y.
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5.0f);
    camera->Transform()->SetPosition({0, 0, -10});
    const auto root =
        Platform::GameObject::Create("NumbersRoot")->AddComponent<NumbersRootInformer>();
    root->NumbersCamera = camera;

    const auto stroke =
        Platform::GameObject::Create("DrawLine")->AddComponent<Platform::ParticleSystem>();
    // With play on awake and emission both off, the template makes no particles of its own, and
    // the particle count reflects what the stroke writes.
    stroke->Main().playOnAwake = false;
    stroke->Emission().enabled = false;
    assets->Assets[kStrokePath] = stroke->GameObject();
    assets->Assets[kDotPath] = Platform::GameObject::Create("ControlPoint");
    // The contour and highlight lines share one template.
    assets->Assets[kLinePath] = Platform::GameObject::Create("ContourLine")
                                    ->AddComponent<Platform::LineRenderer>()
                                    ->GameObject();
    // Each reference carries the same path constant that keys the provider's map above. A path
    // used here without an entry there would have no template to resolve to.
    NumbersGeneralConfig general;
    general.DrawingParticlesPrefab = TemplateReference(kStrokePath);
    general.ControlPointPrefab = TemplateReference(kDotPath);
    general.CountourLinePrefab = TemplateReference(kLinePath);
    general.HighlightLinePrefab = TemplateReference(kLinePath);

    const auto object = Platform::GameObject::Create("Sticker");
    object->Transform()->SetPosition({0, 0, 1});
    view = object->AddComponent<NumbersStickerInformer>();
    view->_eventTrigger = object->AddComponent<Platform::EventTrigger>();
    const auto contour = Platform::GameObject::Create("Contour");
    // Passing false keeps the child's local position, so it lands on the sticker's origin and
    // takes over its z = 1. The points set below are local to the sticker.
    contour->Transform()->SetParent(object->Transform(), false);
    view->_contour = contour->AddComponent<Platform::BezierCurve>();
    // Corners with zero handles give straight edges. Closing the curve adds the fourth edge, from
    // (-2, 2) back to (-2, -2).
    view->_contour->SetPoints(
        {{{-2, -2, 0}, {}, {}}, {{2, -2, 0}, {}, {}}, {{2, 2, 0}, {}, {}}, {{-2, 2, 0}, {}, {}}});
    view->_contour->SetClosed(true);
    const auto panel = Platform::GameObject::Create("DrawingPanel");
    panel->Transform()->SetParent(object->Transform(), false);
    view->_drawingPanel = panel->Transform();
    const auto lines = Platform::GameObject::Create("BackgroundLines");
    lines->Transform()->SetParent(object->Transform(), false);
    view->_backgroundLinesSpriteRenderer = lines->AddComponent<Platform::SpriteRenderer>();
    view->_backgroundConfig._linesMaterial = Platform::Object::CreateAsset<Platform::Material>();
    const auto silhouette = Platform::GameObject::Create("Silhouette");
    silhouette->Transform()->SetParent(object->Transform(), false);
    view->_silhouetteCollider2D = silhouette->AddComponent<Platform::PolygonCollider2D>();
    // The same four corners as the contour, so silhouette and contour bound the same square.
    view->_silhouetteCollider2D->SetPoints({{-2, -2}, {2, -2}, {2, 2}, {-2, 2}});
    StickerOutlineConfig outline;
    // Four offsets a quarter apart give the single outline its four dots.
    outline._controlPointOffsets = {0.0f, 0.25f, 0.5f, 0.75f};
    view->_stickerOulines = {outline};

    level = Platform::Object::CreateAsset<NumbersLevel>();
    level->_id = 1;
    level->ShowHandTip = false;
    // Init below takes the front of this list, so it must hold at least one entry; front() on an
    // empty vector is undefined.
    level->Objects.push_back({});
    records = std::make_shared<NumbersControllerInitArgs::DataController>();
    records->Initialize((folder / "numbers.json").string(), nullptr);
    NumbersControllerInitArgs args(nullptr, root, level, general, {}, nullptr, {}, records, nullptr,
                                   {}, {"English"});
    sticker = std::make_shared<NumbersStickerController>(view);
    // Init comes first, as it hands the controller its level, config and records; maximizing and
    // enabling drawing follow. The tick then gives the new objects one frame before the first
    // pointer event.
    sticker->Init(args, level->Objects.front(), root, {}, {}, {}, [] { return false; });
    sticker->SetMaximized(true);
    sticker->SetEnableDrawing(true);
    engine.Tick(kFrame);

    // The begin event gives point 0 and the loop drags points 1 to 499, 500 in all, with x running
    // from -10 to 9.96. The closing tick keeps the stroke's first full frame out of the timing.
    sticker->BeginDragDrawPoint(*Event(At(0)));
    for (int i = 1; i < kStrokePoints; ++i) sticker->Drag(*Event(At(i)));
    engine.Tick(kFrame);
  }
  // The controller is closed and released while the services and the engine still exist; the
  // engine, a member, goes only after this body ends.
  ~TracingWorld() {
    sticker->Close();
    sticker.reset();
    using Quarn::Service::ServiceContainer;
    // Disposes the permanent layer only if it is still there.
    if (ServiceContainer::GetLayerSafe(ServiceContainer::PermanentLayerId))
      ServiceContainer::Dispose(ServiceContainer::PermanentLayerId);
  }

  // Points 0.04 apart on a line above the sticker: one stroke point per drag.
  Platform::Vector3 At(int i) const { return {-10.0f + 0.04f * static_cast<float>(i), 3.5f, 0}; }
  // The controller is fed pointer events, which carry screen positions, so the world point goes
  // through the camera first. The camera must therefore be set up before the first call.
  std::shared_ptr<Platform::PointerEventData> Event(const Platform::Vector3& world) const {
    auto data = std::make_shared<Platform::PointerEventData>(nullptr);
    const auto screen = camera->WorldToScreenPoint(world);
    data->SetPosition({screen.x, screen.y});
    return data;
  }

  // Declaration order matters from here on: the engine's initialiser reads the folder, and the
  // references and the controller declared after the engine are destroyed before it.
  std::filesystem::path folder = std::filesystem::temp_directory_path() / "funvale-numbers-bench";
  Platform::Engine engine{{.persistentDataPath = folder,
                           .extensions = ::App::PlatformExtensions().Without({"Preferences"})}};
  // A member only for its initialiser, which applies the layer tables after the engine is built
  // and before the constructor body creates any object.
  [[maybe_unused]] const bool shippedLayers = Bench::ApplyShippedLayerTables();
  std::shared_ptr<Velmoor::Testing::MapAssetProvider> assets;
  std::shared_ptr<NumbersControllerInitArgs::DataController> records;
  Ref<Platform::Camera> camera;
  Ref<NumbersStickerInformer> view;
  Ref<NumbersLevel> level;
  std::shared_ptr<NumbersStickerController> sticker;
};

void BM_TracingFrameWith500StrokeParticles(benchmark::State& state) {
  RegisterTracingBenchTypes();
  TracingWorld world;
  // Shared with the controller, so removing entries here changes the stroke that the next Drag
  // extends.
  const auto stroke = world.sticker->CurrentDrawingState();
  // Built once outside the loop, so neither the allocation nor the world-to-screen conversion is
  // timed.
  const auto last = world.Event(world.At(kStrokePoints - 1));
  for (auto _ : state) {
    // The last point is drawn again each frame, so that every frame writes 500 particles.
    stroke->Points.pop_back();
    // Cut together with Points so that both lists keep one entry per point: 500 become 499, and
    // Drag brings them back to 500.
    stroke->Colors.pop_back();
    world.sticker->Drag(*last);
    world.engine.Tick(kFrame);
  }
  // Read once after the loop. A stroke without a drawing line reports 0, which shows in the output
  // that the run did not measure 500 particles.
  state.counters["particles"] = stroke->DrawingLine ? stroke->DrawingLine->ParticleCount() : 0;
}
BENCHMARK(BM_TracingFrameWith500StrokeParticles)->Unit(benchmark::kMicrosecond);

}  // namespace
