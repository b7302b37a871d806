// The download queue and loop: who goes first, how many at once, retries, checks of what
// arrived, the offline and no-address cases, and query downloads.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/engine/Application.h"
#include "tests/shell/content/bundles/BundlesFixture.h"

namespace Brisola::Funvale::AssetBundles::Testing {
namespace {

namespace fs = std::filesystem;
using Platform::Testing::ScriptedReply;

// Copies by range, not as a C string, so zero bytes inside the bundle do not cut the body short.
std::string Body(const Platform::BundleWriter::Packed& packed) {
  return std::string(packed.bytes.begin(), packed.bytes.end());
}

class DownloadsTest : public BundlesTest {
 protected:
  // Tests here begin with a network in reach, since the loop starts no download while the
  // application reports none. A test of the offline case switches it off itself.
  void SetUp() override {
    BundlesTest::SetUp();
    Platform::Application::SetInternetReachability(
        Platform::NetworkReachability::ReachableViaLocalAreaNetwork);
  }
  // main shipped; the others served.
  void PackServed(const std::vector<std::string>& names) {
    // The order of names becomes the order of the manifest. Each bundle's text is its own name, so
    // the contents differ from one bundle to the next.
    std::vector<BundleSpec> specs{{"main", {{"Main/Badge.txt", "badge"}}, {}, true}};
    for (const std::string& name : names)
      specs.push_back({name, {{"X/" + name + ".txt", name}}, {}, false});
    Pack(specs);
  }
  // The services come first because they create the manager, and the server has its replies ready
  // before the manager learns the address. UpdateUrl() ends at the version folder while the
  // replies lie under its "Android/" subfolder, which the manager adds by itself.
  void StartOnline() {
    StartServices();
    Serve();
    Manager()->SetServerConfigRemoteBundlesUri(UpdateUrl());
  }
  // Approval lets a bundle into the queue without being forced. The lookup result is used
  // unchecked, so call this after StartServices() and only with packed names.
  void Approve(const std::vector<std::string>& names) {
    for (const std::string& name : names) Manager()->GetEntry(name)->IsApproved = true;
  }
  // The order in which the loop starts the queued downloads.
  std::vector<std::string> StartOrder() {
    // The subscription comes before the start call, because a download may begin within that call
    // and would otherwise be missed. If StepUntil() runs out of time its result is ignored, and
    // the caller's comparison fails on the incomplete list.
    std::vector<std::string> started;
    Base::Subscription subscription = Manager()->OnBundleDownloadingStarted().Subscribe(
        [&](const AssetsManager::Ptr& entry) { started.push_back(entry->BundleName()); });
    Manager()->StartDownloadingBundles();
    StepUntil([&] { return !Manager()->IsLoopRunning(); });
    return started;
  }
};

// The expected order is the exact reverse of the packing order, so a queue that merely followed
// the manifest would fail.
TEST_F(DownloadsTest, QueueKeysPutATappedWagonFirstThenConfigurationThenPlainThenContent) {
  PackServed({"alpha-content", "plain", "config", "beta-content"});
  StartOnline();
  Approve({"alpha-content", "plain", "config"});
  // beta-content is the one bundle that was not approved: forcing it is enough to queue it, and
  // the high priority puts it ahead of config.
  Manager()->InvokeForceLoadBundle(Manager()->GetEntry("beta-content"),
                                   AssetsManager::HighPriority);
  EXPECT_EQ(StartOrder(),
            (std::vector<std::string>{"beta-content", "config", "plain", "alpha-content"}));
}

// The first forced bundle gets 101 and the next 102, and the higher number is fetched first. So
// the wagon tapped last is served before those tapped earlier.
TEST_F(DownloadsTest, ForcedDownloadsTakeRisingPrioritiesAndTheLatestGoesFirst) {
  PackServed({"alpha-content", "beta-content"});
  StartOnline();
  Manager()->InvokeForceLoadBundle(Manager()->GetEntry("alpha-content"));
  Manager()->InvokeForceLoadBundle(Manager()->GetEntry("beta-content"));
  EXPECT_EQ(Manager()->GetEntry("alpha-content")->Priority, 101);
  EXPECT_EQ(Manager()->GetEntry("beta-content")->Priority, 102);
  EXPECT_EQ(StartOrder(), (std::vector<std::string>{"beta-content", "alpha-content"}));
}

TEST_F(DownloadsTest, MissingBundlesMeantToShipGoAlone) {
  PackServed({"alpha-content", "starter"});
  // The configuration names starter as shipped while Pack() left it out of the resources, which
  // makes it a missing shipped bundle. The temporary stream closes at the end of this statement,
  // so the file is complete before the services start.
  std::ofstream(resources / "BuildConfig.asset.json")
      << R"({"type": "Velmoor.App.BuildConfig", "fields": {"EmbeddedBundles": ["starter"]}})";
  StartOnline();
  Approve({"alpha-content"});
  // alpha-content is approved too, yet it is neither counted nor started while starter is still
  // missing.
  EXPECT_EQ(Manager()->GetBundlesTotalCountToDownload(true), 1);
  EXPECT_EQ(StartOrder(), (std::vector<std::string>{"starter"}));
}

TEST_F(DownloadsTest, ShippedBundleNamesStandForEachImportantLanguage) {
  PackServed({"art-loc-english", "art-loc-french", "art-loc-german", "starter", "alpha-content"});
  // The {il} mark expands once for each important language, so "art-loc-{il}" stands for
  // art-loc-english and art-loc-french. German is not in the list, so art-loc-german waits like
  // alpha-content although both are approved.
  std::ofstream(resources / "BuildConfig.asset.json")
      << R"({"type": "Velmoor.App.BuildConfig", "fields": {)"
      << R"("ImportantLanguages": ["english", "french"],)"
      << R"("EmbeddedBundles": ["art-loc-{il}", "starter"]}})";
  StartOnline();
  Approve({"alpha-content", "art-loc-german"});
  EXPECT_EQ(StartOrder(),
            (std::vector<std::string>{"art-loc-english", "art-loc-french", "starter"}));
}

TEST_F(DownloadsTest, AtMostFourAtOnceOneStartPerFrameAndEveryBundleArrivesChecked) {
  const std::vector<std::string> names{"b1", "b2", "b3", "b4", "b5", "b6"};
  PackServed(names);
  StartServices();
  // The replies are scripted here to give each a delay of 800 ms. That keeps the first four
  // downloads under way while later frames run, so the limit of four can be reached and observed.
  for (const std::string& name : names)
    server.Script(
        "GET", RootPath() + name,
        {ScriptedReply::Answer(200, Body(Packed(name))).After(std::chrono::milliseconds(800))});
  Manager()->SetServerConfigRemoteBundlesUri(UpdateUrl());
  Approve(names);
  std::vector<int> startFrames;
  int frame = 0;
  std::size_t most = 0;
  int completed = 0, all = 0;
  Base::Subscription started = Manager()->OnBundleDownloadingStarted().Subscribe(
      [&](const AssetsManager::Ptr&) { startFrames.push_back(frame); });
  Base::Subscription done = Manager()->OnBundleDownloadCompleted().Subscribe(
      [&](const AssetsManager::Ptr&) { ++completed; });
  Base::Subscription end = Manager()->OnAllLoadingCompleted().Subscribe([&] { ++all; });
  Manager()->StartDownloadingBundles();
  // The counter rises once per step, after the frame's work, so starts in neighbouring frames get
  // numbers that differ by one. The largest download count is sampled at the same point.
  ASSERT_TRUE(StepUntil([&] {
    ++frame;
    most = std::max(most, Manager()->CurrentDownloadCount());
    return !Manager()->IsLoopRunning();
  }));
  EXPECT_EQ(most, 4u);
  ASSERT_EQ(startFrames.size(), 6u);
  // The first four starts fall in four consecutive frames. The fifth has to wait for a free place,
  // so its gap must be larger than one frame.
  for (int i = 1; i < 4; ++i) EXPECT_EQ(startFrames[i], startFrames[i - 1] + 1);
  EXPECT_GT(startFrames[4], startFrames[3] + 1);
  EXPECT_EQ(completed, 6);
  EXPECT_EQ(all, 1);
  // A finished download lies under its final name, and the ".part" file used while it was arriving
  // is gone.
  for (const std::string& name : names) {
    const auto entry = Manager()->GetEntry(name);
    EXPECT_EQ(entry->CacheState, AssetBundleCacheState::Cached) << name;
    EXPECT_FLOAT_EQ(entry->DownloadingProgress, 1.0f);
    EXPECT_TRUE(fs::exists(AssetsManager::GetPathToAssetBundleFile(entry->InstanceId)));
    EXPECT_FALSE(fs::exists(AssetsManager::GetPathToAssetBundleFile(entry->InstanceId) + ".part"));
  }
  // The downloaded bundle opens.
  EXPECT_TRUE(Manager()->GetLastCachedBundleAndLoadIfNeeded("b5", false)->IsLoaded());
}

// One row gives the server's replies and the outcome. errorLines is both the number of logged
// errors and the entry's ErrorCount, one for each failed try.
struct RetryCase {
  const char* label;
  std::vector<ScriptedReply> replies;
  bool cached;
  int errorLines;
};

class RetryTest : public DownloadsTest, public ::testing::WithParamInterface<RetryCase> {};

TEST_P(RetryTest, OnlyTheBundleOfTheManifestSucceedsWithinThreeTries) {
  PackServed({"alpha-content"});
  StartServices();
  std::vector<ScriptedReply> replies = GetParam().replies;
  // The parameters are built before any bundle is packed, so "GOOD" marks the place where the real
  // bytes are put in now.
  for (ScriptedReply& reply : replies)
    if (reply.body == "GOOD") reply.body = Body(Packed("alpha-content"));
  server.Script("GET", RootPath() + "alpha-content", replies);
  Manager()->SetServerConfigRemoteBundlesUri(UpdateUrl());
  int errors = 0, callbacks = 0;
  Base::Subscription failed =
      Manager()->OnLoadingError().Subscribe([&](const AssetsManager::Ptr&) { ++errors; });
  // Registers the callback while nothing is queued yet; the bundle is forced only afterwards.
  Manager()->BeginBundleLoading(
      AssetsManager::LoadingErrorCallback([&](const AssetsManager::Ptr&) { ++callbacks; }));
  Manager()->InvokeForceLoadBundle(Manager()->GetEntry("alpha-content"));
  Manager()->StartDownloadingBundles();
  ASSERT_TRUE(StepUntil([&] { return !Manager()->IsLoopRunning(); }));
  const auto entry = Manager()->GetEntry("alpha-content");
  EXPECT_EQ(CountLog("'download bundle 'alpha-content:", Platform::LogType::Error),
            GetParam().errorLines);
  EXPECT_EQ(entry->ErrorCount, GetParam().errorLines);
  const std::string file = AssetsManager::GetPathToAssetBundleFile(entry->InstanceId);
  EXPECT_FALSE(fs::exists(file + ".part"));
  if (GetParam().cached) {
    EXPECT_EQ(entry->CacheState, AssetBundleCacheState::Cached);
    EXPECT_TRUE(fs::exists(file));
    // Failed tries that are followed by a success stay in the log: listeners hear nothing, even
    // though two errors were counted.
    EXPECT_EQ(errors, 0);
  } else {
    EXPECT_EQ(entry->State, AssetBundleState::Error);
    EXPECT_EQ(entry->CacheState, AssetBundleCacheState::Unknown);
    EXPECT_FALSE(fs::exists(file));
    // The event and the registered callback each fire once, after the third failure, and not once
    // per try.
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(callbacks, 1);
    // Forcing it again puts it back into the queue with a fresh count.
    Manager()->InvokeForceLoadBundle(entry);
    EXPECT_EQ(entry->ErrorCount, 0);
    EXPECT_EQ(entry->State, AssetBundleState::Unknown);
    EXPECT_EQ(Manager()->GetBundlesTotalCountToDownload(true), 1);
  }
}

// Status 200 is not enough: the altered body and the one cut short arrive with a good status or
// real bytes, yet fail all three tries because they are not the bundle the manifest describes.
INSTANTIATE_TEST_SUITE_P(
    Replies, RetryTest,
    ::testing::Values(
        RetryCase{"TwoFailuresThenSuccess",
                  {ScriptedReply::Answer(500), ScriptedReply::Answer(503),
                   ScriptedReply::Answer(200, "GOOD")},
                  true,
                  2},
        RetryCase{"ThreeFailures", {ScriptedReply::Answer(500)}, false, 3},
        RetryCase{
            "AlteredBody", {ScriptedReply::Answer(200, "<html>not a bundle</html>")}, false, 3},
        RetryCase{"CutShort",
                  {ScriptedReply::Broken(ScriptedReply::Fault::ShortBody, "GOOD").Paced(16)},
                  false,
                  3}),
    [](const auto& info) { return std::string(info.param.label); });

// Being offline costs the bundle nothing: the head of the queue is reported again and again but is
// neither removed nor requested, and the bundle behind it is not tried in its place.
TEST_F(DownloadsTest, OfflineTheHeadIsReportedAtEachFillingStepAndStaysQueued) {
  PackServed({"alpha-content", "beta-content"});
  StartOnline();
  Approve({"alpha-content", "beta-content"});
  Platform::Application::SetInternetReachability(Platform::NetworkReachability::NotReachable);
  std::vector<std::string> reported;
  Base::Subscription failed = Manager()->OnLoadingError().Subscribe(
      [&](const AssetsManager::Ptr& entry) { reported.push_back(entry->BundleName()); });
  Manager()->StartDownloadingBundles();
  Step(20);
  // Only a lower bound is checked, so the test does not depend on how many filling steps fit into
  // 20 frames. With no reports at all the loop below does not run, so front() is not called on an
  // empty list.
  EXPECT_GE(reported.size(), 5u);
  for (const std::string& name : reported) EXPECT_EQ(name, reported.front());
  EXPECT_EQ(Manager()->QueueLength(), std::optional<std::size_t>(2));
  EXPECT_EQ(Manager()->CurrentDownloadCount(), 0u);
  EXPECT_EQ(server.RequestCount(), 0u);

  // The loop is still running, so it picks up both bundles once the network is back, without
  // another start call.
  Platform::Application::SetInternetReachability(
      Platform::NetworkReachability::ReachableViaLocalAreaNetwork);
  ASSERT_TRUE(StepUntil([&] { return !Manager()->IsLoopRunning(); }));
  EXPECT_EQ(Manager()->GetEntry("beta-content")->CacheState, AssetBundleCacheState::Cached);
}

// StartOnline() is not used, so the manager has no address. The query must end with its failure
// callback, once, and without a request, instead of waiting for an address.
TEST_F(DownloadsTest, WithoutAServerAddressEveryPendingQueryFails) {
  PackServed({"alpha-content"});
  StartServices();
  int failed = 0, completed = 0;
  Manager()->StartDownloadQuery(
      Manager()->GetBundlesQuery({"alpha-content"}), [&] { ++completed; }, [&] { ++failed; });
  Step(3);
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(server.RequestCount(), 0u);
}

// The completion callback belongs to the query as a whole, so two bundles give one call.
TEST_F(DownloadsTest, QueryDownloadCallsBackOnceWhenAllArrivedAndNotAtAllWhenAllWereCached) {
  PackServed({"alpha-content", "beta-content"});
  StartOnline();
  int completed = 0, failed = 0;
  Manager()->StartDownloadQuery(
      Manager()->GetBundlesQuery({"alpha-content", "beta-content"}), [&] { ++completed; },
      [&] { ++failed; });
  ASSERT_TRUE(StepUntil([&] { return !Manager()->IsLoopRunning(); }));
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(failed, 0);

  const std::size_t requests = server.RequestCount();
  // One bundle was just downloaded and the other is shipped, so nothing is left to fetch and
  // neither callback runs. A caller that waits for one must check the cache first.
  Manager()->StartDownloadQuery(
      Manager()->GetBundlesQuery({"alpha-content", "main"}), [&] { ++completed; },
      [&] { ++failed; });
  Step(5);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(server.RequestCount(), requests);
}

// fetched must be written in alphabetical order, because the test sorts the names it saw before
// comparing them.
struct DependedCase {
  const char* label;
  bool levelShipped;
  bool dependencyShipped;
  std::vector<std::string> fetched;
};

class ForceLoadDependedTest : public DownloadsTest,
                              public ::testing::WithParamInterface<DependedCase> {};

TEST_P(ForceLoadDependedTest, TheLevelsOwnBundleComesWithWhatItDependsOn) {
  const DependedCase& c = GetParam();
  Pack({{"main", {{"Main/Badge.txt", "badge"}}, {}, true},
        {"game-content-level-1-scene", {{"X/scene.txt", "scene"}}, {}, c.dependencyShipped},
        {"game-content-level-1",
         {{"X/level.txt", "level"}},
         {"game-content-level-1-scene"},
         c.levelShipped}});
  StartOnline();
  std::vector<std::string> fetched;
  Base::Subscription started = Manager()->OnBundleDownloadingStarted().Subscribe(
      [&](const AssetsManager::Ptr& entry) { fetched.push_back(entry->BundleName()); });
  // Neither bundle is approved, so whatever is fetched comes from this call alone.
  Manager()->ForceLoadDependedBundles(Manager()->GetEntry("game-content-level-1"), {});
  ASSERT_TRUE(StepUntil([&] { return !Manager()->IsLoopRunning(); }));
  std::sort(fetched.begin(), fetched.end());
  EXPECT_EQ(fetched, c.fetched);
  for (const char* name : {"game-content-level-1", "game-content-level-1-scene"})
    EXPECT_TRUE(Manager()->GetEntry(name)->IsCached()) << name;
}

// The third row matters most: a level that is already there still has its missing dependency
// fetched. In the last row nothing starts, and the loop is done at once.
INSTANTIATE_TEST_SUITE_P(
    Cases, ForceLoadDependedTest,
    ::testing::Values(
        DependedCase{
            "NeitherThere", false, false, {"game-content-level-1", "game-content-level-1-scene"}},
        DependedCase{"OnlyTheLevelMissing", false, true, {"game-content-level-1"}},
        DependedCase{"OnlyTheDependencyMissing", true, false, {"game-content-level-1-scene"}},
        DependedCase{"BothThere", true, true, {}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(DownloadsTest, LoadingErrorsGoToTheLastCallbackAndBackToTheOneBeforeWhenItLeaves) {
  // Without a server address every start reports an error at once.
  PackServed({"alpha-content"});
  StartServices();
  Approve({"alpha-content"});
  std::vector<std::string> heard;
  // Makes a callback that notes its name when called. The results are kept in variables because
  // the same object is needed again to unsubscribe it.
  const auto callback = [&](const char* name) {
    return AssetsManager::LoadingErrorCallback(
        [&heard, name](const AssetsManager::Ptr&) { heard.push_back(name); });
  };
  const AssetsManager::LoadingErrorCallback menu = callback("menu");
  const AssetsManager::LoadingErrorCallback pack = callback("pack");
  Manager()->SubscribeLoadingError(menu);
  Manager()->BeginBundleLoading(pack);
  Manager()->BeginBundleLoading(pack);  // the same caller again: still one registration
  Manager()->StartDownloadingBundles();
  Manager()->UnsubscribeLoadingError(pack);
  Manager()->StartDownloadingBundles();
  Manager()->SubscribeLoadingError(pack);
  // Registering menu again moves it to the end instead of adding a second entry, so the next error
  // goes to menu and not to pack.
  Manager()->SubscribeLoadingError(menu);  // registered again: the last once more
  Manager()->StartDownloadingBundles();
  Manager()->UnsubscribeLoadingError(menu);
  Manager()->UnsubscribeLoadingError(pack);
  Manager()->StartDownloadingBundles();
  // BeginBundleLoading() also starts the loop, so its two calls and the first explicit start give
  // three times "pack". The start after pack left and the one after menu moved up give "menu"
  // twice, and the last start finds no callback.
  EXPECT_EQ(heard, (std::vector<std::string>{"pack", "pack", "pack", "menu", "menu"}));
  EXPECT_EQ(Manager()->CurrentLoadingErrorCallback(), nullptr);
}

// The functions tested here are static and the entry is built by hand, so no bundles are packed
// and no services started.
TEST_F(DownloadsTest, DownloadingMessageIsEmptyForABundleOfNoGame) {
  AssetBundleStorageDataEntry menu(BundleInstanceId{"main-menu", {}},
                                   AssetBundleCacheState::Unknown);
  EXPECT_EQ(AssetsManager::DownloadingMessage(menu), "");
  EXPECT_EQ(AssetsManager::GetTidForLocalizatorDetective().front(), "Bundles_CityLife");
  EXPECT_EQ(AssetsManager::GetTidForLocalizatorDetective().size(), 10u);
}

}  // namespace
}  // namespace Brisola::Funvale::AssetBundles::Testing
