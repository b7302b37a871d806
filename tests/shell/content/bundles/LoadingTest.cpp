// Applying bundles (levels merged into their games), assets by path with the search through
// dependency bundles, and unloading a game's level bundles.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/assets/TextAsset.h"
#include "shell/content/FunvaleConfig.h"
#include "shell/content/SelectableLevel.h"
#include "shell/content/bundles/AssetBundleStorageDataEntryUtil.h"
#include "tests/shell/content/bundles/BundlesFixture.h"

namespace Brisola::Funvale::AssetBundles::Testing {
namespace {

// The tests share one setup: eight packed bundles and a configured content, Alpha, whose base name
// matches the bundles that begin with "alpha". Bundles and configuration have to be in place
// before StartServices. SetUp then takes the content out of the running configuration, so a test
// sees the very object that the manager merges levels into. Results are read from the entries'
// states, the content's Levels list and the log.
class LoadingTest : public BundlesTest {
 protected:
  void SetUp() override {
    BundlesTest::SetUp();
    // The last value of every row is true, so all eight bundles count as cached from the start and
    // no test here needs a download. The three level files spell their suffix in different cases
    // on purpose.
    Pack({{"main", {{"Main/Badge.txt", "badge"}}, {}, true},
          {"alpha-level-1",
           {{"Levels/One.level.asset.json", Level(1)},
            {"Levels/Two.LEVEL.asset.json", Level(2)},
            {"Levels/Three.Level.Asset.json", Level(3)},
            {"Levels/Notes.txt", "not a level"}},
           {"shared-assets", "other-assets"},
           true},
          {"shared-assets", {{"Shared/Cup.txt", "cup"}}, {}, true},
          {"other-assets", {{"Other/Pen.txt", "pen"}}, {}, true},
          {"misc-content", {{"Misc/Hat.txt", "hat"}}, {}, true},
          {"alpha-content", {{"Alpha/A.txt", "a"}}, {}, true},
          {"alpha-content-level-2", {{"Alpha/L2.txt", "l2"}}, {}, true},
          {"alpha-content-level-3", {{"Alpha/L3.txt", "l3"}}, {}, true}});
    Describe(
        {{"Alpha",
          R"({"type": "BundlesTest.TestContent", "fields": {"_id": 3, "_baseName": "alpha"}})"}});
    StartServices();
    alpha = dynamic_cast<TestContent*>(
        Velmoor::App::FunvaleConfig::Instance()->AppContents().at(0).Get());
    // A fatal failure in SetUp makes googletest skip the test body, so the tests may use alpha
    // without a null check.
    ASSERT_NE(alpha, nullptr);
  }
  static std::string Level(int index) {
    return R"({"type": "Velmoor.App.SelectableLevel", "fields": {"_index": )" +
           std::to_string(index) + "}}";
  }
  AssetsManager::Ptr E(const std::string& name) { return Manager()->GetEntry(name); }
  // Borrowed from the configuration's content list; the fixture does not own it.
  TestContent* alpha = nullptr;
};

TEST_F(LoadingTest, ApplyingAGameMergesEveryLevelAssetOfItsLevelBundles) {
  Manager()->LoadBundles(*alpha);
  // Three of the four assets count: the suffix is matched without regard to case, and Notes.txt is
  // passed over.
  ASSERT_EQ(alpha->Levels.size(), 3u);
  for (const auto& level : alpha->Levels) EXPECT_EQ(level->Bundle, E("alpha-level-1"));
  EXPECT_EQ(E("alpha-level-1")->State, AssetBundleState::Applied);
  // Applied once: a second apply hands nothing out again.
  Manager()->LoadBundles(*alpha);
  EXPECT_EQ(alpha->Levels.size(), 3u);
}

TEST_F(LoadingTest, ApplyPassLoadsEveryCachedBundleAndAppliesOnlyLevelCarriers) {
  Manager()->LoadBundles();
  EXPECT_EQ(alpha->Levels.size(), 3u);
  EXPECT_EQ(E("alpha-level-1")->State, AssetBundleState::Applied);
  EXPECT_TRUE(E("misc-content")->IsLoaded());
  // No level asset in it, so it stops at Loaded and never reaches Applied.
  EXPECT_EQ(E("misc-content")->State, AssetBundleState::Loaded);
  EXPECT_TRUE(ExpectLog("End apply bundle '"));
}

TEST_F(LoadingTest, AssetFromADependencyKeepsThatDependencyLoadedAndAMissUnloadsWhatItLoaded) {
  AssetBundleStorageDataEntryUtil::LoadIfNeed(E("alpha-level-1"));
  // The asset is not in alpha-level-1 itself but in shared-assets, the first of its two
  // dependencies.
  const auto cup = Manager()->LoadAsset<Platform::TextAsset>(E("alpha-level-1"),
                                                             "Assets/AssetBundle/Shared/Cup.txt");
  ASSERT_TRUE(cup);
  EXPECT_EQ(cup->Text(), "cup");
  EXPECT_TRUE(E("shared-assets")->IsLoaded());
  EXPECT_FALSE(E("other-assets")->IsLoaded());

  ClearLog();
  EXPECT_FALSE(
      Manager()->LoadAsset<Platform::TextAsset>(E("alpha-level-1"), "Assets/AssetBundle/None.txt"));
  EXPECT_FALSE(E("other-assets")->IsLoaded());
  EXPECT_TRUE(E("shared-assets")->IsLoaded());
  // A miss is reported once for the bundle that was asked, not once for each dependency searched.
  EXPECT_EQ(CountLog("Asset not found 'alpha-level-1' Assets/AssetBundle/None.txt",
                     Platform::LogType::Error),
            1);
}

TEST_F(LoadingTest, AssetWithoutEntryComesFromTheResourcesByFileName) {
  std::ofstream(resources / "Icon.txt") << "icon";
  // Only the bare file name counts here: the UI folder and the .png ending are dropped, and "Icon"
  // finds Icon.txt.
  const auto icon =
      Manager()->LoadAsset<Platform::TextAsset>(nullptr, "Assets/Resources/UI/Icon.png");
  ASSERT_TRUE(icon);
  EXPECT_EQ(icon->Text(), "icon");
  EXPECT_FALSE(Manager()->LoadAsset<Platform::TextAsset>(nullptr, ""));
  EXPECT_TRUE(ExpectLog("Trying to load asset with null path! Entry: "));
}

TEST_F(LoadingTest, LevelUnloadKeepsTheMainContentBundleAndTheNamedOnes) {
  for (const char* name : {"alpha-content", "alpha-content-level-2", "alpha-content-level-3"})
    AssetBundleStorageDataEntryUtil::LoadIfNeed(E(name));
  const std::vector<std::string> keep{"alpha-content-level-3"};
  Manager()->UnloadLevelContentBundles(*alpha, &keep);
  // The plain content bundle stays although the keep list does not name it; level 2 is in neither
  // group and goes.
  EXPECT_TRUE(E("alpha-content")->IsLoaded());
  EXPECT_FALSE(E("alpha-content-level-2")->IsLoaded());
  EXPECT_TRUE(E("alpha-content-level-3")->IsLoaded());

  // A game's unload waits a frame and then unloads all of its bundles.
  Manager()->UnloadGameContentBundles(*alpha);
  EXPECT_TRUE(E("alpha-content")->IsLoaded());
  Step(2);
  EXPECT_FALSE(E("alpha-content")->IsLoaded());
  EXPECT_FALSE(E("alpha-level-1")->IsLoaded());
  // This bundle belongs to no part of Alpha, so unloading the game leaves its cache state as it
  // was.
  EXPECT_TRUE(E("misc-content")->CacheState == AssetBundleCacheState::CachedEmbedded);
}

}  // namespace
}  // namespace Brisola::Funvale::AssetBundles::Testing
