// The scene loader, device queries, permissions and notification settings.
#include "framework/engine/SceneLoader.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/engine/AndroidPermissionsManager.h"
#include "framework/engine/DeviceUtil.h"
#include "framework/engine/PushNotifications.h"
#include "platform/device/DeviceBuild.h"
#include "platform/device/DevicePermissions.h"
#include "platform/engine/Application.h"
#include "platform/engine/Screen.h"
#include "platform/engine/SystemInfo.h"
#include "platform/testing/EngineTest.h"

namespace Quarn::Engine {
namespace {

using Platform::Scene;

// Registers two scenes whose builders count their runs in builds, while the callbacks of the tests
// write to calls. Keeping the two apart lets a test tell how often a scene was built from how many
// callbacks were served.
class SceneLoaderTest : public Platform::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The waiting list is reached through a static method, so it outlives a single test. The
    // callbacks stored in it capture the fixture's members by reference, so an entry left over
    // would refer to a fixture that is gone.
    SceneLoader::CallbacksLoadingScenes().clear();
    for (const char* path :
         {"Assets/Scenes/Tiles/Forest.unity", "Assets/Scenes/Tiles/Lake.unity"}) {
      // The path is captured by value and points to a string literal, so it stays valid when the
      // builder runs after this loop has ended.
      Platform::SceneManager::RegisterScene(path, [this, path](Scene) {
        ++builds[path];
        Platform::GameObject::Create("Root");
      });
    }
  }
  void TearDown() override {
    SceneLoader::CallbacksLoadingScenes().clear();
    EngineTest::TearDown();
  }
  // Keyed by the full path given to RegisterScene, not by the short scene name.
  std::map<std::string, int> builds;
  std::vector<std::string> calls;
};

constexpr const char* kForest = "Assets/Scenes/Tiles/Forest.unity";
constexpr const char* kLake = "Assets/Scenes/Tiles/Lake.unity";

// Both requests are made before any time passes, so the second joins the load already under way.
// One build then serves both callbacks, in the order they were added. The scene they receive is
// named Forest, the file name without folder and extension.
TEST_F(SceneLoaderTest, OneLoadServesEveryWaitingCallbackInOrder) {
  SceneLoader::Instance()->LoadScene(kForest, [&](Scene s) { calls.push_back("a " + s.Name()); });
  SceneLoader::Instance()->LoadScene(kForest, [&](Scene s) { calls.push_back("b " + s.Name()); });
  StepSeconds(0.2f);
  EXPECT_EQ(builds[kForest], 1);
  EXPECT_EQ(calls, (std::vector<std::string>{"a Forest", "b Forest"}));
  // Served once: the list stays, empty.
  EXPECT_TRUE(SceneLoader::CallbacksLoadingScenes().at(kForest).empty());
  // The builder creates one Root per run, so a second load of the same scene would show up here as
  // well.
  EXPECT_EQ(Platform::SceneManager::GetSceneByName("Forest").RootCount(), 1);
}

TEST_F(SceneLoaderTest, ASingleLoadDropsTheCallbacksOfOtherScenes) {
  // Lake is still waiting when Forest is requested. The Single mode of the second request discards
  // Lake's callback, so only "forest" is recorded.
  SceneLoader::Instance()->LoadScene(kLake, [&](Scene) { calls.push_back("lake"); });
  SceneLoader::Instance()->LoadScene(
      kForest, [&](Scene) { calls.push_back("forest"); }, Platform::LoadSceneMode::Single);
  StepSeconds(0.2f);
  EXPECT_EQ(calls, (std::vector<std::string>{"forest"}));
}

TEST_F(SceneLoaderTest, AFailingCallbackIsLoggedAndTheOthersRun) {
  // The exception must be caught around each callback separately. If it left the loop that serves
  // the list, the second callback would not run.
  SceneLoader::Instance()->LoadScene(kForest, [](Scene) { throw std::runtime_error("broken"); });
  SceneLoader::Instance()->LoadScene(kForest, [&](Scene) { calls.push_back("after"); });
  StepSeconds(0.2f);
  EXPECT_EQ(calls, (std::vector<std::string>{"after"}));
  EXPECT_TRUE(ExpectLog("broken", Platform::LogType::Error));
}

TEST_F(SceneLoaderTest, AnUnknownSceneIsLoggedAndItsCallbacksDropped) {
  SceneLoader::Instance()->LoadScene("Assets/Scenes/Nowhere.unity",
                                     [&](Scene) { calls.push_back("x"); });
  // The error is expected before any step, so the failure is reported inside LoadScene itself. The
  // whole entry goes from the map, unlike a served scene, which keeps its key with an empty list.
  EXPECT_TRUE(ExpectLog("could not be loaded", Platform::LogType::Error));
  EXPECT_FALSE(SceneLoader::CallbacksLoadingScenes().contains("Assets/Scenes/Nowhere.unity"));
  StepSeconds(0.2f);
  EXPECT_TRUE(calls.empty());
}

TEST_F(SceneLoaderTest, UnloadCallsBackOnceDoneAndNeverForASceneNotLoaded) {
  SceneLoader::Instance()->LoadScene(kForest);
  StepSeconds(0.2f);
  // Lake is registered but was not loaded, so its callback must stay silent. Scenes are named here
  // by their short name, where LoadScene takes the path.
  SceneLoader::Instance()->UnloadScene(std::string_view("Lake"),
                                       [&](Scene) { calls.push_back("lake"); });
  SceneLoader::Instance()->UnloadScene(std::string_view("Forest"),
                                       [&](Scene s) { calls.push_back(s.Name()); });
  StepSeconds(0.2f);
  EXPECT_EQ(calls, (std::vector<std::string>{"Forest"}));
  EXPECT_FALSE(Platform::SceneManager::GetSceneByName("Forest").IsLoaded());
}

// Swaps the permission service for a recording one, so that tests can set the answers and read
// back which requests were made.
class DeviceTest : public Platform::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    permissions = std::make_shared<Platform::Device::RecordingDevicePermissions>();
    // SetPermissions returns the service it replaces; it is kept so that TearDown can put it back
    // for later tests.
    previous = Platform::Device::SetPermissions(permissions);
  }
  void TearDown() override {
    Platform::Device::SetPermissions(previous);
    // One test sets the API level, which is global and would otherwise carry over into the next.
    Platform::Device::DeviceBuild::ResetApiLevel();
    EngineTest::TearDown();
  }
  std::shared_ptr<Platform::Device::RecordingDevicePermissions> permissions;
  std::shared_ptr<Platform::Device::IDevicePermissions> previous;
};

// The longer side is divided by the shorter, so turning the device changes nothing. 1920 x 1200
// gives 1.6 and is a tablet, while 1510 x 900 gives about 1.68 and is a phone; the limit lies
// between them.
TEST_F(DeviceTest, TabletsByTheirSidesRatio) {
  struct Case {
    int width, height;
    bool tablet;
  };
  for (const Case c : {Case{2048, 1536, true},
                       {1920, 1200, true},
                       {1536, 2048, true},
                       {1920, 1080, false},
                       {2340, 1080, false},
                       {1510, 900, false},
                       {900, 1510, false}}) {
    Platform::Screen::SetResolution(c.width, c.height, true);
    EXPECT_EQ(DeviceUtil::IsTablet(), c.tablet) << c.width << " x " << c.height;
    EXPECT_EQ(DeviceUtil::GetDeviceType(), c.tablet ? "Tablet" : "Mobile");
  }
}

TEST_F(DeviceTest, PropertiesInOrderWithoutHardwareIdentifiers) {
  Platform::SystemInfo::SetOperatingSystem("Android OS 13");
  Platform::SystemInfo::SetDeviceModel("Pixel");
  // The two false flags leave out the last two entries, idfa and imei, which the default arguments
  // add at the end.
  const DeviceUtil::Properties six = DeviceUtil::GetDeviceProperties(false, false);
  const DeviceUtil::Properties expected{
      {"osFamily", "Android"},
      {"osVersion", "Android OS 13"},
      {"model", "Pixel"},
      {"idfv", ""},
      {"adid", ""},
      {"android_id", Platform::SystemInfo::DeviceUniqueIdentifier()}};
  EXPECT_EQ(six, expected);
  EXPECT_FALSE(six.back().second.empty());  // the app's install id
  const DeviceUtil::Properties all = DeviceUtil::GetDeviceProperties();
  // An assertion that ends the test is needed here, because the next lines index entries 6 and 7.
  ASSERT_EQ(all.size(), 8u);
  EXPECT_EQ(all[6], (std::pair<std::string, std::string>{"idfa", ""}));
  EXPECT_EQ(all[7], (std::pair<std::string, std::string>{"imei", ""}));
}

TEST_F(DeviceTest, PermissionsAndTheNotificationSettings) {
  using Android::AndroidPermissionsManager;
  permissions->Granted = {"android.permission.RECORD_AUDIO"};
  EXPECT_TRUE(AndroidPermissionsManager::IsPermissionGranted("android.permission.RECORD_AUDIO"));
  EXPECT_FALSE(AndroidPermissionsManager::IsPermissionGranted("android.permission.CAMERA"));
  std::vector<std::string> answers;
  // The answer for a permission that is not in Granted. POST_NOTIFICATIONS is not listed there, so
  // of the three callbacks just the third one is called, and that without a frame step.
  permissions->AnswerOtherwise = Platform::Device::PermissionAnswer::DeniedAndDontAskAgain;
  AndroidPermissionsManager::RequestPushNotifications(
      [&](std::string p) { answers.push_back("granted " + p); },
      [&](std::string p) { answers.push_back("denied " + p); },
      [&](std::string p) { answers.push_back("never " + p); });
  EXPECT_EQ(answers, (std::vector<std::string>{"never android.permission.POST_NOTIFICATIONS"}));
  // The two IsPermissionGranted checks above leave no trace here, so checking does not ask the
  // user.
  EXPECT_EQ(permissions->Requests,
            (std::vector<std::string>{"android.permission.POST_NOTIFICATIONS"}));

  Platform::Device::DeviceBuild::SetApiLevel(30);
  EXPECT_EQ(AndroidPermissionsManager::GetSDKInt(), 30);

  permissions->Notifications = Platform::Device::NotificationPermission::Denied;
  EXPECT_FALSE(Notifications::PushNotifications::IsAllowed());
  EXPECT_TRUE(ExpectLog("Notification permission: Denied"));
  permissions->Notifications = Platform::Device::NotificationPermission::Allowed;
  EXPECT_TRUE(Notifications::PushNotifications::IsAllowed());
  Platform::Application::SetIdentifier("com.example.app");
  Notifications::PushNotifications::OpenAppNotificationSettings();
  EXPECT_EQ(permissions->SettingsRequests, (std::vector<std::string>{"com.example.app"}));
}

}  // namespace
}  // namespace Quarn::Engine
