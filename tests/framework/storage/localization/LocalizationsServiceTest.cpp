/*
 * Checks how LocalizationsService chooses between the table shipped in the build, the cached copy
 * on disk and a table announced by the account. The fixture puts recording fakes around the
 * service: the account holds the announcements, the downloader keeps requests open until a test
 * answers them, and the tracker collects failures. Services made by NewService share one store, so
 * a second one stands for the next start of the app. Most outcomes are read from the cache file,
 * the stored dates and the number of reloads.
 */
#include "framework/storage/localization/LocalizationsService.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "framework/storage/StorageService.h"
#include "framework/storage/localization/IFileDownloader.h"
#include "framework/storage/localization/ILocalizationUpdateErrorTracker.h"
#include "framework/storage/localization/Localizator.h"
#include "platform/engine/MonoBehaviour.h"
#include "tests/framework/storage/localization/LocalizationTestSupport.h"

namespace RareRar::Code::Localizations {
namespace {

namespace fs = std::filesystem;
using namespace Quarn::Engine::Localization;
using Base::DateTime;
using Base::DateTimeKind;
using Platform::Ref;

// Keeps every request until the test finishes it.
class RecordingDownloader final : public IFileDownloader {
 public:
  struct Request {
    std::string url;
    std::string file;
    bool checkExisting = false;
    Base::Action<std::optional<std::string>> onComplete;
  };
  void DownloadFile(const std::string& url, const std::string& filePath, bool checkExisting,
                    Base::Action<std::optional<std::string>> onComplete) override {
    // Nothing completes here, so a test can look at the state while a download is still open.
    requests.push_back({url, filePath, checkExisting, std::move(onComplete)});
  }
  // The body written to the file, then the completion without error.
  void Deliver(std::size_t index, const std::string& body) {
    // The stream is a temporary that closes at the end of this statement, so the body is on disk
    // before the completion looks for it.
    std::ofstream(requests.at(index).file, std::ios::binary) << body;
    requests.at(index).onComplete(std::nullopt);
  }
  // Reports an error without writing any file.
  void Fail(std::size_t index, const std::string& error) { requests.at(index).onComplete(error); }

  std::vector<Request> requests;
};

class RecordingTracker final : public ILocalizationUpdateErrorTracker {
 public:
  // The name is copied, as the view need not outlive the call.
  void TrackLocalizationUpdateError(std::string_view name) override { names.emplace_back(name); }
  std::vector<std::string> names;
};

class FixedAccount final : public ILocalizationUpdateSource {
 public:
  std::optional<std::vector<LocalizationUpdateDetails>> LocalizationUpdates() const override {
    return details;
  }
  // Without a value until Announce is called, which stands for an account that has no update
  // information.
  std::optional<std::vector<LocalizationUpdateDetails>> details;
};

// Adds nothing to MonoBehaviour; it is there to start the update coroutine on.
class RoutineHost final : public Platform::MonoBehaviour {};

// The device's time zone for one test ("XYZ-3": three hours east of UTC).
class ScopedZone {
 public:
  explicit ScopedZone(const char* zone) {
    // The value is copied because a later setenv may invalidate the pointer that getenv returned.
    if (const char* old = std::getenv("TZ")) saved_ = old;
    Set(zone);
  }
  ~ScopedZone() {
    if (saved_) {
      Set(saved_->c_str());
    } else {
      // A variable that was not set before is removed again, since an empty TZ is not the same as
      // none.
      unsetenv("TZ");
      tzset();
    }
  }
  ScopedZone(const ScopedZone&) = delete;
  ScopedZone& operator=(const ScopedZone&) = delete;
  // Can also be called in the middle of a test to change the zone again; the destructor still
  // restores the value found at construction. tzset makes the C library take up the new value.
  static void Set(const char* zone) {
    setenv("TZ", zone, 1);
    tzset();
  }

 private:
  std::optional<std::string> saved_;
};

// The two tables differ in the text of Hello alone, so the cache or a lookup shows which of them
// is in use.
constexpr const char* kBuildTable = "Key,English\n,en\n,\nHello,Hello from the build\n";
constexpr const char* kServerTable = "Key,English\n,en\n,\nHello,Hello from the server\n";

class LocalizationsServiceTest : public Testing::LocalizationTest {
 protected:
  void SetUp() override {
    // The base comes first: it creates the configuration that AddStreamingTable writes to.
    LocalizationTest::SetUp();
    storage = std::make_shared<Quarn::Storage::StorageService>();
    provider = AddStreamingTable("Local", "Local.csv", kBuildTable);
    // The date makes this table a candidate for copying; a table without one is left in the build.
    provider->SetUpdateDate(kBuildDate);
  }
  // A fresh service over the same store, as the next run of the app makes.
  std::shared_ptr<LocalizationsService> NewService() {
    auto made = std::make_shared<LocalizationsService>(account, downloader, tracker, storage);
    made->Initialize();
    // Counting starts after Initialize, so a test sees just the reloads caused by its later calls
    // on this service.
    reloads = 0;
    subscription = made->OnLocalizationsReloaded().Subscribe([this] { ++reloads; });
    return made;
  }
  // Runs the update routine to its end.
  void RunUpdate(const std::shared_ptr<LocalizationsService>& service, bool wait = true) {
    Ref<RoutineHost> host = CreateWith<RoutineHost>("Loading");
    // The coroutine is kept in a member so that tests can ask whether it has ended.
    running = host->StartCoroutine(
        service->TryToUpdateLocalizations([this] { ++connectionErrors; }, wait));
    // Long enough when no download is open. With wait set and a request unanswered, the routine
    // would still be running afterwards.
    StepSeconds(0.3f);
  }
  void Announce(const DateTime& date, std::string url = "https://example.test/Local.csv") {
    // Replaces any earlier announcement. The account gives dates as milliseconds since 1970, hence
    // the conversion.
    account->details = std::vector<LocalizationUpdateDetails>{
        {"Local", std::move(url), date.ToUnixTimeMilliseconds()}};
  }
  std::string Cache() const { return ReadFile(provider->StorageFilePath()); }
  std::string Hello() {
    // Loads the language again first, so that the answer reflects the table now in use and not
    // texts loaded earlier.
    Localizator::LoadLanguage(Localizator::CurrentLanguage());
    return Localizator::GetString("Hello");
  }

  const DateTime kBuildDate{2024, 3, 5, 10, 0, 0, DateTimeKind::Utc};
  std::shared_ptr<Quarn::Storage::StorageService> storage;
  std::shared_ptr<FixedAccount> account = std::make_shared<FixedAccount>();
  std::shared_ptr<RecordingDownloader> downloader = std::make_shared<RecordingDownloader>();
  std::shared_ptr<RecordingTracker> tracker = std::make_shared<RecordingTracker>();
  Ref<CsvLocalizatorTextsProvider> provider;
  Base::Subscription subscription;
  Platform::Coroutine running;
  int reloads = 0;
  int connectionErrors = 0;
};

TEST_F(LocalizationsServiceTest, TheFirstRunCopiesEveryDatedEmbeddedTableAndReloadsOnce) {
  // One hour east of UTC: the build date of 10:00 UTC plus five seconds is stored below as
  // 11:00:05+01:00.
  const ScopedZone zone("XYZ-1");
  const auto undated = AddStreamingTable("Extra", "Extra.csv", "Key,English\n,en\n,\nBye,Bye\n");
  const auto service = NewService();
  // Initialize on an empty store already leaves an empty object there.
  EXPECT_EQ(storage->Get("LocalizationsUpdateTime"), "{}");
  RunUpdate(service);
  EXPECT_FALSE(running.IsRunning());
  EXPECT_EQ(Cache(), kBuildTable);
  // The recorded date is the table's own date plus five seconds, not the time of copying.
  EXPECT_EQ(service->GetLocalUpdateTime("Local").Ticks(),
            provider->UpdateDate().AddSeconds(5).Ticks());
  // The embedded copy's date is stored as the table gives it, in local time.
  EXPECT_EQ(storage->Get("LocalizationsUpdateTime"), R"({"Local":"2024-03-05T11:00:05+01:00"})");
  // A table without a date keeps being read from its embedded copy.
  EXPECT_FALSE(fs::exists(undated->StorageFilePath()));
  // MinValue is the answer for a table that has no recorded date.
  EXPECT_EQ(service->GetLocalUpdateTime("Extra"), DateTime::MinValue());
  EXPECT_EQ(reloads, 1);
  EXPECT_TRUE(ExpectLog("Localization updated from resource: Local"));
  EXPECT_EQ(Hello(), "Hello from the build");

  // The next run of the same build changes nothing.
  const auto next = NewService();
  RunUpdate(next);
  // The stored date, five seconds past the build's, makes the same embedded table count as already
  // applied.
  EXPECT_EQ(reloads, 0);
  EXPECT_TRUE(downloader->requests.empty());
}

TEST_F(LocalizationsServiceTest, ANewerEmbeddedTableReplacesADownloadedOne) {
  RunUpdate(NewService());
  // Written by hand to stand for an earlier download; the stored date is still that of the build.
  WriteFile(provider->StorageFilePath(), kServerTable);
  // One day later than the applied date, so the embedded copy wins although the cache holds other
  // text.
  provider->SetUpdateDate(kBuildDate.AddDays(1));
  const auto service = NewService();
  RunUpdate(service);
  EXPECT_EQ(Cache(), kBuildTable);
  EXPECT_EQ(reloads, 1);
}

TEST_F(LocalizationsServiceTest, AnAnnouncedTableIsDownloadedOnlyWhenNewerThanTheAppliedOne) {
  RunUpdate(NewService());
  // Read through a new service, so the date comes from the store and not from the memory of the
  // first one.
  const DateTime applied = NewService()->GetLocalUpdateTime("Local");
  // At or before the applied date (the build's date plus 5 s): no download.
  Announce(kBuildDate.AddSeconds(5));
  const auto service = NewService();
  // Equal dates count as not newer: 10:00:05 is announced and 10:00:05 is applied. The result
  // false says that no download was started.
  EXPECT_FALSE(service->UpdateLocalizationFileFromUrl(provider, "https://example.test/Local.csv",
                                                      kBuildDate.AddSeconds(5), nullptr));
  RunUpdate(service);
  EXPECT_TRUE(downloader->requests.empty());

  const DateTime newer = kBuildDate.AddHours(2);
  Announce(newer);
  // Without waiting, because the request stays open until Deliver below.
  RunUpdate(service, false);
  ASSERT_EQ(downloader->requests.size(), 1u);
  // The download goes to a neighbouring file, so the cache stays readable and whole until the new
  // table has been accepted.
  EXPECT_EQ(downloader->requests[0].file, provider->StorageFilePath() + ".tmp");
  EXPECT_FALSE(downloader->requests[0].checkExisting);
  EXPECT_TRUE(ExpectLog("UpdateLocalization: Local"));
  EXPECT_EQ(Cache(), kBuildTable);  // untouched until the download has finished
  EXPECT_EQ(service->GetLocalUpdateTime("Local"), applied);

  downloader->Deliver(0, kServerTable);
  EXPECT_EQ(Cache(), kServerTable);
  EXPECT_FALSE(fs::exists(provider->StorageFilePath() + ".tmp"));
  // The announced 12:00 UTC gets the same five seconds as an embedded date, giving 12:00:05. It is
  // stored with Z, as the announcement is in UTC.
  EXPECT_EQ(service->GetLocalUpdateTime("Local").Ticks(), newer.AddSeconds(5).Ticks());
  EXPECT_EQ(storage->Get("LocalizationsUpdateTime"), R"({"Local":"2024-03-05T12:00:05Z"})");
  EXPECT_EQ(reloads, 1);
  EXPECT_EQ(Hello(), "Hello from the server");
  EXPECT_TRUE(tracker->names.empty());
}

TEST_F(LocalizationsServiceTest, ADownloadThatIsNoTextTableIsAFailedDownload) {
  RunUpdate(NewService());
  const auto service = NewService();
  const DateTime applied = service->GetLocalUpdateTime("Local");
  std::vector<bool> completions;
  // A web page, a table with an unclosed quote and an empty body. Each arrives as a successful
  // download and has to be turned down by its content.
  for (const char* body : {"<html>Not found</html>", "Key,English\n,en\n,\nHello,\"open\n", ""}) {
    // Cleared so that index 0 is the request of this round. The rejected table left the applied
    // date alone, so the same announced date starts a download again.
    downloader->requests.clear();
    ASSERT_TRUE(service->UpdateLocalizationFileFromUrl(
        provider, "https://example.test/x", kBuildDate.AddDays(1),
        [&](bool error) { completions.push_back(error); }));
    downloader->Deliver(0, body);
    EXPECT_FALSE(fs::exists(provider->StorageFilePath() + ".tmp")) << body;
    EXPECT_EQ(Cache(), kBuildTable) << body;
    EXPECT_EQ(service->GetLocalUpdateTime("Local"), applied) << body;
  }
  // The argument of the completion is true for an error.
  EXPECT_EQ(completions, (std::vector<bool>{true, true, true}));
  EXPECT_EQ(CountLog("Can't update localization file Local : https://example.test/x",
                     Platform::LogType::Error),
            3);
  EXPECT_EQ(tracker->names, (std::vector<std::string>{"Local", "Local", "Local"}));
}

TEST_F(LocalizationsServiceTest, AReportedErrorKeepsTheDateAndCallsTheConnectionErrorHandler) {
  Announce(kBuildDate.AddDays(1));
  // No update has run before in this test, so the routine first applies the build's table and then
  // starts the download.
  const auto service = NewService();
  RunUpdate(service, false);
  EXPECT_EQ(reloads, 1);  // the build's copy
  ASSERT_EQ(downloader->requests.size(), 1u);
  downloader->Fail(0, "404");
  EXPECT_EQ(connectionErrors, 1);
  // Still the one reload from the build's copy; a failed download adds none.
  EXPECT_EQ(reloads, 1);
  EXPECT_EQ(tracker->names, std::vector<std::string>{"Local"});
  EXPECT_EQ(service->GetLocalUpdateTime("Local").Ticks(),
            provider->UpdateDate().AddSeconds(5).Ticks());
  // A failed download is counted as dealt with too.
  EXPECT_EQ(service->LocalizationsUpdated(), 1);
  // A completion without error that left no file replaces nothing and keeps the date too.
  downloader->requests.clear();
  // Starts as true, so the check for false also proves that the completion was called.
  bool failed = true;
  service->UpdateLocalizationFileFromUrl(provider, "bad url", kBuildDate.AddDays(1),
                                         [&](bool error) { failed = error; });
  // Success is reported but no file was written. Unlike the empty body above, which did leave a
  // file, this is not passed on as an error.
  downloader->requests[0].onComplete(std::nullopt);
  EXPECT_FALSE(failed);
  EXPECT_EQ(Cache(), kBuildTable);
}

TEST_F(LocalizationsServiceTest, TheRoutineWaitsForDownloadsOnlyWhenAsked) {
  Announce(kBuildDate.AddDays(1));
  const auto service = NewService();
  Ref<RoutineHost> host = CreateWith<RoutineHost>("Loading");
  running = host->StartCoroutine(service->TryToUpdateLocalizations(nullptr, true));
  StepSeconds(1.0f);
  // A whole second has passed, yet the open request still holds the routine.
  EXPECT_TRUE(running.IsRunning());
  downloader->Deliver(0, kServerTable);
  StepSeconds(0.3f);
  EXPECT_FALSE(running.IsRunning());
  EXPECT_EQ(service->LocalizationsToUpdate(), 1);
  EXPECT_EQ(service->LocalizationsUpdated(), 1);

  // Without waiting it ends after one short wait; the download reloads when it is done.
  Announce(kBuildDate.AddDays(2));
  running = host->StartCoroutine(service->TryToUpdateLocalizations(nullptr, false));
  StepSeconds(0.15f);
  EXPECT_FALSE(running.IsRunning());
  const int before = reloads;
  // The requests were not cleared, so the second download has index 1. Its date is a day past the
  // first, which is why it was started at all.
  downloader->Deliver(1, kServerTable);
  EXPECT_EQ(reloads, before + 1);
}

TEST_F(LocalizationsServiceTest, DatesCompareInUtcWhateverTheDevicesZone) {
  const ScopedZone zone("XYZ-3");
  // A download applied at 12:00 UTC; an embedded copy dated 11:00 UTC is older, although its
  // local time (14:00) reads later.
  const auto service = NewService();
  service->SetLocalUpdateTime("Local", DateTime(2024, 3, 5, 12, 0, 0, DateTimeKind::Utc));
  WriteFile(provider->StorageFilePath(), kServerTable);
  provider->SetUpdateDate(DateTime(2024, 3, 5, 11, 0, 0, DateTimeKind::Utc));
  // The provider returns local time: 11:00 UTC is 14:00 three hours east.
  EXPECT_EQ(provider->UpdateDate().Hour(), 14);
  EXPECT_FALSE(service->CheckLocalizationFileFromBuild(*provider));
  EXPECT_EQ(Cache(), kServerTable);
  // 13:00 UTC is later than the applied 12:00 UTC, so now the embedded copy replaces the cache.
  provider->SetUpdateDate(DateTime(2024, 3, 5, 13, 0, 0, DateTimeKind::Utc));
  EXPECT_TRUE(service->CheckLocalizationFileFromBuild(*provider));
  EXPECT_EQ(Cache(), kBuildTable);
  // An undated table stays undated in a zone west of UTC too.
  ScopedZone::Set("XYZ+5");
  // Five hours west of UTC, converting MinValue to UTC would move it to 05:00 of that day, which
  // reads as later than MinValue. That shift must not turn a missing date into a new one.
  const auto undated = AddStreamingTable("Extra", "Extra.csv", "Key,English\n,en\n,\nBye,Bye\n");
  EXPECT_FALSE(service->CheckLocalizationFileFromBuild(*undated));
}

TEST_F(LocalizationsServiceTest, UpdateDetailsAreFoundByTheTablesId) {
  const std::vector<LocalizationUpdateDetails> details = {
      {"Other", "a", 1}, {"Local", "b", 2}, {"Local", "c", 3}};
  // Of two entries with the same id the first one wins.
  EXPECT_EQ(LocalizationsService::GetLocalizationUpdateDetails("Local", details)->Url, "b");
  // Ids are compared with case. No match and no details at all both give an empty result.
  EXPECT_FALSE(LocalizationsService::GetLocalizationUpdateDetails("local", details));
  EXPECT_FALSE(LocalizationsService::GetLocalizationUpdateDetails("Local", std::nullopt));
  const LocalizationUpdateDetails second{"", "", 1000};
  // 1000 milliseconds after the start of 1970 is one second past midnight, in UTC.
  EXPECT_EQ(second.Date(), DateTime(1970, 1, 1, 0, 0, 1));
  EXPECT_EQ(second.Date().Kind(), DateTimeKind::Utc);
  const LocalizationUpdateDetails beyond{"", "", INT64_MAX};
  // A value too large for a date becomes MinValue instead of overflowing into some valid date.
  EXPECT_EQ(beyond.Date(), DateTime::MinValue());
}

}  // namespace
}  // namespace RareRar::Code::Localizations
