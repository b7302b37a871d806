#include "platform/device/DeviceAudio.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "base/CultureInfo.h"
#include "base/Parse.h"
#include "platform/engine/Debug.h"

namespace Platform::Device {

namespace {

std::shared_ptr<IDeviceAudio>& InstalledDeviceAudio() {
  static std::shared_ptr<IDeviceAudio> audio;
  return audio;
}

bool Valid(float steps) { return std::isfinite(steps) && steps >= 0.0f; }

}  // namespace

LocalDeviceAudio::LocalDeviceAudio() : mediaVolume_(ParseSetting(std::getenv(SettingName))) {}

LocalDeviceAudio::LocalDeviceAudio(float mediaVolume) { SetMediaVolume(mediaVolume); }

void LocalDeviceAudio::SetMediaVolume(float steps) {
  if (!Valid(steps)) {
    Debug::LogError("Device media volume must be a finite number of steps, at least 0; kept " +
                    std::to_string(mediaVolume_));
    return;
  }
  mediaVolume_ = steps;
}

float LocalDeviceAudio::ParseSetting(const char* text) {
  if (text == nullptr) return DefaultMediaVolume;
  float value = 0.0f;
  if (!Base::TryParseFloat(text, Base::NumberStyles::Float, Base::CultureInfo::InvariantCulture(),
                           value) ||
      !Valid(value)) {
    Debug::LogError(std::string(SettingName) + " is not a volume step count (a number, at least " +
                    "0); the device answers " + std::to_string(DefaultMediaVolume));
    return DefaultMediaVolume;
  }
  return value;
}

IDeviceAudio& Audio() {
  std::shared_ptr<IDeviceAudio>& audio = InstalledDeviceAudio();
  if (!audio) audio = std::make_shared<LocalDeviceAudio>();
  return *audio;
}

std::shared_ptr<IDeviceAudio> SetAudio(std::shared_ptr<IDeviceAudio> audio) {
  std::shared_ptr<IDeviceAudio> previous = std::move(InstalledDeviceAudio());
  InstalledDeviceAudio() = audio ? std::move(audio) : std::make_shared<LocalDeviceAudio>();
  return previous;
}

}  // namespace Platform::Device
