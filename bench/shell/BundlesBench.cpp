// The content bundles' catalogue with 2,000 bundles: its file written and read, a manifest of
// 2,000 bundles applied to it (unchanged, and with every hash new), and the dependency walk over
// a tree of 2,000 bundles.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/Extensions.h"
#include "app/Modules.h"
#include "bench/shell/ShippedResources.h"
#include "platform/assets/Hash128.h"
#include "platform/engine/Engine.h"
#include "shell/content/bundles/AssetBundleJsonManifest.h"
#include "shell/content/bundles/AssetBundleStorageData.h"
#include "shell/content/bundles/AssetsManager.h"

namespace {

using namespace Brisola::Funvale::AssetBundles;

constexpr int kBundles = 2000;

// Groups twenty bundles under each game: 45 gives game2-content-level-45, and the last one, 1999,
// gives game99-content-level-1999. The full index at the end keeps the names unique.
std::string Name(int i) {
  return "game" + std::to_string(i / 20) + "-content-level-" + std::to_string(i);
}

// The same pair gives the same hash on every call, so two manifests of one version match and two
// versions differ. The colon keeps pairs apart: (1, 11) and (11, 1) would both be 111 without it.
Platform::Hash128 HashOf(int i, int version) {
  const std::string seed = std::to_string(i) + ":" + std::to_string(version);
  return Platform::Hash128::Compute(
      std::span(reinterpret_cast<const std::uint8_t*>(seed.data()), seed.size()));
}

// Bundle i needs 2i+1 and 2i+2: a tree of depth 11.
AssetBundleJsonManifest Manifest(int version) {
  AssetBundleJsonManifest manifest;
  for (int i = 0; i < kBundles; ++i) {
    AssetBundleJsonManifestItem item;
    item.Description = {Name(i), HashOf(i, version)};
    // Children past the end are left out: bundle 999 needs only 1999, as 2000 is out of range, and
    // bundles from 1000 on need nothing. Each dependency carries the hash its bundle has in this
    // same version.
    for (int child : {2 * i + 1, 2 * i + 2})
      if (child < kBundles) item.Dependencies.push_back({Name(child), HashOf(child, version)});
    manifest.Items.push_back(std::move(item));
  }
  return manifest;
}

std::unique_ptr<AssetBundleStorageData> Catalogue() {
  auto data = std::make_unique<AssetBundleStorageData>();
  // The loop's reference to Items keeps the whole temporary manifest alive until the loop ends, so
  // taking the address of item below is valid within a pass.
  for (const AssetBundleJsonManifestItem& item : Manifest(0).Items) {
    auto entry = std::make_shared<AssetBundleStorageDataEntry>(item.InstanceId(),
                                                               AssetBundleCacheState::Cached);
    entry->Dependencies = AssetsManager::GetDependencies(&item);
    data->AddEntry(entry);
  }
  return data;
}

// A headless engine over a temporary data folder with a started asset manager (no services
// around it; started from the shipped bundles) whose catalogue follows the manifest of version 0.
struct ManagerWorld {
  ManagerWorld() {
    App::RegisterModules();
    Platform::EngineOptions options;
    options.extensions = App::PlatformExtensions().Without({"Preferences"});
    folder = std::filesystem::temp_directory_path() / "funvale-bundles-bench";
    std::filesystem::create_directories(folder);
    options.persistentDataPath = folder;
    engine = std::make_unique<Platform::Engine>(options);
    // The resource roots are set before Initialize, which starts from the shipped bundles found
    // there.
    ShellBench::UseShippedResources();
    manager = std::make_shared<AssetsManager>();
    manager->Initialize();
    // Puts the catalogue at version 0. The apply benchmarks rely on this to know whether their
    // first manifest brings changes.
    manager->ApplyNewBundleManifest(Manifest(0), false);
  }
  ~ManagerWorld() {
    // The resets are explicit because members are destroyed only after this body, which would be
    // too late for remove_all. The manager goes before the engine it was started on, and the
    // folder goes last.
    manager.reset();
    engine.reset();
    std::filesystem::remove_all(folder);
  }
  std::filesystem::path folder;
  std::unique_ptr<Platform::Engine> engine;
  std::shared_ptr<AssetsManager> manager;
};

void BM_CatalogueWrite(benchmark::State& state) {
  const auto data = Catalogue();
  for (auto _ : state) benchmark::DoNotOptimize(data->ToJson());
}
BENCHMARK(BM_CatalogueWrite)->Unit(benchmark::kMillisecond);

void BM_CatalogueRead(benchmark::State& state) {
  const std::string text = Catalogue()->ToJson();
  for (auto _ : state) benchmark::DoNotOptimize(AssetBundleStorageData::FromJson(text));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_CatalogueRead)->Unit(benchmark::kMillisecond);

void BM_ManifestParse(benchmark::State& state) {
  const std::string text = Manifest(0).ToJson();
  for (auto _ : state) benchmark::DoNotOptimize(AssetBundleJsonManifest::Parse(text));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ManifestParse)->Unit(benchmark::kMillisecond);

void BM_ManifestApplyUnchanged(benchmark::State& state) {
  ManagerWorld world;
  // Equal to what the world's constructor applied, so every pass compares hashes that already
  // match.
  const AssetBundleJsonManifest manifest = Manifest(0);
  for (auto _ : state) world.manager->ApplyNewBundleManifest(manifest, false);
}
BENCHMARK(BM_ManifestApplyUnchanged)->Unit(benchmark::kMillisecond);

void BM_ManifestApplyEveryHashNew(benchmark::State& state) {
  ManagerWorld world;
  // Version 1 comes first because the world starts at version 0. Applying 1, 0, 1, 0 and so on
  // makes each pass differ from the one before in all 2,000 hashes.
  const AssetBundleJsonManifest manifests[2] = {Manifest(1), Manifest(0)};
  int next = 0;
  for (auto _ : state) {
    world.manager->ApplyNewBundleManifest(manifests[next], false);
    next = 1 - next;
  }
}
BENCHMARK(BM_ManifestApplyEveryHashNew)->Unit(benchmark::kMillisecond);

void BM_DependencyWalk(benchmark::State& state) {
  ManagerWorld world;
  // Bundle 0 is the root of the tree, so a walk from it reaches the other 1,999 bundles.
  const AssetsManager::Ptr root = world.manager->GetEntry(Name(0));
  // The first walk resolves the ids to entries; the later ones reuse that.
  world.manager->GetAllDependenciesFlatten(root, {});
  for (auto _ : state) benchmark::DoNotOptimize(world.manager->GetAllDependenciesFlatten(root, {}));
}
BENCHMARK(BM_DependencyWalk)->Unit(benchmark::kMicrosecond);

void BM_BundleTreeQuery(benchmark::State& state) {
  ManagerWorld world;
  // Bundles 1 and 2 are the children of 0, so the trees asked for overlap: theirs lie wholly
  // inside the first.
  const std::vector<std::string> names{Name(0), Name(1), Name(2)};
  for (auto _ : state) benchmark::DoNotOptimize(world.manager->GetBundleTreeQuery(names, {}));
}
BENCHMARK(BM_BundleTreeQuery)->Unit(benchmark::kMicrosecond);

}  // namespace
