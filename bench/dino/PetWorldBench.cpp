// The pet world, headless: a frame of the world from the game's content with 8 dinosaurs on
// their idle walks along navigation paths and every element open; and a path query from one end
// of the play area to the other on the ground a surface bakes (40 x 12, rocks and tree trunks
// cut out, the elements' obstacles on it), as a dinosaur's walk asks for it.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "app/Extensions.h"
#include "app/FixedModules.h"
#include "base/reflection/Builder.h"
#include "base/reflection/Registry.h"
#include "framework/core/services/ServiceBase.h"
#include "framework/core/services/ServiceContainer.h"
#include "framework/engine/assets/IAssetProviderService.h"
#include "games/dino/DinoConfig.h"
#include "games/dino/DinoData.h"
#include "games/dino/DinoGameTypes.h"
#include "games/dino/elements/IDinoInteractiveElement.h"
#include "games/dino/flow/DinoGameController.h"
#include "games/dino/pets/DinoController.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/BundleWriter.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshObstacle.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/physics/3d/BoxCollider.h"

namespace {

using Platform::Ref;
using Platform::Vector3;

// Provides two separate fixtures, one for each benchmark. PetGround builds a small ground from
// boxes and obstacles and bakes it, and the path benchmark queries it again and again. PetWorld
// packs and loads the real content through PetBenchAssets, instantiates the world, bakes its
// surfaces, opens the elements and starts the dinosaurs, in that order, because walks need baked
// ground. If a stage finds something absent it records that in a field and stops, and the frame
// benchmark must check this field before it ticks.
struct PetGround {
  PetGround() {
    const auto world = Platform::GameObject::Create("PetWorld");
    const auto surface = world->AddComponent<Platform::NavMeshSurface>();
    // Only objects below the world object are collected, so every box has to be parented to it
    // before the bake.
    surface->SetCollectObjects(Platform::CollectObjects::Children);
    // The centre is half the height below zero, which puts the top face at y = 0. The ground spans
    // x from -20 to 20 and z from -4 to 8.
    Box(world, "Ground", {0.0f, -0.25f, 2.0f}, {40.0f, 0.5f, 12.0f});
    // Each centre height is half the rock's height, so the rocks stand on the ground: 0.6 - 1.2 /
    // 2 = 0 for the third.
    const struct {
      Vector3 at, size;
    } rocks[] = {{{-9.0f, 0.5f, 4.5f}, {1.6f, 1.0f, 1.2f}},
                 {{8.5f, 0.4f, 5.0f}, {1.2f, 0.8f, 1.0f}},
                 {{14.0f, 0.6f, 2.0f}, {2.0f, 1.2f, 1.4f}},
                 {{-15.0f, 0.45f, 1.0f}, {1.4f, 0.9f, 1.1f}}};
    for (const auto& rock : rocks) Box(world, "Rock", rock.at, rock.size);
    for (float x : {-12.0f, -6.0f, 6.0f, 11.0f, 17.0f})
      Box(world, "Trunk", {x, 0.8f, 6.5f}, {0.4f, 1.6f, 0.4f});
    // The elements: cooking place, plant, harp place, ball pen and the two pools.
    for (float x : {-17.0f, -11.0f, -4.0f, 3.0f, 9.0f, 16.0f}) {
      const auto element = Platform::GameObject::Create("Element");
      element->Transform()->SetParent(world->Transform(), false);
      // Elements left of the middle stand at z = 3.5 and those right of it at 0.5, so a route
      // across meets them at different depths.
      element->Transform()->SetPosition({x, 0.5f, x > 0 ? 0.5f : 3.5f});
      const auto obstacle = element->AddComponent<Platform::NavMeshObstacle>();
      obstacle->SetShape(Platform::NavMeshObstacleShape::Box);
      obstacle->SetSize({1.5f, 1.0f, 1.5f});
    }
    // The bake comes after all the children exist; the tick then gives the obstacles an engine
    // frame before the first path query.
    surface->BuildNavMesh();
    engine.Tick(1.0f / 60.0f);
  }

  static void Box(const Ref<Platform::GameObject>& parent, const std::string& name,
                  const Vector3& at, const Vector3& size) {
    const auto object = Platform::GameObject::Create(name);
    object->Transform()->SetParent(parent->Transform(), false);
    object->Transform()->SetPosition(at);
    object->AddComponent<Platform::BoxCollider>()->SetSize(size);
  }

  // Must stay above the engine, whose initialiser reads it: members are initialised in the order
  // of their declaration.
  std::filesystem::path folder = std::filesystem::temp_directory_path() / "funvale-pet-world-bench";
  Platform::Engine engine{{.persistentDataPath = folder,
                           .extensions = ::App::PlatformExtensions().Without({"Preferences"})}};
};

constexpr float kPetFrame = 1.0f / 60.0f;
constexpr int kPetDinos = 8;

// References resolve to the assets of the one loaded bundle.
class PetBenchAssets final : public Quarn::Service::ServiceBase,
                             public virtual Quarn::Engine::IAssetProviderService {
 public:
  // Null until the world has loaded the bundle; lookups before that, or after a failed load,
  // return null.
  Ref<Platform::AssetBundle> Bundle;

  // Passes no type, so the lookup goes by path alone, while the other two overloads forward the
  // type they are given.
  Ref<Platform::Object> Get(const Quarn::Engine::AssetReference<>& reference) override {
    return GetFromPath(reference.Path(), nullptr);
  }
  Ref<Platform::Object> GetAsset(Quarn::Engine::AssetReference<>& reference,
                                 const Base::Reflection::Type* type) override {
    return GetFromPath(reference.Path(), type);
  }
  // Behaves just like GetAsset here: an asset that is not found is a null result in both, not an
  // error.
  Ref<Platform::Object> GetAssetOrNull(Quarn::Engine::AssetReference<>& reference,
                                       const Base::Reflection::Type* type) override {
    return GetFromPath(reference.Path(), type);
  }
  Ref<Platform::Object> GetFromPath(std::string_view path,
                                    const Base::Reflection::Type* type) override {
    return Bundle ? Bundle->LoadAsset(path, type) : nullptr;
  }
};

// The app's fixed part and the dinosaur module, as the game's test program registers them.
void RegisterPetBenchTypes() {
  ::App::RegisterFixedModules();
  auto& registry = Base::Reflection::Registry::Global();
  Velmoor::App::Dino::RegisterDinoGameTypes(registry);
  // Benchmark functions can run more than once in a process. Finding the module means the
  // provider's class is already registered, and adding it again is avoided.
  if (registry.FindModule("Velmoor.Bench.Dino") != nullptr) return;
  auto m = registry.AddModule(
      {.fullName = "Velmoor.Bench.Dino", .references = {"Base", "Platform", "Quarn"}});
  m.Class<PetBenchAssets>("Velmoor.Bench.Dino.PetBenchAssets")
      .Base<Quarn::Service::ServiceBase>()
      .Interface<Quarn::Engine::IAssetProviderService>()
      .DefaultConstructor();
}

// The world template cloned and set up as the game's controller does it, with the dinosaurs and
// elements given instead of read from a save: no state, so nothing is stored.
struct PetWorld {
  // An early return still leaves a fully constructed object, so the destructor runs and clears the
  // service layer even when content is lacking.
  PetWorld() {
    using namespace Velmoor::App::Dino;
    using Quarn::Service::ServiceContainer;
    // The provider is registered before the bundle is loaded and the world instantiated, so
    // references resolved from then on can find it.
    assets = ServiceContainer::Add(ServiceContainer::PermanentLayerId,
                                   std::make_shared<PetBenchAssets>());
    // Packs the content folder anew for every world. This is slow, but it happens before the timed
    // loop.
    const auto packed = Platform::BundleWriter::Pack(
        "dino-content", std::filesystem::path(FUNVALE_CONTENT_DIR) / "Bundles" / "dino-content");
    assets->Bundle = Platform::AssetBundle::LoadFromMemory(packed.bytes);
    const auto world = assets->Bundle ? assets->Bundle->LoadAsset<Platform::GameObject>(
                                            "Assets/AssetBundle/Dino/Prefabs/PetWorld.prefab")
                                      : Ref<Platform::GameObject>();
    if (!world) {
      missing = "the pet world template";
      return;
    }
    const auto controller =
        Platform::Object::Instantiate(world)->GetComponent<DinoGameController>();
    // The order matters: each test guards the dereference in the next. The check for an empty list
    // also protects the modulo by the number of kinds further down.
    if (!controller || !controller->Config() || controller->Config()->Dinos().empty() ||
        !controller->_dinoPrefab) {
      missing = "the world's controller, its configuration's kinds or the dinosaur template";
      return;
    }
    for (const auto& surface : controller->_navMeshSurfaces)
      if (surface) surface->BuildNavMesh();
    if (!Platform::NavMesh::HasData()) {
      missing = "a navigation surface with ground in the world";
      return;
    }
    // The true argument includes inactive children, so elements that start hidden are opened as
    // well.
    if (controller->_locationRoot)
      for (const auto& element : controller->_locationRoot->GameObject()
                                     ->GetComponentsInChildren<IDinoInteractiveElement>(true))
        element->Init(controller, InteractiveElementActivationState::Activated);
    const auto& kinds = controller->Config()->Dinos();
    for (int i = 0; i < kPetDinos; ++i) {
      const auto clone = Platform::Object::Instantiate(controller->_dinoPrefab);
      clone->SetActive(true);
      // Keeping the world pose on parenting makes no difference to the place, as the position is
      // set right after.
      if (controller->_dinoRoot) clone->Transform()->SetParent(controller->_dinoRoot, true);
      // Two rows across the play area.
      clone->Transform()->SetPosition(
          {-14.0f + 4.0f * static_cast<float>(i % 8), 0.0f, i % 2 == 0 ? 0.5f : 4.0f});
      const auto dino = clone->GetComponent<DinoController>();
      if (!dino) {
        missing = "a DinoController on the dinosaur template";
        return;
      }
      // Kinds are handed out in turn. With three kinds the eight dinosaurs get 0, 1, 2, 0, 1, 2,
      // 0, 1.
      const auto& kind = kinds[static_cast<std::size_t>(i) % kinds.size()];
      DinoStateData record;
      // Only the kind's name is filled in; the rest of the record keeps its defaults, as for a
      // dinosaur without saved progress.
      record.DinoLifeLineConfigName = kind->Name();
      dino->Init(controller, kind, record);
    }
    // The dinosaurs' first frames: behaviour loops started, the first walks planned.
    for (int i = 0; i < 30; ++i) engine.Tick(kPetFrame);
  }
  ~PetWorld() {
    using Quarn::Service::ServiceContainer;
    // The layer is disposed while the engine is still alive, since members are destroyed only
    // after this body.
    if (ServiceContainer::GetLayerSafe(ServiceContainer::PermanentLayerId))
      ServiceContainer::Dispose(ServiceContainer::PermanentLayerId);
  }

  std::filesystem::path folder = std::filesystem::temp_directory_path() / "funvale-pet-frame-bench";
  Platform::Engine engine{{.persistentDataPath = folder,
                           .extensions = ::App::PlatformExtensions().Without({"Preferences"})}};
  std::shared_ptr<PetBenchAssets> assets;
  // Null means the world is complete. Otherwise it points to a string literal that ends the
  // benchmark's error message, so nothing has to be freed.
  const char* missing = nullptr;
};

void BM_PetWorldFrame(benchmark::State& state) {
  RegisterPetBenchTypes();
  PetWorld world;
  if (world.missing != nullptr) {
    state.SkipWithError((std::string("the content lacks ") + world.missing).c_str());
    return;
  }
  // Only ticks are timed; the setup and the 30 warm-up frames, half a second of world time, are
  // already over.
  for (auto _ : state) world.engine.Tick(kPetFrame);
}
BENCHMARK(BM_PetWorldFrame)->Unit(benchmark::kMicrosecond);

void BM_PetWorldPathAcross(benchmark::State& state) {
  PetGround ground;
  // Kept outside the loop, so every query writes into the same path object.
  Platform::NavMeshPath path;
  for (auto _ : state) {
    // Both ends lie one unit inside the ground's edges, in opposite corners, so the query has to
    // cross nearly its whole length and depth.
    Platform::NavMesh::CalculatePath({-19.0f, 0.0f, -3.0f}, {19.0f, 0.0f, 7.0f}, path);
    benchmark::DoNotOptimize(path.Corners().data());
  }
  // Taken from the last query; it shows how many corners the measured route has.
  state.counters["corners"] = static_cast<double>(path.Corners().size());
}
BENCHMARK(BM_PetWorldPathAcross)->Unit(benchmark::kMicrosecond);

}  // namespace
