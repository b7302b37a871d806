// Figures for the level kit with a real bundle catalogue: one working frame of the download
// tracking of 500 missing levels (each refreshed and its fill set), and one selection in a strip
// of 200 levels on the device (the item states, the locks, the cache check of the level and of
// the one after it).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/Extensions.h"
#include "app/Modules.h"
#include "bench/shell/ShippedResources.h"
#include "framework/core/services/ServiceContainer.h"
#include "platform/assets/Hash128.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "shell/app/levels/DownloadTrackingHandler.h"
#include "shell/app/levels/NavigationPanel.h"
#include "shell/content/bundles/AssetBundleJsonManifest.h"
#include "shell/content/bundles/AssetsManager.h"

namespace {

using namespace Brisola::Funvale::AssetBundles;
using Velmoor::App::SelectableLevel;

// Name(7) is "alpha-content-level-7". The catalogue and the later GetEntry lookups both build
// names through this function and Shared, so the two sides agree.
std::string Name(int i) { return "alpha-content-level-" + std::to_string(i); }
// What level bundle i needs: its query.
std::string Shared(int i) { return "shared-" + std::to_string(i); }

// The hash is taken from the bytes of the name, not from bundle data, so the catalogue needs no
// bundle files and the same name gives the same hash on each run.
Platform::Hash128 HashOf(const std::string& name) {
  return Platform::Hash128::Compute(
      std::span(reinterpret_cast<const std::uint8_t*>(name.data()), name.size()));
}

// A content whose own bundles are all on the device.
class Content final : public Velmoor::App::IContentWithBundles {
 public:
  // This is the prefix that Name puts in front of the level bundles.
  std::string BundleBaseName() const override { return "alpha"; }
  bool LoadLevelsWithGame() const override { return false; }
  std::string ContentBundleName() const override { return {}; }
  bool RequiresLocalizationBundle() const override { return false; }
  bool IsDownloadEnglishByDefault() const override { return false; }
  bool IsDownloadableByDefault() const override { return false; }
  std::vector<std::string> AdditionalContentBundleNames() const override { return {}; }
  // A default-made checker is returned here and by the other checker methods, so the content
  // itself names no bundles to check; the missing bundles come from the levels' own entries.
  Velmoor::App::BundleChecker GetDefaultBundleChecker() override { return {}; }
  Velmoor::App::BundleChecker GetBundleCheckerForLevel(const SelectableLevel&) override {
    return {};
  }
  Velmoor::App::BundleChecker GetBundleCheckerForLocalized(
      const Velmoor::App::BundleNeedCheck&, const Velmoor::App::ContentLanguageList*) override {
    return {};
  }
  Velmoor::App::BundleChecker GetBundleChecker(bool) override { return {}; }
  Velmoor::App::BundleChecker GetBundleChecker(bool,
                                               const Velmoor::App::ContentLanguageList*) override {
    return {};
  }
  std::string GetContentBundleNameForLanguage(const std::string&,
                                              Velmoor::App::FunvaleAccount&) override {
    return {};
  }
  Base::Sequence<std::shared_ptr<Entry>> AdditionalContentBundles() override { return {}; }
  std::vector<std::shared_ptr<Entry>> GetBundleEntriesToEnterWagon() override { return {}; }
};

// Stores what the handler reports in plain fields, so the measured update includes the calls to an
// informer but no drawing.
struct Item final : Velmoor::App::ITrackingItemInformer {
  void SetDownLoadFill(float progress) override { fill = progress; }
  void SetDownloading(bool downloading) override { mark = downloading; }
  float fill = 0;
  bool mark = false;
};

// A headless engine with the asset manager registered (started from the shipped bundles) over a
// catalogue of `levels` level bundles, each needing its own shared bundle in `state`.
struct World {
  // The order matters: modules, then options with the data folder, then the engine, the shipped
  // resources and the manager, and only then the catalogue whose entries the levels point to.
  explicit World(int count, AssetBundleCacheState state) {
    App::RegisterModules();
    Platform::EngineOptions options;
    options.extensions = App::PlatformExtensions().Without({"Preferences"});
    // The folder name is fixed and the destructor deletes it, so two worlds must not be alive at
    // once: the first to go would remove the other's files.
    folder = std::filesystem::temp_directory_path() / "funvale-levelkit-bench";
    std::filesystem::create_directories(folder);
    options.persistentDataPath = folder;
    engine = std::make_unique<Platform::Engine>(options);
    ShellBench::UseShippedResources();
    manager = Quarn::Service::ServiceContainer::PermanentServices()->Add<AssetsManager>(
        std::make_shared<AssetsManager>());
    manager->Initialize();
    AssetBundleJsonManifest manifest;
    // Adds two catalogue items for each level, the level with its dependency and the shared bundle
    // itself, so 500 levels make 1000 items.
    for (int i = 0; i < count; ++i) {
      AssetBundleJsonManifestItem level;
      level.Description = {Name(i), HashOf(Name(i))};
      level.Dependencies.push_back({Shared(i), HashOf(Shared(i))});
      manifest.Items.push_back(std::move(level));
      AssetBundleJsonManifestItem shared;
      shared.Description = {Shared(i), HashOf(Shared(i))};
      manifest.Items.push_back(std::move(shared));
    }
    // The manifest must be applied before the loop below, which looks the entries up by name.
    manager->ApplyNewBundleManifest(manifest, false);
    for (int i = 0; i < count; ++i) {
      auto level = Platform::ScriptableObject::CreateInstance<SelectableLevel>();
      level->Bundle = manager->GetEntry(Name(i));
      // The level's own bundle is marked as cached and only its shared bundle takes the given
      // state. With Unknown, a level is therefore incomplete through its dependency alone.
      level->Bundle->CacheState = AssetBundleCacheState::Cached;
      manager->GetEntry(Shared(i))->CacheState = state;
      levels.push_back(level);
    }
  }
  // Takes the world down from the users to what they use: the levels, the service container, the
  // last own reference to the manager, then the engine. The folder goes last, since the engine was
  // given it as its data path.
  ~World() {
    levels.clear();
    Quarn::Service::ServiceContainer::Dispose(Quarn::Service::ServiceContainer::PermanentLayerId);
    manager.reset();
    engine.reset();
    std::filesystem::remove_all(folder);
  }
  std::filesystem::path folder;
  std::unique_ptr<Platform::Engine> engine;
  std::shared_ptr<AssetsManager> manager;
  std::vector<Platform::Ref<SelectableLevel>> levels;
  Content content;
};

void BM_TrackingFrameWith500MissingLevels(benchmark::State& state) {
  World world(500, AssetBundleCacheState::Unknown);
  Velmoor::App::DownloadTrackingHandler<Item> handler(world.content);
  for (const auto& level : world.levels)
    handler.GetCacheState(level, std::make_shared<Item>(), true);
  // Checks the setup before timing. After SkipWithError the loop below runs no iterations, so an
  // empty tracking list is reported as an error and not as a very fast frame.
  if (handler.TrackingItems().size() != 500u) state.SkipWithError("the levels are not tracked");
  // Frame 0 is a working frame.
  for (auto _ : state) handler.Update();
}
BENCHMARK(BM_TrackingFrameWith500MissingLevels)->Unit(benchmark::kMicrosecond);

void BM_SelectionInA200LevelStrip(benchmark::State& state) {
  World world(200, AssetBundleCacheState::Cached);
  auto strip = Platform::GameObject::Create("Strip")->AddComponent<Velmoor::App::NavigationPanel>();
  // Each level is reported as available and the first one starts as selected, so the first timed
  // click already moves the selection.
  strip->Initialize(
      world.content, world.levels,
      [](const auto&, const auto&) { return Velmoor::App::ItemState::Available; },
      world.levels.front());
  // The clicks alternate between levels 100 and 101, so each one picks a level other than the
  // selected one. Both lie mid-strip and have a level after them, 101 and 102.
  std::size_t next = 100;
  for (auto _ : state) {
    benchmark::DoNotOptimize(strip->OnNavigationItemClicked(world.levels[next]));
    next = next == 100 ? 101 : 100;
  }
}
BENCHMARK(BM_SelectionInA200LevelStrip)->Unit(benchmark::kMicrosecond);

}  // namespace
