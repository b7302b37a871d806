/*
 * Checks engine state that is reached through static calls: data folders, the device id,
 * application events, the screen and the layers, along with the mapping from locale names to
 * languages. The tests lean on the fixture's SetUp and TearDown to start afresh, and the device id
 * test calls the two by hand to stand for a restart.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/engine/Application.h"
#include "platform/engine/InputSettings.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Screen.h"
#include "platform/engine/SystemInfo.h"
#include "platform/testing/EngineTest.h"

namespace Platform::Testing {
namespace {

using ApplicationTest = EngineTest;

TEST_F(ApplicationTest, FoldersAreTheTestsTemporaryFolderAndRemovedAfterwards) {
  EXPECT_EQ(Application::PersistentDataPath(), TempFolder() / "persistent");
  EXPECT_EQ(Application::Platform(), RuntimePlatform::LinuxPlayer);
  EXPECT_TRUE(Application::IsPlaying());
  Application::SetPlatform(RuntimePlatform::Android);
  EXPECT_EQ(Application::Platform(), RuntimePlatform::Android);
}

TEST_F(ApplicationTest, DeviceIdIsMadeOnceAndKeptInTheDataFolder) {
  std::string id = SystemInfo::DeviceUniqueIdentifier();
  EXPECT_EQ(id.size(), 32u);
  EXPECT_EQ(SystemInfo::DeviceUniqueIdentifier(), id);
  std::ifstream stored(Application::PersistentDataPath() / "device-id");
  std::string line;
  std::getline(stored, line);
  EXPECT_EQ(line, id);
  // A fresh engine over the same folder reads the same id back.
  TearDown();
  SetUp();
  // The old id is written into the data folder before the first read after the restart, since a
  // read that finds no id would make a new one.
  std::filesystem::create_directories(Application::PersistentDataPath());
  std::ofstream(Application::PersistentDataPath() / "device-id") << id << "\n";
  EXPECT_EQ(SystemInfo::DeviceUniqueIdentifier(), id);
  // A damaged file is replaced by a new id.
  std::filesystem::create_directories(TempFolder() / "other");
  std::ofstream(TempFolder() / "other" / "device-id") << "not an id\n";
  // A new data path must also make the engine look for the id again; an id still held from the old
  // folder would come back unchanged.
  Application::SetPersistentDataPath(TempFolder() / "other");
  std::string fresh = SystemInfo::DeviceUniqueIdentifier();
  EXPECT_EQ(fresh.size(), 32u);
  EXPECT_NE(fresh, id);
  std::ifstream replaced(TempFolder() / "other" / "device-id");
  std::getline(replaced, line);
  EXPECT_EQ(line, fresh);
}

TEST_F(ApplicationTest, EventsUrlsAndLogForwarding) {
  int lowMemory = 0, quitting = 0, messages = 0;
  Application::LowMemory().Subscribe([&] { ++lowMemory; });
  Application::Quitting().Subscribe([&] { ++quitting; });
  auto sub = Application::LogMessageReceived().Subscribe(
      [&](const std::string&, const std::string&, LogType) { ++messages; });
  Application::SimulateLowMemory();
  Application::OpenURL("https://example.org/help");
  Application::Quit();
  sub.Dispose();
  EXPECT_EQ(lowMemory, 1);
  EXPECT_EQ(quitting, 1);
  // The one message is the line OpenURL logs; the low memory signal and Quit add none.
  EXPECT_EQ(messages, 1);
  EXPECT_EQ(Application::OpenedUrls(), (std::vector<std::string>{"https://example.org/help"}));
  EXPECT_TRUE(ExpectLog("https://example.org/help", LogType::Log));
}

TEST_F(ApplicationTest, SystemLanguageFromLocaleNames) {
  // Chinese is the case here where the region decides: TW gives traditional and CN simplified.
  // C.UTF-8 counts as English, whereas a well-formed name with an unknown language, such as xx_YY,
  // gives Unknown.
  const std::pair<const char*, SystemLanguage> cases[] = {
      {"de_DE.UTF-8", SystemLanguage::German},
      {"pt_BR", SystemLanguage::Portuguese},
      {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
      {"zh_CN", SystemLanguage::ChineseSimplified},
      {"he_IL", SystemLanguage::Hebrew},
      {"C.UTF-8", SystemLanguage::English},
      {"", SystemLanguage::English},
      {"xx_YY", SystemLanguage::Unknown},
  };
  for (auto [locale, language] : cases)
    EXPECT_EQ(SystemLanguageFromLocale(locale), language) << locale;
}

TEST_F(ApplicationTest, ScreenSafeAreaFollowsTheResolutionUntilSet) {
  Screen::SetResolution(1080, 1920, true);
  EXPECT_EQ(Screen::Width(), 1080);
  EXPECT_TRUE(Screen::FullScreen());
  EXPECT_EQ(Screen::SafeArea(), Rect(0, 0, 1080, 1920));
  Screen::SetSafeArea(Rect(80, 0, 1000, 1920));
  Screen::SetResolution(800, 600, false);
  // A safe area set by hand is neither reset nor clipped by a new resolution: it still reaches to
  // 80 + 1000 = 1080 on a screen 800 wide.
  EXPECT_EQ(Screen::SafeArea(), Rect(80, 0, 1000, 1920));
  Screen::SetSleepTimeout(SleepTimeout::NeverSleep);
  EXPECT_EQ(Screen::SleepTimeout(), -1);
  Input::SetMultiTouchEnabled(false);
  EXPECT_FALSE(Input::MultiTouchEnabled());
}

TEST_F(ApplicationTest, LayerNamesAndMasks) {
  EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
  EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
  EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
  EXPECT_EQ(LayerMask::LayerToName(3), "");
  LayerMask::SetLayerName(8, "Cards");
  // A name without a layer adds no bit and no error value: UI gives 32 and Cards 256, so the mask
  // is 288.
  EXPECT_EQ(LayerMask::GetMask({"UI", "Cards", "Nope"}), (1 << 5) | (1 << 8));
  Ref<GameObject> object = CreateObject("O");
  // Layers run from 0 to 31, so 40 is refused with an error and the object keeps layer 0.
  object->SetLayer(40);
  EXPECT_EQ(object->Layer(), 0);
  EXPECT_TRUE(ExpectLog("range [0...31]", LogType::Error));
}

}  // namespace
}  // namespace Platform::Testing
