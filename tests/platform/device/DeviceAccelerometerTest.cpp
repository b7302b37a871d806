/*
 * Checks how the local accelerometer turns its setting text into a vector, and that the device
 * given to SetAccelerometer is the one that then answers. Unusable text gives the resting vector
 * and one logged error, while a null setting gives (0, -1, 0) without an error.
 */
#include "platform/device/DeviceAccelerometer.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/testing/EngineTest.h"

namespace Platform::Device {
namespace {

class DeviceAccelerometerTest : public Testing::EngineTest {};

TEST_F(DeviceAccelerometerTest, TheLocalStandInLiesStillUnlessItsSettingSaysOtherwise) {
  EXPECT_EQ(LocalDeviceAccelerometer::ParseSetting(nullptr), Vector3(0, -1, 0));
  EXPECT_EQ(LocalDeviceAccelerometer::ParseSetting("0.5,-2,3"), Vector3(0.5f, -2, 3));
  EXPECT_EQ(LocalDeviceAccelerometer::ParseSetting(" 1, 0 ,0"), Vector3(1, 0, 0));
  EXPECT_TRUE(ExpectNoErrors());
  for (const char* bad : {"", "1,2", "1,2,3,4", "a,b,c", "1,,3", "inf,0,0", "nan,0,0", "1;2;3"}) {
    // Clears the log so that the single error counted below belongs to this text alone.
    ClearLog();
    EXPECT_EQ(LocalDeviceAccelerometer::ParseSetting(bad), LocalDeviceAccelerometer::AtRest())
        << bad;
    EXPECT_EQ(CountLog(LocalDeviceAccelerometer::SettingName, LogType::Error), 1) << bad;
  }

  LocalDeviceAccelerometer local(Vector3(0, 0, -1));
  EXPECT_EQ(local.Acceleration(), Vector3(0, 0, -1));
  ClearLog();
  // One NaN component rejects the whole vector, and the earlier one stays.
  local.SetAcceleration(Vector3(NAN, 0, 0));
  EXPECT_EQ(local.Acceleration(), Vector3(0, 0, -1));
  EXPECT_EQ(CountLog("Device acceleration", LogType::Error), 1);
}

TEST_F(DeviceAccelerometerTest, TheInstalledDeviceIsAskedAndCanBeReplaced) {
  auto fake = std::make_shared<RecordingDeviceAccelerometer>(Vector3(3, 0, 0));
  const std::shared_ptr<IDeviceAccelerometer> previous = SetAccelerometer(fake);
  EXPECT_EQ(Accelerometer().Acceleration(), Vector3(3, 0, 0));
  EXPECT_EQ(fake->Reads, 1);
  SetAccelerometer(nullptr);  // back to a local stand-in
  EXPECT_NE(dynamic_cast<LocalDeviceAccelerometer*>(&Accelerometer()), nullptr);
  SetAccelerometer(previous);
}

}  // namespace
}  // namespace Platform::Device
