// The safari train: a physics frame of the shipped location (its bundle packed and loaded as the
// build packs it) with the train at the port, four carriages hooked on and 30 crates lying in a
// heap beside them; and that location's snapshot turned into a save and written.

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
#include "games/safari/TrekwoodContent.h"
#include "games/safari/flow/SafariLevels.h"
#include "games/safari/flow/SafariSave.h"
#include "games/safari/kit/GUIDStorage.h"
#include "games/safari/world/LocationData.h"
#include "games/safari/world/SafariLocationController.h"
#include "games/safari/world/TrainController.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/BundleWriter.h"
#include "platform/assets/Resources.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace {

using namespace Velmoor::App::Safari;
using Platform::Ref;

// Loads the real safari location once per benchmark run and measures two things on it: an engine
// frame, and the way from live location to saved text on disk. Both benchmarks register the asset
// service's type, build a PortWorld and ask it for a problem before timing. PortWorld adds the
// service to the permanent layer, gives it the packed bundle, then sets out the train, its
// carriages and the crates and lets them settle. If loading fails it stops early, and the
// benchmark reports why instead of timing an incomplete scene.
constexpr float kFrame = 1.0f / 60.0f;
constexpr const char* kFolder = "Assets/AssetBundle/Safari/Prefabs/";

// The assets of one loaded bundle by their project path.
class BundleAssets final : public Quarn::Service::ServiceBase,
                           public virtual Quarn::Engine::IAssetProviderService {
 public:
  // Null until PortWorld has loaded the packed bytes; lookups return null up to then.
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
    // A lookup without a type, as Get makes it, asks for a plain Object, so LoadAsset is always
    // given a type.
    return Bundle->LoadAsset(path, type ? type : Base::Reflection::TypeOf<Platform::Object>());
  }
};

void RegisterSafariBenchTypes() {
  ::App::RegisterModules();
  auto& registry = Base::Reflection::Registry::Global();
  // The benchmark library may enter a benchmark function more than once and both benchmarks call
  // this, so a module that is already there ends the call before AddModule.
  if (registry.FindModule("Velmoor.Bench.Safari") != nullptr) return;
  auto m = registry.AddModule(
      {.fullName = "Velmoor.Bench.Safari", .references = {"Base", "Platform", "Quarn"}});
  m.Class<BundleAssets>("Velmoor.Bench.Safari.BundleAssets")
      .Base<Quarn::Service::ServiceBase>()
      .Interface<Quarn::Engine::IAssetProviderService>()
      .DefaultConstructor();
}

// The constructor may return early and leave location or train empty, so a user must ask Problem
// before touching them.
struct PortWorld {
  PortWorld() {
    using Quarn::Service::ServiceContainer;
    assets =
        ServiceContainer::Add(ServiceContainer::PermanentLayerId, std::make_shared<BundleAssets>());
    const std::filesystem::path content(FUNVALE_CONTENT_DIR);
    // The descriptor below is loaded from this root, so it has to be set first.
    Platform::Resources::SetRoot(content / "Resources");
    // Kept in a member, so the bytes are not lost when the constructor returns.
    packed =
        Platform::BundleWriter::Pack("trekwood-content", content / "Bundles" / "trekwood-content")
            .bytes;
    assets->Bundle = Platform::AssetBundle::LoadFromMemory(packed);
    const auto descriptor = Platform::Resources::Load<TrekwoodContent>("Configs/Contents/Trekwood");
    const auto sceneTemplate = assets->Bundle->LoadAsset<Platform::GameObject>(
        descriptor ? descriptor->_scene.Path() : "");
    // Ends setup when the scene does not load, whether the descriptor or the asset was absent;
    // Problem then finds no location.
    if (!sceneTemplate) return;
    scene = Platform::Object::Instantiate(sceneTemplate);
    location = scene->GetComponentInChildren<SafariLocationController>(true);
    train = scene->GetComponentInChildren<TrainController>(true);
    if (!location || !train) return;

    // Where the train stops at the port.
    train->Transform()->SetPosition({30.0f, -2.0f, 0.0f});
    // Each name becomes a full path, such as Assets/AssetBundle/Safari/Prefabs/CarriageRed.prefab.
    // Red comes twice, so four carriages are built from three prefabs.
    for (const char* name : {"Red", "Yellow", "Elephant", "Red"})
      carriages.Carriages.push_back({Quarn::Engine::AssetReference<Platform::GameObject>(
          std::string(kFolder) + "Carriage" + name + ".prefab")});
    // The train gets a pointer to the set, which is why the set is a member of the world and not a
    // local of this constructor.
    train->CreateCarriageSet(&carriages);

    const Ref<Platform::GameObject> crates[] = {assets->Bundle->LoadAsset<Platform::GameObject>(
                                                    std::string(kFolder) + "CrateApples.prefab"),
                                                assets->Bundle->LoadAsset<Platform::GameObject>(
                                                    std::string(kFolder) + "CrateBananas.prefab")};
    // Both prefabs must have loaded or no crate is made at all, and the count stays 0 for Problem
    // to report. Crate 17, for example, is in row 1 and column 7: x = 38 + 7 x 1.6 = 49.2 and y =
    // 1.4.
    for (int i = 0; i < 30 && crates[0] && crates[1]; ++i) {
      // Three rows of ten on the quay ahead of the engine; they fall and come to rest in a heap.
      const Platform::Vector3 at(38.0f + static_cast<float>(i % 10) * 1.6f,
                                 0.0f + static_cast<float>(i / 10) * 1.4f, 0.0f);
      // Even numbers are apples and odd ones bananas, 15 of each. Their parent is the scene, so
      // they go when it is destroyed.
      const Ref<Platform::GameObject> crate = Platform::Object::Instantiate(
          crates[i % 2], at, Platform::Quaternion::Identity(), scene->Transform());
      // Clones of the same prefab get an id of their own, bench-crate-0 to bench-crate-29, so that
      // they can be told apart by it.
      if (const auto guid = crate->GetComponent<GUIDSystem>())
        guid->SetGUID("bench-crate-" + std::to_string(i));
      // Counts every crate made, with or without an id component.
      ++cargo;
    }
    // Two seconds of frames let the crates drop and the carriages take their places before
    // anything is timed.
    for (int frame = 0; frame < 120; ++frame) engine.Tick(kFrame);
  }

  ~PortWorld() {
    // Destroyed at once and not at the end of a frame, since no further tick follows; the service
    // layer is still there while the scene goes.
    if (scene) Platform::Object::DestroyImmediate(scene);
    using Quarn::Service::ServiceContainer;
    if (ServiceContainer::GetLayerSafe(ServiceContainer::PermanentLayerId))
      ServiceContainer::Dispose(ServiceContainer::PermanentLayerId);
  }

  // Empty when the world is as the benchmark wants it.
  std::string Problem() const {
    // Comes first because the next check reads through train.
    if (!location || !train) return "the shipped scene has no location with a train";
    // Asks the train what is really hooked on, not the set that was requested, so a carriage that
    // failed to load shows up here.
    if (train->Carriages().size() != 4)
      return std::to_string(train->Carriages().size()) + " carriages hooked on, not 4";
    if (cargo != 30) return std::to_string(cargo) + " crates made, not 30";
    return {};
  }

  std::filesystem::path folder = std::filesystem::temp_directory_path() / "funvale-safari-bench";
  // Constructed after the folder it reads and before the references to scene objects, which are
  // therefore released before it is destroyed.
  Platform::Engine engine{{.persistentDataPath = folder,
                           .extensions = ::App::PlatformExtensions().Without({"Preferences"})}};
  std::shared_ptr<BundleAssets> assets;
  std::vector<std::uint8_t> packed;
  CarriageTaskSet carriages;
  Ref<Platform::GameObject> scene;
  Ref<SafariLocationController> location;
  Ref<TrainController> train;
  int cargo = 0;
};

void BM_PhysicsFrameAtThePortWith30CargoAnd4Carriages(benchmark::State& state) {
  RegisterSafariBenchTypes();
  PortWorld world;
  if (const std::string problem = world.Problem(); !problem.empty()) {
    // The benchmark is marked as failed and the function returns before the timed loop, so no
    // figure is given for a wrong scene.
    state.SkipWithError(problem.c_str());
    return;
  }
  for (auto _ : state) world.engine.Tick(kFrame);
  // Read again after the loop, so the counter tells how many carriages are on the train at the end
  // of the measurement.
  state.counters["carriages"] = static_cast<double>(world.train->Carriages().size());
  state.counters["cargo"] = world.cargo;
}
BENCHMARK(BM_PhysicsFrameAtThePortWith30CargoAnd4Carriages)->Unit(benchmark::kMicrosecond);

void BM_LocationSnapshotAndWrite(benchmark::State& state) {
  RegisterSafariBenchTypes();
  PortWorld world;
  if (const std::string problem = world.Problem(); !problem.empty()) {
    state.SkipWithError(problem.c_str());
    return;
  }
  // The target folder is created once, outside the loop, so that the writes have somewhere to go.
  std::filesystem::create_directories(world.folder);
  const std::string path = (world.folder / "trekwood.json").string();
  std::size_t bytes = 0;
  // Each iteration covers the snapshot, its conversion to text and the write. The engine is not
  // ticked in between, so no frame time enters the figure and the scene is not moved on by
  // physics.
  for (auto _ : state) {
    SafariStateData data;
    data.Level = "0_0";
    // The cast gives null if the snapshot is of another type than LocationData.
    data.LocationData = std::dynamic_pointer_cast<LocationData>(world.location->GetData());
    const std::string text = SafariSaveFile::ToText(data);
    // Each iteration is given the same path, so the number of files does not grow with the
    // iterations.
    SafariSaveFile::WriteText(path, text);
    bytes = text.size();
  }
  // The size of the last text written, to set the time against the amount of data.
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_LocationSnapshotAndWrite)->Unit(benchmark::kMicrosecond);

}  // namespace
