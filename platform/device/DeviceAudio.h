#pragma once
// What the device reports about its sound output, behind an interface: a phone reads its media
// stream's volume from the system. This platform has no such system volume, so the stand-in
// (LocalDeviceAudio) answers from its setting: the volume it was given, by default read once
// from the environment variable FUNVALE_DEVICE_MEDIA_VOLUME (a number of volume steps; missing:
// 15 of 15, full volume; not a number, negative or not finite: a logged error and the default).
// Tests install a RecordingDeviceAudio. Main thread only.

#include <memory>

namespace Platform::Device {

class IDeviceAudio {
 public:
  virtual ~IDeviceAudio() = default;
  // The media stream's current volume step as the device counts it (0 is silent); not a
  // fraction.
  virtual float MediaVolume() = 0;
};

class LocalDeviceAudio final : public IDeviceAudio {
 public:
  static constexpr float DefaultMediaVolume = 15.0f;
  static constexpr const char* SettingName = "FUNVALE_DEVICE_MEDIA_VOLUME";

  // The volume from the setting.
  LocalDeviceAudio();
  explicit LocalDeviceAudio(float mediaVolume);

  float MediaVolume() override { return mediaVolume_; }
  // A negative or non-finite value logs an error and keeps the volume.
  void SetMediaVolume(float steps);

  // The setting's text as a volume (the default for none); bad text logs an error.
  static float ParseSetting(const char* text);

 private:
  float mediaVolume_ = DefaultMediaVolume;
};

// A fake for tests: answers Answer and counts the questions.
class RecordingDeviceAudio final : public IDeviceAudio {
 public:
  explicit RecordingDeviceAudio(float answer = LocalDeviceAudio::DefaultMediaVolume)
      : Answer(answer) {}
  float MediaVolume() override {
    ++MediaVolumeQueries;
    return Answer;
  }

  float Answer;
  int MediaVolumeQueries = 0;
};

// The device the app asks: a LocalDeviceAudio until replaced.
IDeviceAudio& Audio();
// Installs `audio` (none installs a fresh LocalDeviceAudio) and returns the one it replaces.
std::shared_ptr<IDeviceAudio> SetAudio(std::shared_ptr<IDeviceAudio> audio);

}  // namespace Platform::Device
