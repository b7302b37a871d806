// The core's pack over the framework's bundle manager: with emulated loading every bundle is there
// and ready at once and no asset is found; a name the manifest lacks is a download error; each
// event fires once per subscription; disposal releases the handlers.

#include "edition/core/data/FrameworkAssetBundlesPack.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/Errors.h"
#include "platform/assets/TextAsset.h"
#include "shell/content/assetbundles/AssetsManager.h"
#include "shell/content/files/IFileHandler.h"
#include "tests/shell/app/ShellAppTest.h"

namespace Velmoor::Marwen::Core {
namespace {

using Manager = Velmoor::Rarerar::AssetBundles::AssetsManager;
using Source = Velmoor::App::BundleAssetsSourceInEditor;

// Counts the events of a pack built from a manager and a list of names, where the manager's source
// decides the outcome: the engine database emulates every bundle, while remote bundles are checked
// against the manifest. Nothing is stepped between a call and its expectations, so these events
// must be raised inside Download and Load. The handlers keep the counter's address, so it must
// stay in place while subscribed.
struct Heard {
  int downloaded = 0, loaded = 0, errors = 0;
  std::vector<Base::Subscription> subscriptions;
  void Listen(IResourcePack& pack) {
    subscriptions.push_back(pack.Downloaded().Subscribe([this] { ++downloaded; }));
    subscriptions.push_back(pack.Loaded().Subscribe([this] { ++loaded; }));
    subscriptions.push_back(pack.DownloadError().Subscribe([this] { ++errors; }));
  }
};

using FrameworkAssetBundlesPackTest = Velmoor::App::Testing::ShellAppTest;

TEST_F(FrameworkAssetBundlesPackTest, EmulatedBundlesAreThereAndReadyAtOnceButHoldNoAsset) {
  const auto manager = std::make_shared<Manager>("bundles", Source::EngineDatabase);
  auto pack = std::make_shared<AssetBundlesPack>(manager, std::vector<std::string>{"a", "b"});
  Heard heard;
  heard.Listen(*pack);
  pack->Download();
  pack->Load();
  EXPECT_EQ(heard.downloaded, 1);
  EXPECT_EQ(heard.loaded, 1);
  Heard late;
  late.Listen(*pack);
  // The repeat round reaches only the new listener: the first one's subscriptions are spent and
  // its count stays at 1.
  pack->Download();
  pack->Load();
  EXPECT_EQ(heard.downloaded, 1) << "once per subscription";
  EXPECT_EQ(late.downloaded, 1);
  EXPECT_EQ(late.loaded, 1);
  Platform::Ref<Platform::TextAsset> asset;
  EXPECT_FALSE(pack->TryLoadAsset("Assets/AssetBundle/X.txt", asset));
  try {
    // The filter leaves "a" out of the search, so the expected message lists only "b".
    pack->LoadAsset<Platform::TextAsset>("Assets/AssetBundle/X.txt", std::vector<std::string>{"b"});
    ADD_FAILURE() << "found in an emulated bundle";
  } catch (const Base::ArgumentOutOfRangeException& error) {
    EXPECT_EQ(std::string(error.what()),
              "Asset at path Assets/AssetBundle/X.txt not found in bundles:\nb");
  }
  // A handler comes back although both look-ups above missed, so under emulation a non-null result
  // does not mean the asset can be loaded. Holding it also lets its state be read after the pack
  // is disposed.
  const auto handler = pack->GetBundleWithAsset("Assets/AssetBundle/X.txt");
  ASSERT_TRUE(handler);
  EXPECT_TRUE(handler->IsReady());
  pack->Dispose();
  EXPECT_FALSE(handler->IsReady()) << "released with the pack";
}

TEST_F(FrameworkAssetBundlesPackTest, APackWithoutNamesIsDownloadedAndLoadedAtOnce) {
  // The remote source is used on purpose: an empty list must succeed even without emulation, as
  // there is no name to look up.
  const auto manager = std::make_shared<Manager>("bundles", Source::RemoteBundles);
  auto pack = std::make_shared<AssetBundlesPack>(manager, std::vector<std::string>{});
  Heard heard;
  heard.Listen(*pack);
  pack->Download();
  pack->Load();
  EXPECT_EQ(heard.downloaded, 1);
  EXPECT_EQ(heard.loaded, 1);
  EXPECT_EQ(heard.errors, 0);
  pack->Dispose();
}

TEST_F(FrameworkAssetBundlesPackTest, ANameTheManifestLacksIsADownloadError) {
  const auto manager = std::make_shared<Manager>("bundles", Source::RemoteBundles);
  // No manifest entry has this name, so the failure is known without any transfer and is reported
  // before Download returns.
  auto pack = std::make_shared<AssetBundlesPack>(manager, std::vector<std::string>{"missing"});
  Heard heard;
  heard.Listen(*pack);
  pack->Download();
  EXPECT_EQ(heard.errors, 1);
  EXPECT_EQ(heard.downloaded, 0);
  EXPECT_EQ(CountLog("Bundle 'missing' not found in manifest"), 1);
  pack->Dispose();
}

}  // namespace
}  // namespace Velmoor::Marwen::Core
