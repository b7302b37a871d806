// The cafe: a cooking frame of the shipped cafe (its bundle packed and loaded as the build packs
// it) with the plate chosen, the belt full of ingredients and happy smiles flying from the pot;
// and reading an ingredient table of 200 rows and 12 meal columns.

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
#include "games/cafe/CafeConfig.h"
#include "games/cafe/CafeGameContent.h"
#include "games/cafe/CafeGameData.h"
#include "games/cafe/CafeGameState.h"
#include "games/cafe/CafeSceneProps.h"
#include "games/cafe/flow/CookingCafeState.h"
#include "games/cafe/play/CookingMiniGameCafeInformer.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/BundleWriter.h"
#include "platform/assets/Resources.h"
#include "platform/engine/Engine.h"

namespace {

using namespace Velmoor::Cafe;
using Platform::Ref;

// Times two separate things: one engine tick of a running kitchen, and one reading of generated
// table text. For the first, the world registers an asset service, packs and loads the bundle,
// starts the game on a config from it and ticks until the belt is stocked, all before the timed
// loop. The loop then drives the view taken from the cooking state. The second needs no world, as
// its rows land in the static table of CafeGameData.
constexpr float kFrame = 1.0f / 60.0f;

// The assets of one loaded bundle by their project path.
class BundleAssets final : public Quarn::Service::ServiceBase,
                           public virtual Quarn::Engine::IAssetProviderService {
 public:
  // Null until the world has packed and loaded the content; a lookup before that gives null.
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
    if (!Bundle) return nullptr;
    // A null type, as Get passes, widens the request to Platform::Object.
    return Bundle->LoadAsset(path, type ? type : Base::Reflection::TypeOf<Platform::Object>());
  }
};

void RegisterCafeBenchTypes() {
  ::App::RegisterModules();
  auto& registry = Base::Reflection::Registry::Global();
  // The registry is process-wide, and both benchmarks come through here, again on each rerun that
  // settles an iteration count. A module already present ends the call before it is added twice.
  if (registry.FindModule("Velmoor.Bench.Cafe") != nullptr) return;
  auto m = registry.AddModule(
      {.fullName = "Velmoor.Bench.Cafe", .references = {"Base", "Platform", "Quarn"}});
  m.Class<BundleAssets>("Velmoor.Bench.Cafe.BundleAssets")
      .Base<Quarn::Service::ServiceBase>()
      .Interface<Quarn::Engine::IAssetProviderService>()
      .DefaultConstructor();
}

struct CookingWorld {
  CookingWorld() {
    using Quarn::Service::ServiceContainer;
    assets = ServiceContainer::Add(ServiceContainer::PermanentLayerId,
                                   std::make_shared<BundleAssets>());
    const std::filesystem::path content(FUNVALE_CONTENT_DIR);
    Platform::Resources::SetRoot(content / "Resources");
    packed = Platform::BundleWriter::Pack("cafe-content", content / "Bundles" / "cafe-content").bytes;
    assets->Bundle = Platform::AssetBundle::LoadFromMemory(packed);
    // The descriptor only names the config by path; the config itself is read from the bundle. The
    // Resources root and the bundle must both be set by now.
    const auto descriptor = Platform::Resources::Load<CafeGameContent>("Configs/Contents/Cafe");
    const auto config =
        assets->Bundle->LoadAsset<CafeConfig>(descriptor ? descriptor->Config.Path() : "");
    game = std::make_shared<CafeGameState>();
    game->UseGame(config, nullptr);
    engine.Tick(kFrame);
    // Null if the game is in another state after its first tick; the view then stays empty and the
    // benchmark reports an error.
    const auto cooking = std::dynamic_pointer_cast<CookingCafeState>(game->CafeState());
    view = cooking ? cooking->View() : Ref<CookingMiniGameCafeInformer>();
    if (!view || view->_menuStands.empty()) return;
    // Chosen before the warm-up, which stops at seven items or after 60 * 30 = 1800 frames, 30
    // seconds of game time, so a belt that never fills cannot hang the run.
    view->OnPlateMenuClicked(view->_menuStands[0]);
    // Until the belt carries an item at every seventh of its path.
    for (int frame = 0; frame < 60 * 30 && view->ItemsOnConveyor().size() < 7; ++frame)
      engine.Tick(kFrame);
  }

  ~CookingWorld() {
    // The game goes first, while its services still exist. The permanent layer is shared by the
    // process, so it is disposed too and the next world starts with its own provider.
    game.reset();
    using Quarn::Service::ServiceContainer;
    if (ServiceContainer::GetLayerSafe(ServiceContainer::PermanentLayerId))
      ServiceContainer::Dispose(ServiceContainer::PermanentLayerId);
  }

  // Declared ahead of the engine, whose initialiser reads it; both exist before the constructor
  // body runs.
  std::filesystem::path folder = std::filesystem::temp_directory_path() / "funvale-cafe-bench";
  Platform::Engine engine{{.persistentDataPath = folder,
                           .extensions = ::App::PlatformExtensions().Without({"Preferences"})}};
  std::shared_ptr<BundleAssets> assets;
  std::vector<std::uint8_t> packed;
  std::shared_ptr<CafeGameState> game;
  Ref<CookingMiniGameCafeInformer> view;
};

void BM_CookingFrameWithAFullBeltAndFlyingSmiles(benchmark::State& state) {
  RegisterCafeBenchTypes();
  CookingWorld world;
  if (!world.view) {
    state.SkipWithError("the shipped cafe has no cooking view");
    return;
  }
  int frame = 0;
  for (auto _ : state) {
    // A healthy ingredient's five smiles about every half second.
    if (frame++ % 30 == 0) world.view->FlySmile(2, 5);
    world.engine.Tick(kFrame);
  }
  state.counters["items"] = static_cast<double>(world.view->ItemsOnConveyor().size());
}
BENCHMARK(BM_CookingFrameWithAFullBeltAndFlyingSmiles)->Unit(benchmark::kMicrosecond);

std::string Table(int rows, int meals) {
  std::string text = "Name,IsAvailableOnStart,Usage,Note";
  for (int m = 0; m < meals; ++m) text += ",Meal" + std::to_string(m);
  text += "\r\n";
  for (int r = 0; r < rows; ++r) {
    text += "Ingredient" + std::to_string(r) + (r % 3 ? ",true," : ",,") +
            (r % 2 ? "GoodTeeth" : "Fatty") + ",";
    // Note stays empty, then each meal adds a comma and its value: a star where row and meal
    // numbers match, nothing in every fourth row, else r % 7 - 3, from -3 to 3. Row 1 reads
    // "Ingredient1,true,GoodTeeth,,-2,*,-2" and so on.
    for (int m = 0; m < meals; ++m)
      text += "," + (r == m ? std::string("*") : r % 4 ? std::to_string(r % 7 - 3) : "");
    text += "\r\n";
  }
  return text;
}

void BM_ReadA200RowIngredientTable(benchmark::State& state) {
  RegisterCafeBenchTypes();
  const std::string text = Table(200, 12);
  for (auto _ : state) {
    CafeGameData::ReadMeals(text);
    benchmark::DoNotOptimize(CafeGameData::Ingredients().data());
  }
  state.counters["rows"] = static_cast<double>(CafeGameData::Ingredients().size());
}
BENCHMARK(BM_ReadA200RowIngredientTable)->Unit(benchmark::kMicrosecond);

}  // namespace
