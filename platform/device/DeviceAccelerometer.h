#pragma once
// The device's accelerometer behind an interface: a phone reports the acceleration it feels, in
// units of gravity, with about 1 g at rest. This platform has no motion sensor, so the stand-in
// (LocalDeviceAccelerometer) answers from its setting: the value it was given, by default read
// once from the environment variable FUNVALE_DEVICE_ACCELERATION ("x,y,z" in g; missing: a
// device lying still, (0, -1, 0); not three finite numbers: a logged error and the default).
// Tests install a RecordingDeviceAccelerometer. Main thread only.

#include <memory>

#include "platform/engine/math/Vector3.h"

namespace Platform::Device {

class IDeviceAccelerometer {
 public:
  virtual ~IDeviceAccelerometer() = default;
  // The acceleration the device feels now, in units of gravity.
  virtual Vector3 Acceleration() = 0;
};

class LocalDeviceAccelerometer final : public IDeviceAccelerometer {
 public:
  static constexpr const char* SettingName = "FUNVALE_DEVICE_ACCELERATION";
  static Vector3 AtRest() { return Vector3(0.0f, -1.0f, 0.0f); }

  // The acceleration from the setting.
  LocalDeviceAccelerometer();
  explicit LocalDeviceAccelerometer(const Vector3& acceleration);

  Vector3 Acceleration() override { return acceleration_; }
  // A non-finite value logs an error and keeps the acceleration.
  void SetAcceleration(const Vector3& acceleration);

  // The setting's text as an acceleration (at rest for none); bad text logs an error.
  static Vector3 ParseSetting(const char* text);

 private:
  Vector3 acceleration_ = AtRest();
};

// A fake for tests: answers Answer and counts the reads.
class RecordingDeviceAccelerometer final : public IDeviceAccelerometer {
 public:
  explicit RecordingDeviceAccelerometer(Vector3 answer = LocalDeviceAccelerometer::AtRest())
      : Answer(answer) {}
  Vector3 Acceleration() override {
    ++Reads;
    return Answer;
  }

  Vector3 Answer;
  int Reads = 0;
};

// The device the app asks: a LocalDeviceAccelerometer until replaced.
IDeviceAccelerometer& Accelerometer();
// Installs `accelerometer` (none installs a fresh LocalDeviceAccelerometer) and returns the one
// it replaces.
std::shared_ptr<IDeviceAccelerometer> SetAccelerometer(
    std::shared_ptr<IDeviceAccelerometer> accelerometer);

}  // namespace Platform::Device
