// A headless frame of the river boat game on its real content: three chunks (each with its
// containers and panda), the boat with its cargo and particles drifting along, 20 rewards beside
// the river and the help overlay's looping silhouette flight.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/Extensions.h"
#include "app/Modules.h"
#include "base/reflection/Builder.h"
#include "base/reflection/Registry.h"
#include "framework/core/services/ServiceBase.h"
#include "framework/core/services/ServiceContainer.h"
#include "framework/engine/assets/IAssetProviderService.h"
#include "games/common/cargo/CargoController.h"
#include "games/common/cargo/IContainerController.h"
#include "games/river_boat/flow/BambooLevel.h"
#include "games/river_boat/ui/BambooViewController.h"
#include "games/river_boat/ui/BambooViewInformer.h"
#include "games/river_boat/world/BambooSceneController.h"
#include "games/river_boat/world/BambooSceneInformer.h"
#include "games/river_boat/world/IPlayerController.h"
#include "games/river_boat/world/IPlayerInformer.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/BundleWriter.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "shell/app/ui/ControllerFactory.h"

namespace {

using namespace Velmoor::App::Bamboo;
using Platform::Ref;

// Builds a whole river world in a constructor and then times engine ticks alone. The benchmark
// first registers the asset service's type, then constructs RiverWorld, which adds that service to
// the permanent layer, hands it the packed bundle and instantiates the game, the chunks, the
// rewards and the view from it. Controllers are made from the informers found on those objects,
// and the view and the scenes share the one player controller. Teardown runs the other way: view,
// scenes, service layer, and last the engine as a member.
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kRewards = 20;
constexpr int kChunks = 3;
// Load puts this in front of every name it is given, so it ends with the slash and the names start
// without one.
constexpr const char* kRoot = "Assets/AssetBundle/Bamboo/";

// References resolve to the assets of the one loaded bundle.
class RiverBenchAssets final : public Quarn::Service::ServiceBase,
                               public virtual Quarn::Engine::IAssetProviderService {
 public:
  // Empty until RiverWorld assigns it just after adding the service; a lookup before that returns
  // null.
  Ref<Platform::AssetBundle> Bundle;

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
  Ref<Platform::Object> GetFromPath(std::string_view path,
                                    const Base::Reflection::Type* type) override {
    // The type is handed on as it came, so Get reaches LoadAsset with a null type while the other
    // two lookups pass the caller's.
    return Bundle ? Bundle->LoadAsset(path, type) : nullptr;
  }
};

// Can be called again in the same process: the benchmark library may run a benchmark function
// several times to settle on an iteration count, and the lookup by module name returns before a
// second AddModule.
void RegisterRiverBenchTypes() {
  ::App::RegisterModules();
  auto& registry = Base::Reflection::Registry::Global();
  if (registry.FindModule("Velmoor.Bench.RiverBoat") != nullptr) return;
  auto m = registry.AddModule(
      {.fullName = "Velmoor.Bench.RiverBoat", .references = {"Base", "Platform", "Quarn"}});
  m.Class<RiverBenchAssets>("Velmoor.Bench.RiverBoat.RiverBenchAssets")
      .Base<Quarn::Service::ServiceBase>()
      .Interface<Quarn::Engine::IAssetProviderService>()
      .DefaultConstructor();
}

template <class T>
Ref<T> Load(const Ref<Platform::AssetBundle>& bundle, const std::string& name) {
  return bundle->LoadAsset<T>(std::string(kRoot) + name);
}

struct RiverWorld {
  RiverWorld() {
    using Quarn::Service::ServiceContainer;
    // Load reads the bundle through this service, so the service and its bundle have to be in
    // place before the first prefab is fetched.
    assets = ServiceContainer::Add(ServiceContainer::PermanentLayerId,
                                   std::make_shared<RiverBenchAssets>());
    const auto packed = Platform::BundleWriter::Pack(
        "bamboo-content",
        std::filesystem::path(FUNVALE_CONTENT_DIR) / "Bundles" / "bamboo-content");
    assets->Bundle = Platform::AssetBundle::LoadFromMemory(packed.bytes);
    const auto difficulty = Load<BambooDifficulty>(assets->Bundle, "Configs/BambooGameDifficulty.asset");
    const auto world = Platform::Object::Instantiate(Load<Platform::GameObject>(assets->Bundle, "Prefabs/BambooGame.prefab"));
    worldCamera = world->GetComponentInChildren<Platform::Camera>();
    const auto boat = world->GetComponentInChildren<IPlayerInformer>();
    // The boat is found by its informer interface, while the factory is given the component behind
    // it, hence the conversion.
    player = Velmoor::App::ControllerFactory::Create<IPlayerController>(
        boat.As<Platform::Component>());
    const auto chunkTemplate = Load<Platform::GameObject>(assets->Bundle, "Prefabs/BambooScene.prefab");
    const auto levels = difficulty->Levels();
    // The first chunk stands where the template stands; each later one starts at the end point of
    // the chunk before it, so the three join up along the river.
    Platform::Vector3 origin = chunkTemplate->Transform()->Position();
    for (int i = 0; i < kChunks; ++i) {
      const auto chunk = Platform::Object::Instantiate(chunkTemplate);
      chunk->Transform()->SetPosition(origin);
      const auto informer = chunk->GetComponent<BambooSceneInformer>();
      auto scene = Velmoor::App::ControllerFactory::Create<BambooSceneController>(
          informer.As<Platform::Component>());
      // Levels are reused when there are fewer than chunks: with two levels the chunks take levels
      // 0, 1 and 0. The list must hold at least one level for the modulo.
      scene->Init(chunk, levels[static_cast<std::size_t>(i) % levels.size()], true, player,
                  nullptr, nullptr);
      // Read only after the chunk has been moved, since the next chunk is placed from it.
      origin = informer->EndPoint();
      scenes.push_back(std::move(scene));
    }
    // Only the first chunk is activated; the other two are initialised and stay in the scene.
    scenes.front()->Activate(player);
    // The rewards: clones of the gift templates beside the river.
    std::vector<Ref<Platform::GameObject>> gifts;
    // Levels without resources and empty prefab slots are passed over. A gift listed by two levels
    // is added twice and so turns up more often among the rewards.
    for (const auto& level : levels)
      if (const auto resources = level->Resources())
        for (const auto& gift : resources->RewardSpawnInfo.Prefabs)
          if (gift) gifts.push_back(gift);
    const auto buffer = Platform::GameObject::Create("GiftBuffer");
    // Cycles through the gifts: with three of them, reward 3 is again a clone of gift 0. The test
    // for an empty list also keeps the modulo from dividing by zero.
    for (int i = 0; i < kRewards && !gifts.empty(); ++i) {
      const auto reward = Platform::Object::Instantiate(
          gifts[static_cast<std::size_t>(i) % gifts.size()], buffer->Transform(), false);
      // A row at height 6 with a step of 2, so the twenty rewards run from x = 0 to x = 38.
      reward->Transform()->SetPosition({2.0f * static_cast<float>(i), 6.0f, 0.0f});
    }
    rewardCount = gifts.empty() ? 0 : kRewards;
    // The screen with the help overlay flying a silhouette from a cargo to its container.
    const auto ui = Platform::GameObject::Create("UICamera")->AddComponent<Platform::Camera>();
    ui->SetOrthographic(true);
    const auto viewObject =
        Platform::Object::Instantiate(Load<Platform::GameObject>(assets->Bundle, "UI/BambooView.prefab"));
    view = std::make_shared<BambooViewController>(viewObject->GetComponent<BambooViewInformer>());
    // The callback reads player when it is called, not now, and holds a pointer to this world, so
    // the view must not call it after the world is gone.
    view->Initialize({}, {}, [this](bool go) { player->Move(go); }, {});
    engine.Tick(kFrame);
    std::shared_ptr<Velmoor::App::Common::CargoController> cargo;
    std::shared_ptr<Velmoor::App::Common::IContainerController> container;
    // Both pointers start out null and are filled by this call; the help parameters below need the
    // pair, so one without the other is ignored.
    scenes.front()->GetFirstEmptyCargoAndContainerCoords(cargo, container);
    HelpPanelParams params;
    params.UICameraTransform = ui->Transform();
    params.WorldCameraTransform = worldCamera ? worldCamera->Transform() : Ref<Platform::Transform>();
    if (cargo && container) {
      params.CargoWorldPosition = cargo->Informer()->Transform();
      // A clone serves as the silhouette, so the cargo's own scene object is not the one handed to
      // the overlay.
      params.CargoSilhouette = Platform::Object::Instantiate(cargo->Informer()->SceneObject());
      // The container is known here only by its informer object; that object must also implement
      // IMonoInformer, as the cast result is used at once.
      params.ContainerWorldPosition =
          dynamic_cast<Velmoor::App::IMonoInformer*>(container->InformerObject())->Transform();
    }
    view->ShowHelpPanel(params);
    // The boat is set going after the help panel is shown, and one more frame runs, so that the
    // timed frames do not include the first one of either.
    player->Move(true);
    engine.Tick(kFrame);
  }
  // Runs before any member is destroyed, so the view and the scenes are shut down while the engine
  // and the player still exist.
  ~RiverWorld() {
    view->Close();
    for (const auto& scene : scenes) scene->Dispose();
    using Quarn::Service::ServiceContainer;
    if (ServiceContainer::GetLayerSafe(ServiceContainer::PermanentLayerId))
      ServiceContainer::Dispose(ServiceContainer::PermanentLayerId);
  }

  // Declared ahead of the engine because the engine's initialiser reads it.
  std::filesystem::path folder = std::filesystem::temp_directory_path() / "funvale-river-bench";
  // Stands before the members that refer to engine objects: it is constructed before the
  // constructor body creates anything and destroyed after those references are released.
  Platform::Engine engine{{.persistentDataPath = folder,
                           .extensions = ::App::PlatformExtensions().Without({"Preferences"})}};
  std::shared_ptr<RiverBenchAssets> assets;
  Ref<Platform::Camera> worldCamera;
  std::shared_ptr<IPlayerController> player;
  std::vector<std::shared_ptr<BambooSceneController>> scenes;
  std::shared_ptr<BambooViewController> view;
  int rewardCount = 0;
};

void BM_RiverFrameWithThreeChunksTwentyRewardsAndTheHelpLoop(benchmark::State& state) {
  RegisterRiverBenchTypes();
  // Packing, loading and building happen here, outside the timed loop.
  RiverWorld world;
  for (auto _ : state) world.engine.Tick(kFrame);
  // The counters show what load was really present: 0 rewards means the levels offered no gifts,
  // and 0 for the help loop means the overlay was not active at the end.
  state.counters["rewards"] = world.rewardCount;
  state.counters["help_loop"] = world.view->IsHelpOverlayActive() ? 1 : 0;
}
BENCHMARK(BM_RiverFrameWithThreeChunksTwentyRewardsAndTheHelpLoop)->Unit(benchmark::kMicrosecond);

}  // namespace
