#include <gtest/gtest.h>

#include <fstream>

#include "platform/assets/Resources.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferencesStore.h"
#include "shell/app/Config.h"
#include "tests/shell/app/ShellAppTest.h"

namespace Velmoor::App::Testing {
namespace {

// Resources of its own: a configuration whose release environment has main addresses "m1", "m2"
// and additional ones as the case says, and a development environment.
class ConfigTest : public ShellAppTest {
 protected:
  void Write(const std::string& additional) {
    const auto folder = TempFolder() / "Resources" / "Configs";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "Config.asset.json") << R"({"type": "Velmoor.App.Config", "fields": {
      "_envConfig": {"asset": "Configs/Release"},
      "_envConfigSettings": {"Release": {"asset": "Configs/Release"},
                             "Develpment": {"asset": "Configs/Development"}}}})";
    std::ofstream(folder / "Release.asset.json")
        << R"({"type": "Velmoor.App.EnvSpecificConfig", "fields": {
      "_remoteServiceEndPoints": ["m1", "m2"],
      "_additionalRemotePointSettings": {"_remoteServiceEndPoints": )"
        << additional << "}}}";
    std::ofstream(folder / "Development.asset.json")
        << R"({"type": "Velmoor.App.EnvSpecificConfig", "fields": {"_enableDebugButtons": true}})";
    Platform::Resources::SetRoot(TempFolder() / "Resources");
  }
  static int StoredSwitch() {
    return Platform::PlayerPrefs::GetInt(std::string(Config::RemoteEndPointIndex_PrefsKey), 0);
  }
};

struct SwitchCase {
  const char* name;
  int switches;
  const char* additional;
  bool testServer;
  std::vector<std::string> endPoints;
};

class ConfigSwitchTest : public ConfigTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(ConfigSwitchTest, TheStoredSwitchPicksTheAddressList) {
  Write(GetParam().additional);
  for (int i = 0; i < GetParam().switches; ++i) Config::SwitchServer();
  EXPECT_EQ(StoredSwitch(), GetParam().switches % 2);
  EXPECT_EQ(Config::IsTestServer(), GetParam().testServer);
  EXPECT_EQ(Config::GetRemoteServiceEndPoint(), GetParam().endPoints);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConfigSwitchTest,
    ::testing::Values(SwitchCase{"Absent", 0, R"(["t1"])", false, {"m1", "m2"}},
                      SwitchCase{"Switched", 1, R"(["t1"])", true, {"t1"}},
                      SwitchCase{"SwitchedTwice", 2, R"(["t1"])", false, {"m1", "m2"}},
                      SwitchCase{"SwitchedWithoutAdditional", 1, "[]", false, {"m1", "m2"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConfigTest, TheSwitchSurvivesARestart) {
  Write(R"(["t1"])");
  Config::SwitchServer();
  Platform::PlayerPrefs::Close();
  Platform::PlayerPrefs::SetStore(std::make_shared<Platform::PreferencesStore>(PrefsFile()));
  EXPECT_EQ(StoredSwitch(), 1);
  EXPECT_TRUE(Config::IsTestServer());
}

TEST_F(ConfigTest, DebugButtonsAndTheLiveEnvironment) {
  Write("[]");
  const auto config = Config::Instance();
  ASSERT_TRUE(config);
  EXPECT_TRUE(config->IsLiveConfig());
  EXPECT_FALSE(config->EnableDebugButtons());
  config->EnableDebugButtonsInRuntime = true;
  EXPECT_TRUE(config->EnableDebugButtons()) << "the run-time switch alone";
  config->EnableDebugButtonsInRuntime = false;
  config->SetEnvConfig(true);
  EXPECT_FALSE(config->IsLiveConfig());
  EXPECT_TRUE(config->EnableDebugButtons());
  config->SetEnvConfig(false);
  EXPECT_TRUE(config->IsLiveConfig());
  EXPECT_EQ(config->InternetConnectionWaitTimout(), 15.0f) << "the default of an unset asset";
  EXPECT_EQ(config->AssetBundleVersion(), 1);
}

}  // namespace
}  // namespace Velmoor::App::Testing
