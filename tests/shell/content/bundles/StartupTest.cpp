// The asset manager's start-up: the catalogue from the embedded manifest on a first start, the
// server's manifest when its version differs, retries with a growing wait, the offline rule, and
// the catalogue's delayed, coalesced writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "base/File.h"
#include "framework/core/utilities/TimeUtil.h"
#include "shell/backend/connection/ConnectionCheckService.h"
#include "tests/shell/content/bundles/BundlesFixture.h"

namespace Brisola::Funvale::AssetBundles::Testing {
namespace {

namespace fs = std::filesystem;
using Platform::Testing::ScriptedReply;

// The tests pack bundles, start the services and then watch the catalogue entries, the saved
// catalogue file, the address held by the account and the requests that reach the test server. The
// manager's waits are tested by stepping time forward up to and past a limit. A later start is
// played within one test by running TearDown and SetUp again. For an update the order is fixed:
// start the services, raise NeedToUpdateBundleManifest, set the server's address, then call the
// check; the flag drops once a manifest has been applied.
std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

// Creates the file or overwrites it. The folder has to exist already, because a stream does not
// create one and would fail silently.
void Touch(const fs::path& file) { std::ofstream(file) << "old"; }

class StartupTest : public BundlesTest {
 protected:
  // main is shipped; alpha-content is not and depends on main. The version names the embedded
  // manifest and carries the date that the update rules compare.
  void PackTwo(const std::string& embeddedVersion = "v3.20240101-0900") {
    Pack({{"main", {{"Main/Badge.txt", "badge"}}, {}, true},
          {"alpha-content", {{"Alpha/Ball.txt", "ball"}}, {"main"}, false}},
         embeddedVersion);
  }
  std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const auto& entry : Manager()->GetEntries()) names.push_back(entry->BundleName());
    return names;
  }
};

TEST_F(StartupTest, FirstStartDeletesOldFilesAndWritesTheCatalogueOfTheEmbeddedManifest) {
  PackTwo();
  // The leftovers have to be there before the services start, since the clean-up is part of the
  // first start.
  for (const char* old :
       {"alpha-content_0123.bundle", "loadedBundles_v0.bytes", "loadedBundles_v7.bytes"})
    Touch(DataFolder() / old);
  Touch(DataFolder() / "keep.json");
  StartServices();

  for (const char* old :
       {"alpha-content_0123.bundle", "loadedBundles_v0.bytes", "loadedBundles_v7.bytes"})
    EXPECT_FALSE(fs::exists(DataFolder() / old)) << old;
  // Only old bundles and old catalogues are removed; other files in the folder stay.
  EXPECT_TRUE(fs::exists(DataFolder() / "keep.json"));
  EXPECT_TRUE(ExpectLog("Found 3 old bundles. Deleting..."));
  EXPECT_EQ(Names(), (std::vector<std::string>{"main", "alpha-content"}));
  EXPECT_EQ(Manager()->GetEntry("main")->CacheState, AssetBundleCacheState::CachedEmbedded);
  EXPECT_TRUE(Manager()->GetEntry("main")->IsLoaded());
  EXPECT_EQ(Manager()->GetEntry("alpha-content")->CacheState, AssetBundleCacheState::Unknown);
  // With no server address known yet, the account holds the bare version of the embedded manifest.
  EXPECT_EQ(Account()->RemoteBundlesUri().Value(), std::optional<std::string>("v3.20240101-0900"));

  // Written 5 s later, off the main thread.
  StepSeconds(4.9f);
  EXPECT_FALSE(fs::exists(CatalogueFile()));
  // 4.9 + 0.2 = 5.1 seconds, just past the delay.
  StepSeconds(0.2f);
  ASSERT_TRUE(
      StepUntil([&] { return fs::exists(CatalogueFile()) && !Read(CatalogueFile()).empty(); }));
  // ordered_json keeps the keys in file order; the plain json type would sort them, and the checks
  // on key order would prove nothing.
  const auto catalogue = nlohmann::ordered_json::parse(Read(CatalogueFile()));
  std::vector<std::string> keys;
  for (const auto& [key, value] : catalogue.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"_entries", "EntryCount"}));
  keys.clear();
  // Index 1 is alpha-content, because entries are saved in manifest order.
  for (const auto& [key, value] : catalogue["_entries"][1].items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"InstanceId", "CacheState", "Dependencies", "Hash"}));
  EXPECT_EQ(catalogue["_entries"][1]["Hash"], Packed("alpha-content").hash);
  EXPECT_EQ(catalogue["_entries"][1]["Dependencies"][0]["BundleName"], "main");
}

TEST_F(StartupTest, ReturningStartReadsTheCatalogueAndAnUnreadableOneIsKeptAsideAndRebuilt) {
  PackTwo();
  StartServices();
  // Writes out the save still pending from the start, so that the next one holds only the change
  // made here.
  Manager()->OnApplicationQuit();
  Manager()->GetEntry("alpha-content")->CacheState = AssetBundleCacheState::Cached;
  Manager()->SaveStorageData();
  Manager()->OnApplicationQuit();
  // The text is held in memory across the restart and put back by hand into the new data folder.
  const std::string written = Read(CatalogueFile());
  TearDown();
  SetUp();
  PackTwo();
  fs::create_directories(DataFolder());
  std::ofstream(CatalogueFile()) << written;
  StartServices();
  EXPECT_TRUE(ExpectLog("entriesCount:2."));
  // Cached can only come from the file: a catalogue rebuilt from the manifest gives Unknown, as
  // the last check of this test shows.
  EXPECT_EQ(Manager()->GetEntry("alpha-content")->CacheState, AssetBundleCacheState::Cached);

  TearDown();
  SetUp();
  PackTwo();
  fs::create_directories(DataFolder());
  // JSON cut off in the middle, so parsing has to fail.
  std::ofstream(CatalogueFile()) << "{\"_entries\": [";
  StartServices();
  EXPECT_TRUE(fs::exists(CatalogueFile().string() + ".corrupt"));
  EXPECT_EQ(Names(), (std::vector<std::string>{"main", "alpha-content"}));
  EXPECT_EQ(Manager()->GetEntry("alpha-content")->CacheState, AssetBundleCacheState::Unknown);
}

TEST_F(StartupTest, SavesWithinFiveSecondsWriteOnceAndQuitWritesAtOnce) {
  PackTwo();
  StartServices();
  // Flushes the save that the start itself scheduled; otherwise its timer, not the one tested,
  // could write the file.
  Manager()->OnApplicationQuit();
  fs::remove(CatalogueFile());
  Manager()->SaveStorageData();
  StepSeconds(1.0f);
  Manager()->GetEntry("alpha-content")->CacheState = AssetBundleCacheState::Cached;
  Manager()->SaveStorageData();
  // 1.0 + 3.8 = 4.8 seconds after the first request, so nothing may be written yet.
  StepSeconds(3.8f);
  EXPECT_FALSE(fs::exists(CatalogueFile()));
  ASSERT_TRUE(StepUntil([&] { return fs::exists(CatalogueFile()); }));
  // The state was changed after the first request, so the file shows the entries as they are when
  // written, not as they were when the save was asked for.
  EXPECT_NE(Read(CatalogueFile()).find("\"CacheState\":1"), std::string::npos);

  fs::remove(CatalogueFile());
  Manager()->SaveStorageData();
  // No time is stepped after the request, so only the quit itself can have written the file.
  Manager()->OnApplicationQuit();
  EXPECT_TRUE(fs::exists(CatalogueFile()));
  EXPECT_TRUE(AssetBundleStorageData::FromJson(Read(CatalogueFile())) != nullptr);
}

// The path is optional because the account may hold no address at all.
struct DateCase {
  std::optional<std::string> path;
  Base::DateTime date;
};

class ManifestDateTest : public BundlesTest, public ::testing::WithParamInterface<DateCase> {};

TEST_P(ManifestDateTest, DateOfTheFirstVersionSegment) {
  EXPECT_EQ(AssetsManager::GetManifestDateString(GetParam().path), GetParam().date);
}

// v12.20230115-1030 is read as 15 January 2023, 10:30 UTC. Without a date after the version,
// without the leading v, without a version segment or without a path the result is the Unix epoch,
// which is older than any real manifest.
INSTANTIATE_TEST_SUITE_P(
    Paths, ManifestDateTest,
    ::testing::Values(DateCase{"https://x.test/bundles/v12.20230115-1030/Android/",
                               Base::DateTime(2023, 1, 15, 10, 30, 0, Base::DateTimeKind::Utc)},
                      DateCase{"https://x.test/bundles/v12/", Quarn::TimeUtil::UnixEpoch()},
                      DateCase{"https://x.test/x12.20230115-1030/", Quarn::TimeUtil::UnixEpoch()},
                      DateCase{"https://x.test/bundles/", Quarn::TimeUtil::UnixEpoch()},
                      DateCase{std::nullopt, Quarn::TimeUtil::UnixEpoch()}));

TEST_F(StartupTest, AddressWithoutVersionServesTheEmbeddedOneAndDownloadsNothing) {
  PackTwo();
  StartServices();
  Manager()->NeedToUpdateBundleManifest = true;
  Manager()->SetServerConfigRemoteBundlesUri(server.BaseUrl() + "/bundles/");
  EXPECT_TRUE(Manager()->IsEmbeddedManifest);
  // The embedded version is put in where the address has none, followed by the platform folder.
  EXPECT_EQ(Manager()->RemoteBundlesRootUri(),
            std::optional<std::string>(server.BaseUrl() + "/bundles/v3.20240101-0900/Android/"));
  Manager()->CheckIfNeedToUpdateManifest({});
  Step(5);
  // The version in use is the embedded one, so there is nothing to fetch even though the update
  // flag is raised.
  EXPECT_EQ(server.RequestCount(), 0u);
  // The account keeps the address without the platform folder.
  EXPECT_EQ(Account()->RemoteBundlesUri().Value(),
            std::optional<std::string>(server.BaseUrl() + "/bundles/v3.20240101-0900/"));
}

TEST_F(StartupTest, NewerServerManifestIsDownloadedCheckedAndApplied) {
  PackTwo();
  StartServices();
  // The server's content: alpha changed, beta new.
  const std::string embeddedManifest = ManifestText();
  // Packing again after the start changes what will be served, while the running manager still
  // holds the entries of the first manifest.
  Pack({{"main", {{"Main/Badge.txt", "badge"}}, {}, true},
        {"alpha-content", {{"Alpha/Ball.txt", "ball 2"}}, {"main"}, false},
        {"beta-content", {{"Beta/Cup.txt", "cup"}}, {}, false}});
  Serve();
  Manager()->NeedToUpdateBundleManifest = true;
  Manager()->SetServerConfigRemoteBundlesUri(UpdateUrl());
  EXPECT_FALSE(Manager()->IsEmbeddedManifest);
  Manager()->CheckIfNeedToUpdateManifest({});
  ASSERT_TRUE(StepUntil([&] { return !Manager()->NeedToUpdateBundleManifest; }));
  // Applying a manifest fetches only the manifest itself; the changed and new bundles are not
  // downloaded with it.
  ASSERT_EQ(server.RequestCount(), 1u);
  EXPECT_EQ(server.Requests()[0].path, RootPath() + "Android.manifest.json");
  EXPECT_EQ(Names(), (std::vector<std::string>{"main", "alpha-content", "beta-content"}));
  EXPECT_EQ(Manager()->GetEntry("alpha-content")->Hash().ToString(), Packed("alpha-content").hash);
  EXPECT_EQ(Account()->RemoteBundlesUri().Value(), std::optional<std::string>(UpdateUrl()));
  // Only the hash of alpha-content differs. main is the same in both manifests.
  EXPECT_TRUE(ExpectLog("Replacing alpha-content"));
}

// The label becomes part of the test's name, so it has to be unique and made of letters, digits or
// underscores.
struct BadReplyCase {
  const char* label;
  ScriptedReply reply;
  std::int32_t code;
};

// Takes the packing helpers from StartupTest and adds the reply as a parameter.
class BadManifestReplyTest : public StartupTest,
                             public ::testing::WithParamInterface<BadReplyCase> {};

TEST_P(BadManifestReplyTest, IsAFailedTryThatChangesNothing) {
  PackTwo();
  StartServices();
  const std::optional<std::string> before = Account()->RemoteBundlesUri().Value();
  server.Script("GET", RootPath() + "Android.manifest.json", {GetParam().reply});
  Manager()->NeedToUpdateBundleManifest = true;
  Manager()->SetServerConfigRemoteBundlesUri(UpdateUrl());
  std::vector<std::int32_t> codes;
  Manager()->CheckIfNeedToUpdateManifest(
      [&](std::int32_t code, const std::string&) { codes.push_back(code); });
  ASSERT_TRUE(StepUntil([&] { return !codes.empty(); }));
  // The callback receives the HTTP status, so a web page sent in place of a manifest reports 200
  // although the try failed. A dropped connection has no status and gives 0.
  EXPECT_EQ(codes[0], GetParam().code);
  // The flag stays raised, so the update is still due and can be tried again.
  EXPECT_TRUE(Manager()->NeedToUpdateBundleManifest);
  EXPECT_EQ(Account()->RemoteBundlesUri().Value(), before);
  EXPECT_EQ(Names(), (std::vector<std::string>{"main", "alpha-content"}));
  EXPECT_TRUE(ExpectLog("Error while manifest loading '"));
}

INSTANTIATE_TEST_SUITE_P(
    Replies, BadManifestReplyTest,
    ::testing::Values(
        BadReplyCase{"Html", ScriptedReply::Answer(200, "<html><body>Hi</body></html>"), 200},
        BadReplyCase{"ServerError", ScriptedReply::Answer(500, "oops"), 500},
        BadReplyCase{"Dropped", ScriptedReply::Broken(ScriptedReply::Fault::Drop), 0}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(StartupTest, FailedDownloadsWaitLongerEachTimeUpToFifteenSecondsAndSuccessResets) {
  PackTwo();
  StartServices();
  server.Script("GET", RootPath() + "Android.manifest.json", {ScriptedReply::Answer(500)});
  Manager()->NeedToUpdateBundleManifest = true;
  Manager()->SetServerConfigRemoteBundlesUri(UpdateUrl());
  int failures = 0;
  Manager()->CheckIfNeedToUpdateManifest([&](std::int32_t, const std::string&) { ++failures; });
  // Each wait is the last one times 1.5, starting from 2.0: 3.0, 4.5, 6.75, 10.125. The next would
  // be 15.1875 and is cut to 15.0, where it stays.
  for (float wait : {3.0f, 4.5f, 6.75f, 10.125f, 15.0f, 15.0f}) {
    const int before = failures;
    ASSERT_TRUE(StepUntil([&] { return failures == before + 1; }));
    EXPECT_FLOAT_EQ(Manager()->DownloadTimeout(), wait);
    const std::size_t requests = server.RequestCount();
    // The next try waits for the whole pause.
    StepSeconds(wait - 0.1f, 0.05f);
    EXPECT_EQ(server.RequestCount(), requests);
    EXPECT_EQ(failures, before + 1);
  }
  // From here the server answers properly, so the next try succeeds without a new call to the
  // check.
  Serve();
  ASSERT_TRUE(StepUntil([&] { return !Manager()->NeedToUpdateBundleManifest; }));
  EXPECT_FLOAT_EQ(Manager()->DownloadTimeout(), 2.0f);
}

TEST_F(StartupTest, OfflineTheEmbeddedManifestIsAppliedOnlyWhenNewerThanTheAccounts) {
  PackTwo("v3.20230201-0000");
  // The dropped probe is what makes the connection check report that there is no connection. The
  // test waits for that before it goes on.
  server.Script("GET", "/probe", {ScriptedReply::Broken(ScriptedReply::Fault::Drop)});
  StartServices(true);
  auto connection =
      Quarn::Service::IService::GetOrNull<Velmoor::Rarerar::Connection::ConnectionCheckService>();
  ASSERT_TRUE(StepUntil([&] { return !connection->IsAvailable(); }));

  Account()->RemoteBundlesUri().SetValue("https://x.test/v2.20230115-0000/");
  Manager()->NeedToUpdateBundleManifest = true;
  ClearLog();
  Manager()->CheckIfNeedToUpdateManifest({});
  // The embedded date, 1 February 2023, is later than the account's 15 January, so the embedded
  // manifest wins and its bare version replaces the address.
  EXPECT_EQ(Account()->RemoteBundlesUri().Value(), std::optional<std::string>("v3.20230201-0000"));
  EXPECT_TRUE(ExpectLog("Updating manifest from embedded"));

  Account()->RemoteBundlesUri().SetValue("https://x.test/v4.20230201-0000/");
  ClearLog();
  Manager()->CheckIfNeedToUpdateManifest({});
  // Both dates are now the same, and an equal date does not count as newer.
  EXPECT_EQ(CountLog("Updating manifest from embedded"), 0);
  EXPECT_EQ(Account()->RemoteBundlesUri().Value(),
            std::optional<std::string>("https://x.test/v4.20230201-0000/"));
}

TEST_F(StartupTest, ManifestEqualToTheCatalogueChangesNothingAndSchedulesNoSave) {
  PackTwo();
  StartServices();
  // The start's own save has to be out of the way, or it would write the file during the wait
  // below.
  Manager()->OnApplicationQuit();
  fs::remove(CatalogueFile());
  ClearLog();
  Manager()->ApplyNewBundleManifest(AssetBundleJsonManifest::Parse(ManifestText()), true);
  EXPECT_EQ(CountLog("New manifest applied"), 0);
  // Longer than the five-second delay, so a save scheduled by mistake would have shown.
  StepSeconds(6.0f);
  EXPECT_FALSE(fs::exists(CatalogueFile()));
}

TEST_F(StartupTest, NewHashDeletesOldFilesAndShippedStateFollowsTheManifestKind) {
  Pack({{"main", {{"Main/Badge.txt", "badge"}}, {}, true},
        {"gamma-content", {{"Gamma/A.txt", "a"}}, {}, true}});
  StartServices();
  // The entry is held across both manifests: it is updated in place, not replaced, so this pointer
  // sees each new state.
  auto gamma = Manager()->GetEntry("gamma-content");
  EXPECT_EQ(gamma->CacheState, AssetBundleCacheState::CachedEmbedded);
  // Downloaded once, with a file of its own.
  gamma->CacheState = AssetBundleCacheState::Cached;
  // The path is taken before the new manifest is applied, while the entry still carries the old
  // hash.
  const fs::path oldFile = AssetsManager::GetPathToAssetBundleFile(gamma->InstanceId);
  Touch(oldFile);
  // Kept as text because the next Pack replaces the manifest.
  const std::string manifest = ManifestText();
  Pack({{"main", {{"Main/Badge.txt", "badge"}}, {}, true},
        {"gamma-content", {{"Gamma/A.txt", "a2"}}, {}, true}});
  Manager()->ApplyNewBundleManifest(AssetBundleJsonManifest::Parse(ManifestText()), false);
  EXPECT_FALSE(fs::exists(oldFile));
  // The manifest is applied as one that is not embedded, so the bundle's shipped mark does not
  // make it cached. With a new hash and no matching file it is Unknown.
  EXPECT_EQ(gamma->CacheState, AssetBundleCacheState::Unknown);
  EXPECT_TRUE(ExpectLog("New manifest applied. Bundle list changed=True"));
  Manager()->ApplyNewBundleManifest(AssetBundleJsonManifest::Parse(manifest), true);
  // The first manifest, applied again as the embedded one, makes the shipped bundle cached without
  // any download.
  EXPECT_EQ(gamma->CacheState, AssetBundleCacheState::CachedEmbedded);
}

TEST_F(StartupTest, DevelopmentBackendServesANewerManifestAndItsBundlesToAFreshInstall) {
  PackTwo();
  server.AttachBackend({}, ServedFolder());
  StartServices();
  const std::optional<std::string> updateUrl = server.BundlesUpdateUrl();
  ASSERT_TRUE(updateUrl);
  // The two dates have to differ, or the server's manifest would count as the one already in use
  // and nothing would be downloaded.
  EXPECT_NE(AssetsManager::GetManifestDateString(*updateUrl),
            AssetsManager::GetManifestDateString(std::string("v3.20240101-0900")));
  Manager()->NeedToUpdateBundleManifest = true;
  Manager()->SetServerConfigRemoteBundlesUri(*updateUrl);
  Manager()->CheckIfNeedToUpdateManifest({});
  ASSERT_TRUE(StepUntil([&] { return !Manager()->NeedToUpdateBundleManifest; }));
  // The new manifest is in place first, so the download asks for the bundle that the server now
  // lists.
  Manager()->ForceDownloadBundle("alpha-content", {});
  ASSERT_TRUE(StepUntil([&] { return !Manager()->IsLoopRunning(); }));
  // Only a cached bundle is loaded here, so a result that is not null also shows that the download
  // was stored.
  const auto alpha = Manager()->GetLastCachedBundleAndLoadIfNeeded("alpha-content", false);
  ASSERT_TRUE(alpha);
  EXPECT_TRUE(alpha->ContainsAssetWithName("Assets/AssetBundle/Alpha/Ball.txt"));
}

}  // namespace
}  // namespace Brisola::Funvale::AssetBundles::Testing
