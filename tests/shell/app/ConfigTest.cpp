/*
 * Checks which service addresses the configuration hands out and when it allows debug buttons.
 * Write creates small JSON assets in the test's temporary folder and makes that folder the
 * resource root, so it runs before Config is used. The server switch lives in the player
 * preferences, which is why the tests read it there as well as through Config. The last test takes
 * the shipped development environment instead and redirects its addresses with UseBackend.
 */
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
  // The argument is pasted into the JSON unquoted, so it must itself be a JSON array such as
  // ["t1"] or []. The three braces after it close the settings, the fields and the asset.
  void Write(const std::string& additional) {
    const auto folder = TempFolder() / "Resources" / "Configs";
    std::filesystem::create_directories(folder);
    // Each stream is a temporary that closes at the end of its statement, so the files are
    // complete on disk before the root is set. "_envConfig" names the release asset, which makes
    // release the starting environment.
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
  // Bypasses Config to see the stored value itself; a key that was never written reads as 0, the
  // unswitched state.
  static int StoredSwitch() {
    return Platform::PlayerPrefs::GetInt(std::string(Config::RemoteEndPointIndex_PrefsKey), 0);
  }
};

// One row: how many times to switch, the additional address list as JSON text, and the expected
// answers.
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
  // The switch toggles between 0 and 1, so two calls store 0 again. Stored value and test server
  // can differ: with an empty additional list one call stores 1, yet IsTestServer stays false and
  // the main addresses are used.
  EXPECT_EQ(StoredSwitch(), GetParam().switches % 2);
  EXPECT_EQ(Config::IsTestServer(), GetParam().testServer);
  EXPECT_EQ(Config::GetRemoteServiceEndPoint(), GetParam().endPoints);
}

// GoogleTest builds the test names from these, so they must be unique and free of spaces and
// punctuation.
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
  // Closing the store and opening a new one on the same file leaves only what reached the disk, as
  // a restart would.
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
  // Either source is enough: this flag, or the environment's own setting. Release has no such
  // setting, so here the flag decides alone; below, with the flag off, development still answers
  // true.
  config->EnableDebugButtonsInRuntime = true;
  EXPECT_TRUE(config->EnableDebugButtons()) << "the run-time switch alone";
  config->EnableDebugButtonsInRuntime = false;
  // True selects the development environment and false returns to release.
  config->SetEnvConfig(true);
  EXPECT_FALSE(config->IsLiveConfig());
  EXPECT_TRUE(config->EnableDebugButtons());
  config->SetEnvConfig(false);
  EXPECT_TRUE(config->IsLiveConfig());
  EXPECT_EQ(config->InternetConnectionWaitTimout(), 15.0f) << "the default of an unset asset";
  EXPECT_EQ(config->AssetBundleVersion(), 1);
}

// --backend over the shipped development environment: every address of the development backend,
// the files and pictures it serves included, moves to the given one; others stay.
TEST_F(ConfigTest, TheBackendOptionMovesEveryAddressOfTheDevelopmentBackend) {
  Platform::Resources::AddRoot(std::filesystem::path(FUNVALE_CONTENT_DIR) / "Resources");
  const auto env = Platform::Resources::Load<EnvSpecificConfig>("Configs/EnvDevelopment");
  ASSERT_TRUE(env);
  const std::string lecture = "http://127.0.0.1:8480/files/Nestora/counting_games.ktx";
  EXPECT_EQ(env->BackendAddress(lecture), lecture) << "nothing moves before UseBackend";
  EXPECT_EQ(env->TestGatewayUrl(), "http://127.0.0.1:8480/");

  const std::string backend = "http://127.0.0.1:40123";
  // The given address, path included, replaces the service addresses, the connection check and the
  // gateway. For other addresses only scheme, host and port are replaced and their own path is
  // kept, so a file stays under /files/ and does not end up under /api/.
  env->UseBackend(backend + "/api/");
  EXPECT_EQ(env->RemoteServiceEndPoints(), std::vector<std::string>{backend + "/api/"});
  EXPECT_EQ(env->AdditionalRemotePointSettings().ServiceEndPoints(),
            std::vector<std::string>{backend + "/api/"});
  EXPECT_EQ(env->ConnectionCheckUrls(), std::vector<std::string>{backend + "/api/"});
  EXPECT_EQ(env->TestGatewayUrl(), backend + "/api/");
  EXPECT_FALSE(env->OfflineMode());
  // Ports 8480 and 8481 both belong to the development backend and move. The match must end at a
  // path, a query or the end of the text, so port 84801 stays although it begins with 8480.
  // Another scheme, another host, a relative path and an empty string come back unchanged.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {lecture, backend + "/files/Nestora/counting_games.ktx"},
      {"http://127.0.0.1:8480/files/Worksheets/", backend + "/files/Worksheets/"},
      {"http://127.0.0.1:8481/api/", backend + "/api/"},
      {"http://127.0.0.1:8480", backend},
      {"http://127.0.0.1:8480?x=1", backend + "?x=1"},
      {"http://127.0.0.1:84801/files/a.ktx", "http://127.0.0.1:84801/files/a.ktx"},
      {"https://127.0.0.1:8480/files/a.ktx", "https://127.0.0.1:8480/files/a.ktx"},
      {"https://files.example/Worksheets/", "https://files.example/Worksheets/"},
      {"files/Worksheets/", "files/Worksheets/"},
      {"", ""},
  };
  for (const auto& [address, expected] : cases)
    EXPECT_EQ(env->BackendAddress(address), expected) << address;

  // A second backend for the run takes over the first one's addresses too.
  env->UseBackend("http://127.0.0.1:40124/");
  // The original address still moves, now to the second backend, and so does one that already
  // points at the first.
  EXPECT_EQ(env->BackendAddress(lecture),
            "http://127.0.0.1:40124/files/Nestora/counting_games.ktx");
  EXPECT_EQ(env->BackendAddress(backend + "/files/a.ktx"), "http://127.0.0.1:40124/files/a.ktx");
}

}  // namespace
}  // namespace Velmoor::App::Testing
