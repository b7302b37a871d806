/*
 * Checks the local permission device and the device API level, which both take their answers from
 * environment variables. The environment belongs to the whole process, so the fixture unsets the
 * variables after each test. Each change to the API level variable is followed by ResetApiLevel()
 * before the level is read again.
 */
#include "platform/device/DevicePermissions.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/device/DeviceBuild.h"
#include "platform/testing/EngineTest.h"

namespace Platform::Device {
namespace {

class DevicePermissionsTest : public Testing::EngineTest {
 protected:
  DevicePermissionsTest() : EngineTest(ExtensionList{}) {}
  void TearDown() override {
    unsetenv(LocalDevicePermissions::PermissionsSettingName);
    unsetenv(LocalDevicePermissions::NotificationsSettingName);
    unsetenv(DeviceBuild::ApiLevelSettingName);
    // The level is reset once its variable is gone, so a later read cannot pick up this test's
    // value.
    DeviceBuild::ResetApiLevel();
    EngineTest::TearDown();
  }
};

TEST_F(DevicePermissionsTest, TheStandInAnswersFromItsSettingsAndRecordsRequests) {
  // The list is split at the comma and the space before x is trimmed, so both names are granted
  // while CAMERA, which is not listed, is refused.
  setenv(LocalDevicePermissions::PermissionsSettingName, "android.permission.RECORD_AUDIO, x", 1);
  setenv(LocalDevicePermissions::NotificationsSettingName, "denied", 1);
  LocalDevicePermissions local;
  EXPECT_TRUE(local.IsPermissionGranted("android.permission.RECORD_AUDIO"));
  EXPECT_TRUE(local.IsPermissionGranted("x"));
  EXPECT_FALSE(local.IsPermissionGranted("android.permission.CAMERA"));
  EXPECT_EQ(local.NotificationPermissionState(), NotificationPermission::Denied);
  std::vector<std::string> answers;
  // The callbacks note a plus for a granted name and a minus for a refused one, so the list shows
  // outcome and order. The answers have arrived by the time the call returns.
  local.RequestPermissions({"x", "android.permission.CAMERA"},
                           {[&](std::string p) { answers.push_back("+" + p); },
                            [&](std::string p) { answers.push_back("-" + p); },
                            {}});
  EXPECT_EQ(answers, (std::vector<std::string>{"+x", "-android.permission.CAMERA"}));
  // One call with two names leaves two entries.
  EXPECT_EQ(local.Requests().size(), 2u);
  local.OpenAppNotificationSettings("com.example.app");
  EXPECT_EQ(local.SettingsRequests(), 1);
  EXPECT_TRUE(ExpectLog("notification settings of com.example.app"));
}

TEST_F(DevicePermissionsTest, WithoutSettingsADesktopGrantsAllAndBadTextIsLogged) {
  LocalDevicePermissions local;
  EXPECT_TRUE(local.IsPermissionGranted("anything"));
  EXPECT_EQ(local.NotificationPermissionState(), NotificationPermission::Allowed);
  EXPECT_EQ(LocalDevicePermissions::ParseNotifications("sometimes"),
            NotificationPermission::Allowed);
  EXPECT_TRUE(ExpectLog("FUNVALE_DEVICE_NOTIFICATIONS", LogType::Error));
  EXPECT_EQ(DeviceBuild::ApiLevel(), DeviceBuild::DefaultApiLevel);
  setenv(DeviceBuild::ApiLevelSettingName, "29", 1);
  DeviceBuild::ResetApiLevel();
  EXPECT_EQ(DeviceBuild::ApiLevel(), 29);
  // Trailing text spoils the number: 29x gives the default level, not 29.
  setenv(DeviceBuild::ApiLevelSettingName, "29x", 1);
  DeviceBuild::ResetApiLevel();
  EXPECT_EQ(DeviceBuild::ApiLevel(), DeviceBuild::DefaultApiLevel);
  EXPECT_TRUE(ExpectLog("FUNVALE_DEVICE_API_LEVEL", LogType::Error));
  // Setting 0 leaves the default level in force.
  DeviceBuild::SetApiLevel(0);
  EXPECT_EQ(DeviceBuild::ApiLevel(), DeviceBuild::DefaultApiLevel);
}

}  // namespace
}  // namespace Platform::Device
