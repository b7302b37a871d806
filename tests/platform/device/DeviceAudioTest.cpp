/*
 * Checks that the local audio device takes its media volume from setting text, and that an
 * installed device answers in its place until it is replaced.
 */
#include "platform/device/DeviceAudio.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/testing/EngineTest.h"

namespace Platform::Device {
namespace {

class DeviceAudioTest : public Testing::EngineTest {};

TEST_F(DeviceAudioTest, TheLocalStandInAnswersFromItsSetting) {
  EXPECT_FLOAT_EQ(LocalDeviceAudio::ParseSetting(nullptr), LocalDeviceAudio::DefaultMediaVolume);
  EXPECT_FLOAT_EQ(LocalDeviceAudio::ParseSetting("7"), 7.0f);
  EXPECT_FLOAT_EQ(LocalDeviceAudio::ParseSetting("0.5"), 0.5f);
  EXPECT_TRUE(ExpectNoErrors());
  // The number must take up the whole text, so "3 steps" is refused rather than read as 3;
  // negative and non-finite numbers are refused too.
  for (const char* bad : {"", "loud", "-1", "inf", "nan", "3 steps"}) {
    ClearLog();
    EXPECT_FLOAT_EQ(LocalDeviceAudio::ParseSetting(bad), LocalDeviceAudio::DefaultMediaVolume)
        << bad;
    EXPECT_EQ(CountLog(LocalDeviceAudio::SettingName, LogType::Error), 1) << bad;
  }

  LocalDeviceAudio local(4.0f);
  EXPECT_FLOAT_EQ(local.MediaVolume(), 4.0f);
  // Zero is a valid volume. The -2 further down is refused and leaves this 0 in place.
  local.SetMediaVolume(0.0f);
  EXPECT_FLOAT_EQ(local.MediaVolume(), 0.0f);
  ClearLog();
  local.SetMediaVolume(-2.0f);
  EXPECT_FLOAT_EQ(local.MediaVolume(), 0.0f);
  EXPECT_EQ(CountLog("Device media volume", LogType::Error), 1);
}

TEST_F(DeviceAudioTest, TheInstalledDeviceIsAskedAndCanBeReplaced) {
  auto fake = std::make_shared<RecordingDeviceAudio>(3.0f);
  const std::shared_ptr<IDeviceAudio> previous = SetAudio(fake);
  EXPECT_FLOAT_EQ(Audio().MediaVolume(), 3.0f);
  // The volume is asked for on each read and not cached, so the new answer shows at once and the
  // query count reaches 2.
  fake->Answer = 9.0f;
  EXPECT_FLOAT_EQ(Audio().MediaVolume(), 9.0f);
  EXPECT_EQ(fake->MediaVolumeQueries, 2);
  SetAudio(nullptr);  // back to a local stand-in
  EXPECT_NE(dynamic_cast<LocalDeviceAudio*>(&Audio()), nullptr);
  SetAudio(previous);
}

}  // namespace
}  // namespace Platform::Device
