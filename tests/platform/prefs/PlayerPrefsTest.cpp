/*
 * Checks the static PlayerPrefs calls and where they end up. With a store set, by Open() or
 * SetStore(), calls go to that store; without one they go to a fallback in memory, which warns
 * once and is dropped on Close(). The tests switch between these states and look at both the
 * static side and the store itself.
 */
#include "platform/prefs/PlayerPrefs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/prefs/PreferencesStore.h"
#include "tests/platform/prefs/PrefsTestSupport.h"

namespace Platform {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using Testing::LogCapture;
using Testing::TempFolder;

// PlayerPrefs keeps its store in static state, so it is closed on both sides of a test to keep
// values from leaking into the next. The destructor body runs before the members are destroyed, so
// the store is closed while the folder still exists.
class PlayerPrefsTest : public ::testing::Test {
 protected:
  PlayerPrefsTest() { PlayerPrefs::Close(); }
  ~PlayerPrefsTest() override { PlayerPrefs::Close(); }

  std::filesystem::path File() const { return folder_.Path() / "prefs.sqlite"; }

  TempFolder folder_;
  LogCapture log_;
};

TEST_F(PlayerPrefsTest, WithoutAStoreValuesStayInMemoryWithOneWarning) {
  EXPECT_EQ(PlayerPrefs::Store(), nullptr);
  PlayerPrefs::SetInt("level", 3);
  PlayerPrefs::SetFloat("volume", 0.5f);
  PlayerPrefs::SetString("name", "Ada");
  PlayerPrefs::Save();
  EXPECT_EQ(PlayerPrefs::GetInt("level"), 3);
  EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.5f);
  EXPECT_EQ(PlayerPrefs::GetString("name"), "Ada");
  PlayerPrefs::DeleteKey("name");
  EXPECT_FALSE(PlayerPrefs::HasKey("name"));
  PlayerPrefs::DeleteAll();
  EXPECT_FALSE(PlayerPrefs::HasKey("level"));

  // Nine calls or so went to the fallback, but the warning belongs to the fallback and not to the
  // call.
  EXPECT_THAT(log_.Warnings(), ElementsAre(HasSubstr("no preferences store is open")));
  EXPECT_THAT(log_.Errors(), IsEmpty());
  // The in-memory name must not end up as a real file in the working directory.
  EXPECT_FALSE(std::filesystem::exists(":memory:"));
}

TEST_F(PlayerPrefsTest, OpenedStoreReceivesTheCallsAndKeepsThemInItsFile) {
  PlayerPrefs::SetInt("before open", 1);  // fallback: never reaches the file
  const auto store = PlayerPrefs::Open(File());
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(PlayerPrefs::Store(), store);
  EXPECT_FALSE(PlayerPrefs::HasKey("before open"));

  PlayerPrefs::SetString("name", "Ada");
  EXPECT_EQ(store->GetString("name"), "Ada");
  store->SetInt("level", 4);
  EXPECT_EQ(PlayerPrefs::GetInt("level"), 4);

  PlayerPrefs::Close();
  EXPECT_EQ(PlayerPrefs::Store(), nullptr);
  EXPECT_FALSE(PlayerPrefs::HasKey("name"));  // a fresh fallback

  PlayerPrefs::Open(File());
  EXPECT_EQ(PlayerPrefs::GetString("name"), "Ada");
  EXPECT_EQ(PlayerPrefs::GetInt("level"), 4);
  EXPECT_FALSE(PlayerPrefs::HasKey("before open"));
  // The first fallback began with the write before Open(), the second with the read after Close().
  EXPECT_EQ(log_.Warnings().size(), 2u);  // one per fallback
}

TEST_F(PlayerPrefsTest, SetStoreReplacesTheCurrentStore) {
  auto first = std::make_shared<PreferencesStore>(":memory:");
  auto second = std::make_shared<PreferencesStore>(":memory:");
  PlayerPrefs::SetStore(first);
  PlayerPrefs::SetInt("k", 1);
  PlayerPrefs::SetStore(second);
  PlayerPrefs::SetInt("k", 2);
  EXPECT_EQ(first->GetInt("k"), 1);
  EXPECT_EQ(second->GetInt("k"), 2);
  // A null store means the same as none: the reads go to a new fallback, which knows nothing of
  // "k".
  PlayerPrefs::SetStore(nullptr);
  EXPECT_EQ(PlayerPrefs::Store(), nullptr);
  EXPECT_EQ(PlayerPrefs::GetInt("k", -1), -1);
}

}  // namespace
}  // namespace Platform
