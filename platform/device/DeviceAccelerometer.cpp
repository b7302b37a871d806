#include "platform/device/DeviceAccelerometer.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

#include "base/CultureInfo.h"
#include "base/Parse.h"
#include "platform/engine/Debug.h"

namespace Platform::Device {

namespace {

std::shared_ptr<IDeviceAccelerometer>& InstalledDeviceAccelerometer() {
  static std::shared_ptr<IDeviceAccelerometer> accelerometer;
  return accelerometer;
}

bool Valid(const Vector3& value) {
  return std::isfinite(value.x) && std::isfinite(value.y) && std::isfinite(value.z);
}

bool TryParse(std::string_view text, Vector3& value) {
  float parts[3] = {};
  for (int i = 0; i < 3; ++i) {
    const std::size_t comma = text.find(',');
    if ((comma == std::string_view::npos) != (i == 2)) return false;
    const std::string part(text.substr(0, comma));
    if (!Base::TryParseFloat(part, Base::NumberStyles::Float, Base::CultureInfo::InvariantCulture(),
                             parts[i])) {
      return false;
    }
    if (comma != std::string_view::npos) text.remove_prefix(comma + 1);
  }
  value = Vector3(parts[0], parts[1], parts[2]);
  return Valid(value);
}

}  // namespace

LocalDeviceAccelerometer::LocalDeviceAccelerometer()
    : acceleration_(ParseSetting(std::getenv(SettingName))) {}

LocalDeviceAccelerometer::LocalDeviceAccelerometer(const Vector3& acceleration) {
  SetAcceleration(acceleration);
}

void LocalDeviceAccelerometer::SetAcceleration(const Vector3& acceleration) {
  if (!Valid(acceleration)) {
    Debug::LogError("Device acceleration must be three finite numbers; kept the previous one");
    return;
  }
  acceleration_ = acceleration;
}

Vector3 LocalDeviceAccelerometer::ParseSetting(const char* text) {
  if (text == nullptr) return AtRest();
  Vector3 value;
  if (!TryParse(text, value)) {
    Debug::LogError(std::string(SettingName) +
                    " is not an acceleration (\"x,y,z\" in units of gravity); the device lies "
                    "still at (0, -1, 0)");
    return AtRest();
  }
  return value;
}

IDeviceAccelerometer& Accelerometer() {
  std::shared_ptr<IDeviceAccelerometer>& accelerometer = InstalledDeviceAccelerometer();
  if (!accelerometer) accelerometer = std::make_shared<LocalDeviceAccelerometer>();
  return *accelerometer;
}

std::shared_ptr<IDeviceAccelerometer> SetAccelerometer(
    std::shared_ptr<IDeviceAccelerometer> accelerometer) {
  std::shared_ptr<IDeviceAccelerometer> previous = std::move(InstalledDeviceAccelerometer());
  InstalledDeviceAccelerometer() =
      accelerometer ? std::move(accelerometer) : std::make_shared<LocalDeviceAccelerometer>();
  return previous;
}

}  // namespace Platform::Device
