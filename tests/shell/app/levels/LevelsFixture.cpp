/*
 * Packs a small bundle catalogue, starts the services on it and hands out levels tied to its
 * entries. Cache states are written straight onto the manager's entries.
 */
#include "tests/shell/app/levels/LevelsFixture.h"

namespace Velmoor::App::Testing {

using Brisola::Funvale::AssetBundles::AssetBundleCacheState;
using Brisola::Funvale::AssetBundles::Testing::BundleSpec;
using Brisola::Funvale::AssetBundles::Testing::TestContent;

void LevelsTest::SetUp() {
  BundlesTest::SetUp();
  std::vector<BundleSpec> specs{{"main", {{"Main/Badge.txt", "b"}}, {}, true},
                                {"alpha-content", {{"A/c.txt", "c"}}, {}, false}};
  for (int i = 1; i <= kLevels; ++i) {
    const std::string n = std::to_string(i);
    // For i = 2 this is "alpha-level-2", holding "A/2.txt" with the text "2" and needing
    // "shared-2".
    specs.push_back({"alpha-level-" + n, {{"A/" + n + ".txt", n}}, {"shared-" + n}, false});
    specs.push_back({"shared-" + n, {{"S/" + n + ".txt", n}}, {}, false});
  }
  Pack(specs);
  Describe({{"Alpha", R"({"type": "BundlesTest.TestContent", "fields": {"_baseName": "alpha"}})"}});
  StartServices();
  content = AppContentBase::GetAppContent<TestContent>();
  // Runs after StartServices, since Cache looks the entries up in the manager.
  for (int i = 1; i <= kLevels; ++i) Cache("alpha-level-" + std::to_string(i));
}

void LevelsTest::Cache(const std::string& name) {
  Manager()->GetEntry(name)->CacheState = AssetBundleCacheState::Cached;
}

void LevelsTest::Uncache(const std::string& name) {
  Manager()->GetEntry(name)->CacheState = AssetBundleCacheState::Unknown;
}

// `count` may not exceed kLevels, as the catalogue ends at "alpha-level-4". With `cached` false
// the shared bundles are left as they are, so an earlier Cache still holds.
std::vector<Platform::Ref<SelectableLevel>> LevelsTest::MakeLevels(int count, bool cached) {
  std::vector<Platform::Ref<SelectableLevel>> levels;
  for (int i = 1; i <= count; ++i) {
    auto level = Platform::ScriptableObject::CreateInstance<SelectableLevel>();
    level->SetName("L" + std::to_string(i));
    level->Bundle = Manager()->GetEntry("alpha-level-" + std::to_string(i));
    if (cached) Cache("shared-" + std::to_string(i));
    levels.push_back(level);
  }
  return levels;
}

}  // namespace Velmoor::App::Testing
