// The content services over the asset manager: the asset provider and the help service, the
// bundles handler, the wagon auto-loader, the sprite-atlas service and the localisation tables
// read from bundles.
#include <gtest/gtest.h>

#include <fstream>
#include "framework/engine/assets/AssetProvider.h"

#include "platform/assets/Resources.h"
#include "platform/assets/SpriteAtlas.h"
#include "platform/assets/TextAsset.h"
#include "shell/backend/account/GlobalPlatformSettings.h"
#include "shell/backend/account/ServerSettings.h"
#include "shell/content/bundles/AssetBundleStorageDataEntryUtil.h"
#include "shell/content/bundles/AssetBundlesHandler.h"
#include "shell/content/bundles/FunvaleAssetProviderService.h"
#include "shell/content/bundles/FunvaleAssetsHelpService.h"
#include "shell/content/bundles/SpriteAtlasService.h"
#include "shell/content/bundles/WagonAutoLoader.h"
#include "shell/content/localization/CsvFromBundleLocalizatorTextsProvider.h"
#include "tests/shell/content/bundles/BundlesFixture.h"

namespace Brisola::Funvale::AssetBundles::Testing {
namespace {

using Platform::Testing::ScriptedReply;
using Quarn::Engine::AssetReference;
using Quarn::Service::IService;

// The tests pack a few bundles, start the services and then look each service up in the registry,
// so PackGames has to run before StartServices and the lookups after it. Of the packed bundles
// only numbers-content is not shipped, which makes it the one that is missing, refused or waiting
// for a download. Tests that download also need content on the test server and the server's
// address set on the manager. Two derived fixtures add game descriptions for the wagon loader and
// text providers for the localisation tables.
class ServicesTest : public BundlesTest {
 protected:
  // Shared/Same.txt is in two bundles with different text, so the text tells which bundle
  // answered. The false in the numbers-content row leaves that bundle out of the shipped ones.
  void PackGames() {
    Pack({{"main", {{"Main/Badge.txt", "badge"}}, {}, true},
          {"alphabet-content",
           {{"Alphabet/Ball.txt", "alphabet ball"}, {"Shared/Same.txt", "alphabet"}},
           {},
           true},
          {"numbers-content",
           {{"Numbers/One.txt", "one"}, {"Shared/Same.txt", "numbers"}},
           {},
           false},
          {"config",
           {{"Config/BundleTexts.csv", "Key,English,French\n,en,fr\n,,\nHello,Hi,Salut\n"}},
           {},
           true}});
  }
  std::shared_ptr<FunvaleAssetProviderService> Provider() {
    return IService::GetOrNull<FunvaleAssetProviderService>();
  }
  // The service is registered under its base type, so the lookup uses that type and casts down.
  // The result is null when nothing is registered or another implementation is.
  std::shared_ptr<FunvaleAssetsHelpService> Help() {
    return std::dynamic_pointer_cast<FunvaleAssetsHelpService>(
        IService::GetOrNull<Velmoor::Rarerar::AssetBundles::AssetsHelpService>());
  }
  AssetsManager::Ptr E(const std::string& name) { return Manager()->GetEntry(name); }
};

TEST_F(ServicesTest, ProviderLoadsAReferenceOnceAndReloadsAnUnloadedBundleFromItsContext) {
  PackGames();
  StartServices();
  AssetReference<Platform::TextAsset> ball("Assets/AssetBundle/Alphabet/Ball.txt", {},
                                           "alphabet-content");
  const auto first = Quarn::Engine::AssetProvider::Get(ball);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->Text(), "alphabet ball");
  // Kept: the catalogue is not asked again.
  const auto entry = E("alphabet-content");
  Manager()->StorageData().RemoveEntry(entry);
  // The same object comes back, which proves that the provider answers from what it kept: a lookup
  // by bundle name would find no entry now.
  EXPECT_EQ(Quarn::Engine::AssetProvider::Get(ball), first);
  // Its bundle unloaded: loaded again from the kept entry, still without the catalogue.
  AssetBundleStorageDataEntryUtil::Unload(entry, true);
  Step();
  ASSERT_TRUE(Quarn::Engine::AssetProvider::Get(ball));
  EXPECT_TRUE(entry->IsLoaded());
}

TEST_F(ServicesTest, ProviderLogsMissingBundlesOnlyWhenAskedWithGet) {
  PackGames();
  StartServices();
  AssetReference<Platform::TextAsset> one("Assets/AssetBundle/Numbers/One.txt", {},
                                          "numbers-content");
  // The quiet call has to come first, or the error that Get logs would spoil the count of zero.
  EXPECT_FALSE(Quarn::Engine::AssetProvider::GetOrNull(one));
  EXPECT_EQ(CountLog("numbers-content"), 0);
  EXPECT_FALSE(Quarn::Engine::AssetProvider::Get(one));
  EXPECT_TRUE(ExpectLog(
      "Bundle numbers-content doesn't exist for AssetReference Assets/AssetBundle/Numbers/One.txt",
      Platform::LogType::Error));
}

TEST_F(ServicesTest, RegisteredEntriesAreSearchedByPathInRegistrationOrder) {
  PackGames();
  StartServices();
  // The running manager took numbers-content as not shipped. Setting its state by hand and packing
  // it again with true lets it be loaded without a download.
  E("numbers-content")->CacheState = AssetBundleCacheState::CachedEmbedded;
  Pack({{"numbers-content",
         {{"Numbers/One.txt", "one"}, {"Shared/Same.txt", "numbers"}},
         {},
         true}});
  AssetBundleStorageDataEntryUtil::LoadIfNeed(E("numbers-content"));
  AssetBundleStorageDataEntryUtil::LoadIfNeed(E("alphabet-content"));
  Provider()->AddBundleEntry(E("numbers-content"));
  Provider()->AddBundleEntry(E("alphabet-content"));
  // Registering an entry again neither adds it a second time nor moves it. Had it moved to the
  // end, the shared path below would give "alphabet".
  Provider()->AddBundleEntry(E("numbers-content"));
  EXPECT_EQ(Provider()->BundleEntries().size(), 2u);
  const auto same =
      Provider()->GetFromPath<Platform::TextAsset>("Assets/AssetBundle/Shared/Same.txt");
  ASSERT_TRUE(same);
  EXPECT_EQ(same->Text(), "numbers");
  ClearLog();
  EXPECT_FALSE(Provider()->GetFromPath<Platform::TextAsset>("Assets/AssetBundle/Nowhere.txt"));
  // Unlike the manager's lookup through an entry, a miss across the registered entries leaves no
  // log line with the path.
  EXPECT_EQ(CountLog("Nowhere"), 0);
}

TEST_F(ServicesTest, HelpServiceReportsShippedBundlesCachedAndKeepsWhatItLoaded) {
  PackGames();
  StartServices();
  using Cache = Velmoor::Rarerar::AssetBundles::AssetsHelpService::AssetCacheState;
  // The help service has a cache state type of its own: a shipped bundle reads as Cached, and a
  // bundle that is not downloaded looks the same as one that does not exist.
  EXPECT_EQ(Help()->GetBundleState("alphabet-content"), Cache::Cached);
  EXPECT_EQ(Help()->GetBundleState("numbers-content"), Cache::Unknown);
  EXPECT_EQ(Help()->GetBundleState("absent"), Cache::Unknown);
  // The path is given without the Assets/AssetBundle/ prefix that the other lookups use.
  const auto ball =
      Help()->LoadAsset<Platform::TextAsset>("alphabet-content", "Alphabet/Ball.txt", false);
  ASSERT_TRUE(ball);
  EXPECT_TRUE(Help()->HoldsBundle("alphabet-content"));
  Help()->UnloadBundle("alphabet-content");
  EXPECT_FALSE(Help()->HoldsBundle("alphabet-content"));
  // The bundle is unloaded within the call; no frame has to pass.
  EXPECT_FALSE(E("alphabet-content")->IsLoaded());
  EXPECT_FALSE(Help()->LoadAsset<Platform::TextAsset>("numbers-content", "Numbers/One.txt", false));
}

TEST_F(ServicesTest, HandlerOfDownloadedBundlesCallsBackAtOnceAndOnlyOnce) {
  PackGames();
  StartServices();
  Serve();
  Manager()->SetServerConfigRemoteBundlesUri(UpdateUrl());
  int ready = 0;
  AssetBundlesHandler handler({"alphabet-content"});
  EXPECT_FALSE(handler.HasNotLoadedBundles());
  handler.OnCompleted([&] { ++ready; });
  // Nothing is pending, so the callback runs inside OnCompleted, before any step.
  EXPECT_EQ(ready, 1);
  Manager()->ForceDownloadBundle("numbers-content", {});
  ASSERT_TRUE(StepUntil([&] { return !Manager()->IsLoopRunning(); }));
  // A later download of an unrelated bundle must not raise the callback again.
  EXPECT_EQ(ready, 1);

  // A pending one waits for its download.
  TearDown();
  // Running TearDown and SetUp by hand gives the second half a new set of services in which
  // numbers-content is not downloaded. The counter carries over, so the next expected value is 2.
  SetUp();
  PackGames();
  StartServices();
  Serve();
  Manager()->SetServerConfigRemoteBundlesUri(UpdateUrl());
  AssetBundlesHandler pending({"numbers-content"});
  EXPECT_TRUE(pending.HasNotLoadedBundles());
  pending.OnCompleted([&] { ++ready; });
  // Still 1: registering the callback on a pending handler does not run it.
  EXPECT_EQ(ready, 1);
  Manager()->ForceDownloadBundle("numbers-content", {});
  ASSERT_TRUE(StepUntil([&] { return ready == 2; }));
}

// Packs the bundles and describes three games but leaves StartServices to each test. Train uses a
// content type described without a base name, and the loader skips it.
class WagonTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    PackGames();
    // In the configuration's order; the menu's order is Train, Alphabet, Numbers.
    Describe(
        {{"Numbers",
          R"({"type": "BundlesTest.TestContent", "fields": {"_id": 5, "_baseName": "numbers"}})"},
         {"Alphabet",
          R"({"type": "BundlesTest.TestContent", "fields": {"_id": 3, "_baseName": "alphabet"}})"},
         {"Train", R"({"type": "BundlesTest.PlainContent", "fields": {"_id": 0}})"}});
  }
  std::shared_ptr<WagonAutoLoader> Loader() { return IService::GetOrNull<WagonAutoLoader>(); }
};

TEST_F(WagonTest, VisitsTheMenuOrderSkipsContentsWithoutBundlesAndDownloadsWhatIsMissing) {
  StartServices();
  Serve();
  Manager()->SetServerConfigRemoteBundlesUri(UpdateUrl());
  std::vector<Velmoor::App::GameContentId> started;
  // The list is declared before the subscription, so it is destroyed after it and the handler
  // never writes to a dead vector.
  Base::Subscription subscription = Loader()->OnStartedDownload().Subscribe(
      [&](Velmoor::App::GameContentId id, const BundleQueryState&) { started.push_back(id); });
  Loader()->Start();
  // The order is logged by Start itself, while the work on the first content shows only after a
  // step.
  EXPECT_TRUE(ExpectLog("Starting loading contents with following order: Train,Alphabet,Numbers"));
  Step();
  EXPECT_TRUE(ExpectLog("Skipping Train"));
  EXPECT_TRUE(ExpectLog("StartLoading Alphabet index:1"));
  ASSERT_TRUE(StepUntil([&] { return !Loader()->IsLoading(); }));
  // Alphabet is visited as well but is already cached, so no download is announced for it.
  EXPECT_EQ(started,
            (std::vector<Velmoor::App::GameContentId>{Velmoor::App::GameContentId::Numbers}));
  // A downloaded bundle ends as Cached; CachedEmbedded is kept for the shipped ones.
  EXPECT_EQ(E("numbers-content")->CacheState, AssetBundleCacheState::Cached);
  EXPECT_TRUE(ExpectLog("Finished loading all contents"));
}

TEST_F(WagonTest, FailedDownloadEndsTheWaitLikeACompletedOne) {
  StartServices();
  server.Script("GET", RootPath() + "numbers-content", {ScriptedReply::Answer(500)});
  Manager()->SetServerConfigRemoteBundlesUri(UpdateUrl());
  Loader()->Start();
  ASSERT_TRUE(StepUntil([&] { return !Loader()->IsLoading(); }));
  // The failure stays visible on the entry, while the loader itself still runs through to its end.
  EXPECT_EQ(E("numbers-content")->State, AssetBundleState::Error);
  EXPECT_TRUE(ExpectLog("Finished loading all contents"));
}

TEST_F(WagonTest, LanguageChangeRestartsFromTheFirstContent) {
  StartServices();
  // The delayed reply holds the loader at Numbers long enough for the language to change in the
  // middle of the wait.
  server.Script("GET", RootPath() + "numbers-content",
                {ScriptedReply::Answer(200, "x").After(std::chrono::milliseconds(400))});
  Manager()->SetServerConfigRemoteBundlesUri(UpdateUrl());
  Loader()->Start();
  // Index 2 is Numbers, counted from zero in the order Train, Alphabet, Numbers.
  ASSERT_TRUE(StepUntil([&] { return Loader()->CurrentIndex() == 2; }));
  // The same lines were logged by the first run, so they have to be cleared for the checks below
  // to prove a restart.
  ClearLog();
  Account()->GameLanguage().SetValue("French");
  // From the first content again (the routine's first step runs at once).
  EXPECT_TRUE(ExpectLog("Skipping Train"));
  // Train is already skipped when SetValue returns, which leaves the loader at Alphabet.
  EXPECT_EQ(Loader()->CurrentIndex(), 1);
  EXPECT_TRUE(ExpectLog("Starting loading contents with following order: Train,Alphabet,Numbers"));
  ASSERT_TRUE(StepUntil([&] { return !Loader()->IsLoading(); }));
}

TEST_F(WagonTest, DisabledModeStartsNothing) {
  auto settings = std::make_shared<Velmoor::App::ServerSettings>();
  // The wagon settings are left at their defaults, and with those the loader must not start.
  settings->PlatformSettings = std::make_shared<Velmoor::App::GlobalPlatformSettings>();
  settings->PlatformSettings->WagonAutoLoadSettings =
      std::make_shared<Velmoor::Rarerar::Account::WagonAutoLoadSettings>();
  StartServices();
  // The settings go in through the account, so they are set once the services run and before
  // Start.
  Account()->ServerSettingsSetting().SetValue(settings);
  ClearLog();
  Loader()->Start();
  Step(3);
  EXPECT_FALSE(Loader()->IsLoading());
  EXPECT_EQ(CountLog("Starting loading contents"), 0);
}

TEST_F(ServicesTest, AtlasRequestsGoToTheFirstRegisteredLoaderThatHasTheAtlas) {
  PackGames();
  StartServices();
  auto atlases = IService::GetOrNull<SpriteAtlasService>();
  struct Loader final : ISpriteAtlasLoader {
    Loader(std::string n, std::vector<std::string>* a, bool h)
        : name(std::move(n)), asked(a), has(h) {}
    bool Contains(std::string_view) const override {
      asked->push_back(name);
      return has;
    }
    Platform::Ref<Platform::SpriteAtlas> LoadAtlas(std::string_view) override { return nullptr; }
    Base::Event<Quarn::Disposable::IObservableDisposable&>& Disposed() override { return disposed; }
    void Dispose() override { disposed.Raise(*this); }
    std::string name;
    std::vector<std::string>* asked;
    bool has;
    Base::Event<Quarn::Disposable::IObservableDisposable&> disposed;
  };
  std::vector<std::string> asked;
  atlases->RegisterSpriteAtlasLoader(std::make_shared<Loader>("first", &asked, false));
  atlases->RegisterSpriteAtlasLoader(std::make_shared<Loader>("second", &asked, true));
  atlases->RegisterSpriteAtlasLoader(std::make_shared<Loader>("third", &asked, true));
  int bound = 0;
  atlases->HandleAtlasRequested("Icons",
                                [&](const Platform::Ref<Platform::SpriteAtlas>&) { ++bound; });
  // The third loader has the atlas too but is not asked, because the search ends at the first yes.
  EXPECT_EQ(asked, (std::vector<std::string>{"first", "second"}));
  // The callback runs exactly once, even though this loader hands back a null atlas.
  EXPECT_EQ(bound, 1);
}

class BundleTextsTest : public ServicesTest {
 protected:
  // Each of the two sources can be left out, so a test can take either away. The bundle's table
  // begins with English and the embedded one with German, so the first characters show which was
  // read.
  Platform::Ref<Velmoor::App::CsvFromBundleLocalizatorTextsProvider> MakeProvider(
      bool withEmbedded, bool withReference) {
    auto provider = Platform::ScriptableObject::CreateInstance<
        Velmoor::App::CsvFromBundleLocalizatorTextsProvider>();
    if (withReference)
      provider->SetTextAssetReference(AssetReference<Platform::TextAsset>(
          "Assets/AssetBundle/Config/BundleTexts.csv", {}, "config"));
    if (withEmbedded) {
      // The file has to be written before Resources::Load looks it up by its name without the
      // ending.
      std::ofstream(resources / "EmbeddedTexts.csv") << "Key,German\n,de\n,\nHello,Hallo\n";
      provider->SetEmbeddedText(Platform::Resources::Load<Platform::TextAsset>("EmbeddedTexts"));
    }
    return provider;
  }
};

TEST_F(BundleTextsTest, BundleTableWhileTheManagerRunsElseTheEmbeddedOneElseNothing) {
  PackGames();
  // No asset manager: the embedded table.
  auto embeddedOnly = MakeProvider(true, true);
  EXPECT_TRUE(embeddedOnly->Load(false));
  EXPECT_EQ(embeddedOnly->TableText()->substr(0, 10), "Key,German");

  StartServices();
  auto fromBundle = MakeProvider(true, true);
  ASSERT_TRUE(fromBundle->TableText());
  // Both sources are available now and the bundle's table wins.
  EXPECT_EQ(fromBundle->TableText()->substr(0, 18), "Key,English,French");
  // The bundle's table cannot be had: the embedded one.
  auto missing = MakeProvider(true, false);
  EXPECT_EQ(missing->TableText()->substr(0, 10), "Key,German");
  auto neither = MakeProvider(false, false);
  EXPECT_FALSE(neither->TableText());
  // With neither source Load reports failure by its result.
  EXPECT_FALSE(neither->Load(true));
}

}  // namespace
}  // namespace Brisola::Funvale::AssetBundles::Testing
