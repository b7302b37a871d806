/*
 * Checks that taps go to whichever haptics device is installed, and that installing null brings
 * back a local one.
 */
#include "platform/device/DeviceHaptics.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/testing/EngineTest.h"

namespace Platform::Device {
namespace {

class DeviceHapticsTest : public Testing::EngineTest {
 protected:
  void TearDown() override {
    // Takes out the device a test installed, so that it does not carry over into the next test.
    SetHaptics(nullptr);
    EngineTest::TearDown();
  }
};

TEST_F(DeviceHapticsTest, TheLocalDeviceCountsAndLogsEachTap) {
  auto local = std::make_shared<LocalDeviceHaptics>();
  SetHaptics(local);
  Haptics().Tap();
  Haptics().Tap();
  EXPECT_EQ(local->Taps(), 2);
  EXPECT_EQ(CountLog(LocalDeviceHaptics::TapLogLine), 2);
}

TEST_F(DeviceHapticsTest, AnInstalledFakeRecordsAndNoneRestoresTheLocalDevice) {
  auto fake = std::make_shared<RecordingDeviceHaptics>();
  std::shared_ptr<IDeviceHaptics> previous = SetHaptics(fake);
  Haptics().Tap();
  EXPECT_EQ(fake->Taps, 1);
  // SetHaptics returns the device it replaces, here the fake.
  EXPECT_EQ(SetHaptics(nullptr), fake);
  EXPECT_NE(dynamic_cast<LocalDeviceHaptics*>(&Haptics()), nullptr);
  (void)previous;
}

}  // namespace
}  // namespace Platform::Device
