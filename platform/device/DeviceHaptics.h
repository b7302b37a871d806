#pragma once
// The device's vibration behind an interface: a phone gives a short haptic tap. This platform
// has no vibration motor, so the stand-in (LocalDeviceHaptics) counts each tap and writes the
// line "Haptic tap" to the engine log, where a person running the app sees it. Tests install a
// RecordingDeviceHaptics. Main thread only.

#include <memory>

namespace Platform::Device {

class IDeviceHaptics {
 public:
  virtual ~IDeviceHaptics() = default;
  // One short tap vibration.
  virtual void Tap() = 0;
};

class LocalDeviceHaptics final : public IDeviceHaptics {
 public:
  static constexpr const char* TapLogLine = "Haptic tap";

  void Tap() override;
  int Taps() const noexcept { return taps_; }

 private:
  int taps_ = 0;
};

// A fake for tests: counts the taps.
class RecordingDeviceHaptics final : public IDeviceHaptics {
 public:
  void Tap() override { ++Taps; }
  int Taps = 0;
};

// The device the app asks: a LocalDeviceHaptics until replaced.
IDeviceHaptics& Haptics();
// Installs `haptics` (none installs a fresh LocalDeviceHaptics) and returns the one it replaces.
std::shared_ptr<IDeviceHaptics> SetHaptics(std::shared_ptr<IDeviceHaptics> haptics);

}  // namespace Platform::Device
