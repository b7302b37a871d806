// The alphabet game's object rope with 12 objects (skeleton pictures drawn as silhouettes):
// one drag step (every rope placed and wrapped, the scroll sound's check), a whole frame of
// dragging (the drag, then the engine's frame with the pictures' skeleton meshes rebuilt), and a
// frame of the rope coasting after a fling.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "app/Extensions.h"
#include "app/Modules.h"
#include "base/reflection/Builder.h"
#include "base/reflection/Registry.h"
#include "bench/ShippedLayers.h"
#include "framework/core/services/ServiceBase.h"
#include "framework/core/services/ServiceContainer.h"
#include "framework/engine/assets/IAssetProviderService.h"
#include "games/alphabet/AlphabetCommonBundleConfig.h"
#include "games/alphabet/AlphabetLevel.h"
#include "games/alphabet/flow/AlphabetObjectInformer.h"
#include "games/alphabet/flow/AlphabetViewController.h"
#include "games/alphabet/flow/AlphabetViewInformer.h"
#include "platform/animation/SkeletonAnimation.h"
#include "platform/animation/SkeletonDataAsset.h"
#include "platform/assets/Texture2D.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Shader.h"
#include "platform/ui/events/PointerEventData.h"
#include "shell/app/ui/ControllerFactory.h"

namespace {

using namespace Velmoor::App::Alphabet;
using Platform::Ref;

// Sets both the number of objects put in the level and the per-object scale of the item counts.
// The benchmark names spell out 12, so changing this value means renaming them too.
constexpr int kRopeObjects = 12;
// Every tick advances by this fixed step, so the simulated motion does not depend on how fast the
// machine runs the loop.
constexpr float kRopeFrame = 1.0f / 60.0f;
// The three paths are lookup keys into RopeBenchAssets::Assets, not files to open. The same
// constant stores an asset and builds the reference to it, which keeps the two in step.
constexpr const char* kRopePath = "Assets/AssetBundle/Alphabet/Common/Rope.prefab";
constexpr const char* kPicturePath = "Assets/AssetBundle/Alphabet/A/Apple.prefab";
constexpr const char* kScrollPath = "Assets/AssetBundle/Alphabet/Common/Scroll.wav";

// A small two-bone skeleton with two slots, both drawn from one atlas page. The region names in
// the skin have to match the keys under "regions", and each slot's attachment has to exist under
// that slot in the skin.
constexpr const char* kBenchSkeleton = R"({
  "bones": [{"name": "root"}, {"name": "leaf", "parent": "root", "y": 1}],
  "slots": [{"name": "body", "bone": "root", "attachment": "body"},
            {"name": "leaf", "bone": "leaf", "attachment": "leaf"}],
  "skins": [{"name": "default", "attachments": {
    "body": {"body": {"region": "apple/body", "width": 2, "height": 2}},
    "leaf": {"leaf": {"region": "apple/leaf", "width": 1, "height": 0.5}}}}],
  "animations": [{"name": "Idle", "duration": 1}],
  "atlas": [{"texture": "Apple.png", "regions": {"apple/body": [0, 0, 0.5, 1],
                                                 "apple/leaf": [0.5, 0, 1, 0.5]}}]})";

// An asset provider backed by a map in memory: the three reference-based lookups all reduce to the
// reference's path and end in GetFromPath, so the benchmark needs no asset bundles.
class RopeBenchAssets final : public Quarn::Service::ServiceBase,
                              public virtual Quarn::Engine::IAssetProviderService {
 public:
  // Filled while RopeWorld is being constructed, after the provider has joined the service
  // container but before the controller is created.
  std::unordered_map<std::string, Ref<Platform::Object>> Assets;

  Ref<Platform::Object> Get(const Quarn::Engine::AssetReference<>& reference) override {
    return GetFromPath(reference.Path(), nullptr);
  }
  Ref<Platform::Object> GetAsset(Quarn::Engine::AssetReference<>& reference,
                                 const Base::Reflection::Type* type) override {
    return GetFromPath(reference.Path(), type);
  }
  Ref<Platform::Object> GetAssetOrNull(Quarn::Engine::AssetReference<>& reference,
                                       const Base::Reflection::Type* type) override {
    return GetFromPath(reference.Path(), type);
  }
  // An unknown path gives null, for GetAsset as much as for GetAssetOrNull. The requested type is
  // ignored, so an entry must already be of the kind its caller expects. A hit returns the stored
  // object itself, not a copy.
  Ref<Platform::Object> GetFromPath(std::string_view path, const Base::Reflection::Type*) override {
    const auto found = Assets.find(std::string(path));
    return found == Assets.end() ? nullptr : found->second;
  }
};

// Has to run before a RopeWorld is built, because the provider's type must be in the registry when
// it is used as a service.
void RegisterRopeBenchTypes() {
  ::App::RegisterModules();
  auto& registry = Base::Reflection::Registry::Global();
  // The benchmark library may call a benchmark function several times while it settles on an
  // iteration count, and three functions call this one. The check keeps the module and its class
  // from being registered twice.
  if (registry.FindModule("Velmoor.Bench.AlphabetRope") != nullptr) return;
  auto m = registry.AddModule(
      {.fullName = "Velmoor.Bench.AlphabetRope", .references = {"Base", "Platform", "Quarn"}});
  m.Class<RopeBenchAssets>("Velmoor.Bench.AlphabetRope.RopeBenchAssets")
      .Base<Quarn::Service::ServiceBase>()
      .Interface<Quarn::Engine::IAssetProviderService>()
      .DefaultConstructor();
}

// The game camera, the view, the rope and picture templates and a level of 12 objects two units
// apart, on the rope from the start.
struct RopeWorld {
  RopeWorld() {
    using Quarn::Service::ServiceContainer;
    // The provider goes in first, so it is available by the time the controller resolves the paths
    // held in the config and the level.
    assets = ServiceContainer::Add(ServiceContainer::PermanentLayerId,
                                   std::make_shared<RopeBenchAssets>());
    camera = Platform::GameObject::Create("AlphabetCamera")->AddComponent<Platform::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5.0f);
    camera->Transform()->SetPosition({0, 0, -10});

    const auto viewObject = Platform::GameObject::Create("AlphabetView", true);
    view = viewObject->AddComponent<AlphabetViewInformer>();
    view->AudioSource = viewObject->AddComponent<Platform::AudioSource>();
    assets->Assets[kScrollPath] = Platform::AudioClip::Create("Scroll", 800, 1, 8000);

    const auto rope = Template(kRopePath, "Rope");
    const auto informer = rope->AddComponent<AlphabetObjectInformer>();
    // These fields are filled by hand because the template is assembled in code rather than loaded
    // from a prefab.
    informer->_objectContainer = Platform::GameObject::Create("Container");
    informer->_objectContainer->Transform()->SetParent(rope->Transform(), false);
    informer->_questionMarkRoot = Platform::GameObject::Create("QuestionMark");
    informer->_questionMarkRoot->Transform()->SetParent(rope->Transform(), false);

    const auto page = Platform::Object::CreateAsset<Platform::Texture2D>(64, 32);
    // The page callback ignores the texture name it is given and returns the one texture made
    // above, so no Apple.png has to exist.
    const auto skeleton =
        Platform::SkeletonDataAsset::FromJson(nlohmann::json::parse(kBenchSkeleton), "Apple", {},
                                              [page](std::string_view) { return page; });
    const auto picture = Template(kPicturePath, "Apple");
    const auto body = Platform::GameObject::Create("Body");
    body->Transform()->SetParent(picture->Transform(), false);
    body->AddComponent<Platform::BoxCollider2D>()->SetSize({2, 2});
    const auto animation = body->AddComponent<Platform::SkeletonAnimation>();
    animation->SetSkeletonDataAsset(skeleton);
    animation->Initialize(true);

    config = Platform::Object::CreateAsset<AlphabetCommonBundleConfig>();
    config->ObjectRopePrefab = ViewReference(kRopePath);
    config->ScrollObjectsSound = AudioReference(kScrollPath);
    config->ObjectSilhouetteMaterial =
        Platform::Material::Create(Platform::Shader::Find("Sprites/Silhouette"));
    level = Platform::Object::CreateAsset<AlphabetLevel>();
    level->_id = 1;
    level->_displayName = "A";
    // Object i starts at x = -11 + 2i, so the row runs from -11 (i = 0) to 11 (i = 11), centred on
    // the origin. IDs run from 1 to 12 and captions from Apple0 to Apple11, while every object
    // shares the same picture path.
    for (int i = 0; i < kRopeObjects; ++i) {
      AlphabetLevelObject object;
      object.ID = i + 1;
      object.Caption = "Apple" + std::to_string(i);
      object.ObjectStartPosition = {-11.0f + 2.0f * static_cast<float>(i), 0, 0};
      object.ObjectPrefabReference = ViewReference(kPicturePath);
      level->Objects.push_back(object);
    }

    controller = Velmoor::App::ControllerFactory::Create<AlphabetViewController>(view);
    // An object the level does not have: the level starts with nothing but its background.
    controller->Initialize(
        AlphabetControllerInitArgs(nullptr, nullptr, config, nullptr, level, {}, false, "None"));
    controller->ShowObjects();
    // The ropes' animation shows the pictures.
    for (const auto& objectView : controller->ObjectsList())
      objectView->Informer()->FromAnimationShowObject();
    // One frame runs during setup, so first-frame work falls outside the timed loops.
    engine.Tick(kRopeFrame);

    // Both drag events are built once and reused, which keeps their allocation out of the
    // measurement. The first moves right by the screen distance of 0.05 world units and the second
    // has the exact opposite delta, so a pair cancels out.
    data = std::make_shared<Platform::PointerEventData>(nullptr);
    const Platform::Vector3 from = camera->WorldToScreenPoint({0, 0, 0});
    const Platform::Vector3 to = camera->WorldToScreenPoint({0.05f, 0, 0});
    data->SetPosition({to.x, to.y});
    data->SetDelta({to.x - from.x, 0});
    data->SetDragging(true);
    back = std::make_shared<Platform::PointerEventData>(nullptr);
    back->SetPosition({from.x, from.y});
    back->SetDelta({from.x - to.x, 0});
    back->SetDragging(true);
  }
  // The controller is closed and released while the engine still exists, since members are
  // destroyed only after this body. Disposing the permanent layer then drops the provider, so the
  // next RopeWorld can add its own.
  ~RopeWorld() {
    controller->Close();
    controller.reset();
    using Quarn::Service::ServiceContainer;
    if (ServiceContainer::GetLayerSafe(ServiceContainer::PermanentLayerId))
      ServiceContainer::Dispose(ServiceContainer::PermanentLayerId);
  }

  // Stores the new object under its path and parks it at (1000, 1000), far from the rope around
  // the origin.
  Ref<Platform::GameObject> Template(const std::string& path, const std::string& name) {
    const auto object = Platform::GameObject::Create(name);
    object->Transform()->SetPosition({1000, 1000, 0});
    assets->Assets[path] = object;
    return object;
  }
  // A drag step to the right, then one back, so that the rope stays put over a run.
  void DragStep(bool right) { controller->OnDragObjects(right ? data : back); }

  // Must stay the first member: it is then constructed before the constructor body creates any
  // object and destroyed after all the references below.
  Platform::Engine engine{
      {.persistentDataPath = std::filesystem::temp_directory_path() / "funvale-rope-bench",
       .extensions = ::App::PlatformExtensions().Without({"Preferences"})}};
  // Exists for its initialiser, which applies the layer tables once the engine is up and before
  // the constructor body creates objects.
  [[maybe_unused]] const bool shippedLayers = Bench::ApplyShippedLayerTables();
  std::shared_ptr<RopeBenchAssets> assets;
  Ref<Platform::Camera> camera;
  Ref<AlphabetViewInformer> view;
  Ref<AlphabetCommonBundleConfig> config;
  Ref<AlphabetLevel> level;
  std::shared_ptr<AlphabetViewController> controller;
  std::shared_ptr<Platform::PointerEventData> data;
  std::shared_ptr<Platform::PointerEventData> back;
};

void BM_RopeDragStepWith12Objects(benchmark::State& state) {
  RegisterRopeBenchTypes();
  RopeWorld world;
  bool right = true;
  for (auto _ : state) {
    world.DragStep(right);
    right = !right;
    // Reading the offset through DoNotOptimize keeps the compiler from discarding the result of
    // the step.
    benchmark::DoNotOptimize(world.controller->ObjectOffset());
  }
  // Reports throughput per object: 100 iterations count as 1200 items.
  state.SetItemsProcessed(state.iterations() * kRopeObjects);
}
BENCHMARK(BM_RopeDragStepWith12Objects);

// Same alternating drag as the step benchmark plus one engine tick, so the difference between the
// two is roughly the cost of the frame itself.
void BM_RopeScrollFrameWith12Objects(benchmark::State& state) {
  RegisterRopeBenchTypes();
  RopeWorld world;
  bool right = true;
  for (auto _ : state) {
    world.DragStep(right);
    right = !right;
    world.engine.Tick(kRopeFrame);
  }
  state.SetItemsProcessed(state.iterations() * kRopeObjects);
}
BENCHMARK(BM_RopeScrollFrameWith12Objects);

void BM_RopeCoastingFrameWith12Objects(benchmark::State& state) {
  RegisterRopeBenchTypes();
  RopeWorld world;
  bool right = true;
  for (auto _ : state) {
    // With no coasting sequence in progress, a new fling is made: five drag steps in one
    // direction, then the release. The timer is paused meanwhile, so the drags are not counted.
    // The direction flips per fling rather than per step, so successive flings go opposite ways
    // and the rope does not drift off to one side.
    if (!world.controller->PostObjectDragMovementSequence()) {
      state.PauseTiming();
      for (int i = 0; i < 5; ++i) world.DragStep(right);
      right = !right;
      world.controller->OnEndDrag();
      state.ResumeTiming();
    }
    // Runs on every iteration, including the one that has just started a fling, so each iteration
    // times exactly one frame.
    world.engine.Tick(kRopeFrame);
  }
  state.SetItemsProcessed(state.iterations() * kRopeObjects);
}
BENCHMARK(BM_RopeCoastingFrameWith12Objects);

}  // namespace
