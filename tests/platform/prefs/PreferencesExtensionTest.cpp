/*
 * Checks that the preferences extension ties the PlayerPrefs store to the life of an Engine:
 * constructing the engine opens it and destroying the engine closes it. The engine's persistent
 * data folder decides the default file, and an argument to the extension replaces it.
 */
#include "platform/prefs/PreferencesExtension.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <utility>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferencesStore.h"

namespace Platform {
namespace {

class PreferencesExtensionTest : public ::testing::Test {
 protected:
  // Only a path is chosen here, with a random suffix to keep runs apart; the fixture does not
  // create the folder.
  PreferencesExtensionTest()
      : folder_(std::filesystem::temp_directory_path() /
                ("funvale-prefs-extension-" + std::to_string(std::random_device{}()))) {
    PlayerPrefs::Close();
  }
  // The store is closed before its folder is removed. The error_code overload reports failure
  // without throwing, which a destructor must not do.
  ~PreferencesExtensionTest() override {
    PlayerPrefs::Close();
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }

  EngineOptions Options(ExtensionEntry preferences) const {
    EngineOptions options;
    options.persistentDataPath = folder_;
    options.extensions = {std::move(preferences)};
    return options;
  }

  std::filesystem::path folder_;
};

TEST_F(PreferencesExtensionTest, OpensTheStoreInThePersistentFolderForTheEnginesLife) {
  {
    Engine engine(Options(PreferencesExtension()));
    EXPECT_EQ(Application::PersistentDataPath(), folder_);
    ASSERT_NE(PlayerPrefs::Store(), nullptr);
    EXPECT_TRUE(std::filesystem::exists(folder_ / "prefs.sqlite"));
    PlayerPrefs::SetInt("level", 7);
  }
  // The inner scope has destroyed the first engine, so the value read below has to come from the
  // file.
  EXPECT_EQ(PlayerPrefs::Store(), nullptr);
  Engine again(Options(PreferencesExtension()));
  EXPECT_EQ(PlayerPrefs::GetInt("level"), 7);
}

TEST_F(PreferencesExtensionTest, AFileOfItsOwnOrMemory) {
  {
    Engine engine(Options(PreferencesExtension(folder_ / "other.sqlite")));
    ASSERT_NE(PlayerPrefs::Store(), nullptr);
    EXPECT_TRUE(std::filesystem::exists(folder_ / "other.sqlite"));
  }
  Engine engine(Options(PreferencesExtension(":memory:")));
  ASSERT_NE(PlayerPrefs::Store(), nullptr);
  PlayerPrefs::SetInt("level", 2);
  // A path given to the extension replaces the default file, so neither engine may have created
  // it.
  EXPECT_FALSE(std::filesystem::exists(folder_ / "prefs.sqlite"));
  EXPECT_FALSE(std::filesystem::exists(":memory:"));
}

TEST_F(PreferencesExtensionTest, AnEngineWithoutItOpensNoStore) {
  EngineOptions options;
  options.persistentDataPath = folder_;
  Engine engine(options);
  EXPECT_EQ(PlayerPrefs::Store(), nullptr);
  EXPECT_FALSE(std::filesystem::exists(folder_ / "prefs.sqlite"));
}

}  // namespace
}  // namespace Platform
