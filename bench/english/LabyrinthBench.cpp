// The labyrinth: building, carving and measuring a default (10, 10) maze and a large (40, 40)
// one, as each game start does; and one frame of a default level's play field with the piece
// moving (physics over the maze's wall colliders, the pictures' steps, the hints).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "app/Extensions.h"
#include "base/reflection/Builder.h"
#include "base/reflection/Registry.h"
#include "bench/ShippedLayers.h"
#include "english/WordvaleGameTypes.h"
#include "english/locations/labyrinth/LabyrinthCreator.h"
#include "english/locations/labyrinth/LabyrinthLocationController.h"
#include "english/locations/labyrinth/LabyrinthLocationDelayHintController.h"
#include "english/locations/labyrinth/LabyrinthPlayerController.h"
#include "english/state/WordvaleGameState.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/ServiceBase.h"
#include "framework/core/services/ServiceContainer.h"
#include "framework/engine/assets/IAssetProviderService.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/physics/2d/Rigidbody2D.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "shell/app/EngineEventProxy.h"

namespace {

// Times two separate things: making a maze on its own, and one engine tick of a running level. The
// first needs just a bare engine and a seeded random source. The second registers the reflected
// types and then builds a world whose constructor fills the service layers, the templates and the
// descriptions before the level controller is made and started. Templates are found by path: the
// string written into a description field is also the key in the bench asset service's map. The
// world's destructor lets go of the controller first and of the services last.
void BM_LabyrinthCreate(benchmark::State& state) {
  Platform::Engine engine{{.persistentDataPath = {}, .extensions = {}}};
  [[maybe_unused]] const bool shippedLayers = Bench::ApplyShippedLayerTables();
  // Seeded once per call and not per iteration, so random draws run on from one maze to the next,
  // while a rerun with the same iteration count repeats the same sequence.
  Platform::Random::InitState(1);
  const int side = static_cast<int>(state.range(0));
  for (auto _ : state) {
    Velmoor::App::Wordvale::LabyrinthCreator creator({side, side}, {0, 0});
    // The pointer is taken from the temporary that Create returns, which lives until the end of
    // this statement. Passing it here keeps the optimiser from dropping the work as unused.
    benchmark::DoNotOptimize(creator.Create().data());
  }
  // Counts (side - 1) squared items per maze, 81 for side 10 and 1521 for side 40, so the
  // items-per-second figures of the two sizes can be compared.
  state.SetItemsProcessed(state.iterations() * (side - 1) * (side - 1));
}
BENCHMARK(BM_LabyrinthCreate)->Arg(10)->Arg(40);

using namespace Velmoor::App::Wordvale;
using Platform::Ref;
using Quarn::Service::ServiceContainer;

// Templates by path, as the content's bundle would give them.
class LabyrinthBenchAssets final : public Quarn::Service::ServiceBase,
                                   public virtual Quarn::Engine::IAssetProviderService {
 public:
  // Filled by the world after the service has joined its layer; a path asked for before then gives
  // null.
  std::unordered_map<std::string, Ref<Platform::Object>> Assets;
  Ref<Platform::Object> Get(const Quarn::Engine::AssetReference<>& reference) override {
    return GetFromPath(reference.Path(), nullptr);
  }
  Ref<Platform::Object> GetAsset(Quarn::Engine::AssetReference<>& reference,
                                 const Base::Reflection::Type* type) override {
    return GetFromPath(reference.Path(), type);
  }
  // Answers just as GetAsset does: here both give null for a path that is not in the map.
  Ref<Platform::Object> GetAssetOrNull(Quarn::Engine::AssetReference<>& reference,
                                       const Base::Reflection::Type* type) override {
    return GetFromPath(reference.Path(), type);
  }
  // All the other getters end here. The type is ignored, so the caller gets whatever object is
  // stored under the path, and an unknown path gives null instead of an error. The match is on the
  // whole string, case included.
  Ref<Platform::Object> GetFromPath(std::string_view path, const Base::Reflection::Type*) override {
    const auto found = Assets.find(std::string(path));
    return found == Assets.end() ? nullptr : found->second;
  }
};

// The benchmark library may enter the benchmark function several times in one process while the
// global registry lives on, so the bench module is looked up first and added only when it is not
// there.
void RegisterLabyrinthBenchTypes() {
  auto& registry = Base::Reflection::Registry::Global();
  RegisterWordvaleGameTypes(registry);
  if (registry.FindModule("Velmoor.Bench.Labyrinth") != nullptr) return;
  auto m = registry.AddModule(
      {.fullName = "Velmoor.Bench.Labyrinth", .references = {"Base", "Platform", "Quarn"}});
  m.Class<LabyrinthBenchAssets>("Velmoor.Bench.Labyrinth.LabyrinthBenchAssets")
      .Base<Quarn::Service::ServiceBase>()
      .Interface<Quarn::Engine::IAssetProviderService>()
      .DefaultConstructor();
}

// Names need not be unique: the location below gets three children that are all called "Slot",
// each kept apart by its returned reference.
Ref<Platform::GameObject> Child(const Ref<Platform::GameObject>& parent, const std::string& name) {
  auto child = Platform::GameObject::Create(name);
  child->Transform()->SetParent(parent->Transform(), false);
  return child;
}

// One default level's play field built on code-made templates, the piece steering right.
struct LabyrinthWorld {
  LabyrinthWorld() {
    // Log output would otherwise count in the measured frames. The destructor sets the flag back
    // to false.
    Quarn::LogUtil::LoggingDisabled = true;
    // Another benchmark in the same process may have left a permanent layer behind; it goes first,
    // so that this world runs on its own services.
    if (ServiceContainer::HasLayer(ServiceContainer::PermanentLayerId))
      ServiceContainer::Dispose(ServiceContainer::PermanentLayerId);
    assets = ServiceContainer::Add(ServiceContainer::PermanentLayerId,
                                   std::make_shared<LabyrinthBenchAssets>());
    ServiceContainer::Add(ServiceContainer::PermanentLayerId,
                          std::make_shared<Velmoor::App::EngineEventProxy>());
    // The hint layer gets a proxy of its own, not the one added to the permanent layer.
    ServiceContainer::Add(LabyrinthLocationDelayHintController::LayerName,
                          std::make_shared<Velmoor::App::EngineEventProxy>());
    ServiceContainer::InitializeLayer(ServiceContainer::PermanentLayerId);
    ServiceContainer::InitializeLayer(LabyrinthLocationDelayHintController::LayerName);
    description = Platform::ScriptableObject::CreateInstance<LabyrinthDescription>();
    // Makes a template and ties it to its description field: "Cell" becomes
    // "Assets/Labyrinth/Cell.prefab", written both to the field and as the map key. The map refers
    // to the same object that is returned, so children and components added afterwards belong to
    // the stored template too.
    auto add = [this](const std::string& name,
                      Quarn::Engine::AssetReference<Platform::GameObject>& field) {
      auto root = Platform::GameObject::Create(name);
      field = Quarn::Engine::AssetReference<Platform::GameObject>("Assets/Labyrinth/" + name +
                                                                  ".prefab");
      assets->Assets[field.Path()] = root;
      return root;
    };
    // The body sits on a child and not on the template's root. A gravity scale of 0 keeps the
    // piece from falling down the screen, so it moves by steering and contacts.
    Child(add("Player", description->Player), "Body")
        ->AddComponent<Platform::Rigidbody2D>()
        ->SetGravityScale(0);
    auto location = add("Location", description->LabyrinthLocation);
    auto hierarchy = location->AddComponent<LabyrinthLocationHierarchy>();
    hierarchy->Background = Child(location, "Background")->Transform();
    hierarchy->SwipePanel =
        Child(location, "Panel")
            ->AddComponent<Quarn::Components::Events::PointerEventProxyComponent>();
    // Three slots, one for each of the three items the level asks for below; change the two
    // numbers together.
    for (int i = 0; i < 3; ++i) {
      auto slot = Child(location, "Slot")->AddComponent<LabyrinthLocationCollectItemHierarchy>();
      slot->SpriteRenderer =
          Child(slot->GameObject(), "Sprite")->AddComponent<Platform::SpriteRenderer>();
      hierarchy->CollectItems.push_back(slot);
    }
    auto cell = add("Cell", description->Cell);
    auto walls = cell->AddComponent<LabyrinthCellHierarchy>();
    walls->WallLeft = Child(cell, "WallLeft");
    walls->WallBottom = Child(cell, "WallBottom");
    walls->WallLeft->AddComponent<Platform::BoxCollider2D>();
    walls->WallBottom->AddComponent<Platform::BoxCollider2D>();
    walls->StandardLeftWallVariants = {Child(cell, "L0"), Child(cell, "L1")};
    walls->StandardBottomWallVariants = {Child(cell, "B0"), Child(cell, "B1")};
    auto item = add("Item", description->Item);
    auto picture = item->AddComponent<LabyrinthItemHierarchy>();
    picture->SpriteRenderer = Child(item, "Sprite")->AddComponent<Platform::SpriteRenderer>();
    // As a trigger the collider reports overlaps without blocking the piece, unlike the solid wall
    // colliders.
    auto trigger = item->AddComponent<Platform::BoxCollider2D>();
    trigger->SetIsTrigger(true);
    picture->Collider2d = trigger;
    add("HintSwipe", description->HintSwipe4Sides);
    add("HintRay", description->HintRay)->AddComponent<Platform::LineRenderer>();
    // The lambda made every entry, so the cast to GameObject holds. Switching them off after the
    // last one is built keeps the templates themselves out of the frames.
    for (const auto& [path, object] : assets->Assets)
      object.As<Platform::GameObject>()->SetActive(false);

    general = Platform::ScriptableObject::CreateInstance<GeneralDescription>();
    // Eight words leave a choice for the three items. Their sprite paths, such as
    // "Assets/Words/0.png", have no entry in the asset map, so the bench service answers null for
    // them.
    for (int i = 0; i < 8; ++i) {
      auto word = Platform::ScriptableObject::CreateInstance<WordDescription>();
      word->NameTextIds = {"Say_Word" + std::to_string(i)};
      word->Sprite = Quarn::Engine::AssetReference<Platform::Sprite>("Assets/Words/" +
                                                                     std::to_string(i) + ".png");
      general->Words.push_back(word);
    }
    // This is static state that outlives the world, so it is set before the controller is made and
    // cleared again in the destructor.
    WordvaleGameState::SetGeneralDescription(general);
    level = Platform::ScriptableObject::CreateInstance<LabyrinthLevelDescription>();
    level->ItemsCount = 3;
    LabyrinthLocationControllerArgs args;
    args.Root = Platform::GameObject::Create("LabyrinthRoot");
    args.Level = level;
    args.GameDescription = description;
    // Seeded again right before the controller is made, so that random draws during its
    // construction and start do not depend on what the set-up above used.
    Platform::Random::InitState(1);
    controller = std::make_shared<LabyrinthLocationController>(args);
    controller->Start();
    // Steered once, to the right, after the start; the timed loop gives no further input.
    controller->PlayerController()->ChangeDirection({1, 0});
  }
  // The controller is released while the general description and both layers are still there, and
  // the hint layer is disposed of before the permanent one.
  ~LabyrinthWorld() {
    controller.reset();
    WordvaleGameState::SetGeneralDescription(nullptr);
    ServiceContainer::Dispose(LabyrinthLocationDelayHintController::LayerName);
    ServiceContainer::Dispose(ServiceContainer::PermanentLayerId);
    Quarn::LogUtil::LoggingDisabled = false;
  }

  std::filesystem::path folder = std::filesystem::temp_directory_path() / "funvale-labyrinth-bench";
  // Members are built in declaration order and destroyed in reverse. The engine therefore comes
  // after the folder it reads, is ready before the constructor body creates objects, and outlives
  // the references and the controller declared below it.
  Platform::Engine engine{{.persistentDataPath = folder,
                           .extensions = ::App::PlatformExtensions().Without({"Preferences"})}};
  // Declared for its initialiser, which has to run after the engine is built and before the
  // constructor body; the value itself is not read.
  [[maybe_unused]] const bool shippedLayers = Bench::ApplyShippedLayerTables();
  std::shared_ptr<LabyrinthBenchAssets> assets;
  Ref<LabyrinthDescription> description;
  Ref<GeneralDescription> general;
  Ref<LabyrinthLevelDescription> level;
  std::shared_ptr<LabyrinthLocationController> controller;
};

void BM_LabyrinthFrame(benchmark::State& state) {
  RegisterLabyrinthBenchTypes();
  LabyrinthWorld world;
  // A fixed step makes game time depend on the iteration count alone: 600 iterations are 10
  // seconds of play. Building the world stays outside the timing.
  for (auto _ : state) world.engine.Tick(1.0f / 60.0f);
}
BENCHMARK(BM_LabyrinthFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
