/*
 * Pins down how StorageService keeps values in PlayerPrefs: the tests write through the service,
 * then read the raw entry or read back through the service. Floats and booleans turn out to be
 * texts there, while integers are integer entries, so the stored form is checked as well as the
 * round trip. The last test turns to StorageUtil, which either joins a relative path to the data
 * folder or answers with an empty text and an error log.
 */
#include "framework/storage/StorageService.h"

#include <gtest/gtest.h>

#include <string>

#include "base/CultureInfo.h"
#include "base/Errors.h"
#include "framework/core/services/ServiceContainer.h"
#include "framework/storage/StorageUtil.h"
#include "platform/engine/Application.h"
#include "platform/prefs/PlayerPrefs.h"
#include "tests/framework/storage/StorageTestSupport.h"

namespace Quarn::StorageTests {
namespace {

using Platform::PlayerPrefs;
using Storage::StorageService;

class StorageServiceTest : public StorageTest {
 protected:
  StorageService storage;
};

TEST_F(StorageServiceTest, FloatsAreInvariantTextsWhateverTheCulture) {
  const Base::CultureInfo& before = Base::CultureInfo::CurrentCulture();
  // German writes 2.5 as "2,5", so a format that followed the culture would show up here. The
  // checks up to the restore are EXPECT, not ASSERT, so a failing one still lets the old culture
  // be put back.
  Base::CultureInfo::SetCurrentCulture(Base::CultureInfo::Get("de-DE"));
  storage.SetFloat("volume", 2.5f);
  storage.SetFloat("huge", 1e20f);
  EXPECT_EQ(PlayerPrefs::GetString("volume"), "2.5");
  EXPECT_EQ(PlayerPrefs::GetString("huge"), "1E+20");
  EXPECT_EQ(storage.GetFloat("volume"), 2.5f);
  Base::CultureInfo::SetCurrentCulture(before);

  EXPECT_EQ(storage.GetFloat("absent"), 0.0f);
  // An absent key and an empty text both read as 0, but a text that is no number throws instead of
  // passing for 0.
  storage.Set("empty", "");
  EXPECT_EQ(storage.GetFloat("empty"), 0.0f);
  storage.Set("word", "two");
  EXPECT_THROW(storage.GetFloat("word"), Base::FormatException);
}

TEST_F(StorageServiceTest, OnlyTheTextOneReadsTrue) {
  storage.SetBool("yes", true);
  storage.SetBool("no", false);
  EXPECT_EQ(PlayerPrefs::GetString("yes"), "1");
  EXPECT_EQ(PlayerPrefs::GetString("no"), "0");
  EXPECT_EQ(storage.Get("yes"), "1");
  const struct {
    const char* text;
    bool expected;
  } cases[] = {{"1", true}, {"0", false}, {"true", false}, {" 1", false}, {"1 ", false}};
  // The match is exact: nothing is trimmed and the word "true" does not count, so " 1" reads
  // false.
  for (const auto& c : cases) {
    storage.Set("flag", c.text);
    EXPECT_EQ(storage.GetBool("flag"), c.expected) << c.text;
  }
  EXPECT_FALSE(storage.GetBool("absent"));
}

TEST_F(StorageServiceTest, IntegersAreIntegerEntriesAndAbsentKeysReadEmpty) {
  storage.SetInt("count", -7);
  EXPECT_EQ(PlayerPrefs::GetInt("count"), -7);
  EXPECT_EQ(storage.GetInt("count"), -7);
  EXPECT_EQ(storage.GetInt("absent"), 0);
  // Get gives "" for an absent key and for a stored empty text; Exists is what tells the two
  // apart.
  EXPECT_EQ(storage.Get("absent"), "");
  EXPECT_FALSE(storage.Exists("absent"));
  storage.Set("text", "");
  EXPECT_TRUE(storage.Exists("text"));
  EXPECT_TRUE(storage.Exists("count"));  // whatever its kind
}

TEST_F(StorageServiceTest, DeletesOneKeyOrTheWholeStore) {
  storage.Set("a", "1");
  storage.Set("b", "2");
  // Written past the service, to show that Clear() without a key empties the whole of PlayerPrefs
  // and not just what the service wrote.
  PlayerPrefs::SetString("other.owner", "kept?");
  storage.Remove("a");
  storage.Clear("missing");
  EXPECT_FALSE(storage.Exists("a"));
  storage.Clear("b");
  EXPECT_FALSE(storage.Exists("b"));
  storage.Save();
  storage.Clear();
  EXPECT_FALSE(PlayerPrefs::HasKey("other.owner"));
}

TEST_F(StorageServiceTest, IsFoundAsTheStorageInterfaceAndNamesItself) {
  auto service = std::make_shared<StorageService>();
  Service::ServiceContainer::Add("Permanent", service);
  EXPECT_EQ(Service::IService::Get<Storage::IStorageService>(), service);
  EXPECT_EQ(service->Layer(), "Permanent");
  EXPECT_EQ(service->LogName(), "StorageService");
  EXPECT_FALSE(service->LogColor().has_value());
  // The container is reached through static calls, so the layer is disposed here to keep this
  // service out of later tests.
  Service::ServiceContainer::Dispose("Permanent");
}

TEST_F(StorageServiceTest, PathsInStorageStayInTheDataFolder) {
  const auto folder = Platform::Application::PersistentDataPath();
  EXPECT_EQ(Storage::StorageUtil::GetPathInStorage("saves/a.json"),
            (folder / "saves" / "a.json").string());
  // "saves/../../a.json" enters one folder and climbs two, ending outside. Read with backslashes
  // as separators, the last path would end at b inside the folder, and it is refused all the same.
  for (const char* refused : {"../a.json", "saves/../../a.json", "/etc/passwd", "a\\..\\b"}) {
    // Clearing per path makes the count of 1 belong to that path alone.
    ClearLog();
    EXPECT_EQ(Storage::StorageUtil::GetPathInStorage(refused), "") << refused;
    EXPECT_EQ(CountLog("Refused the path", Platform::LogType::Error), 1) << refused;
  }
}

}  // namespace
}  // namespace Quarn::StorageTests
