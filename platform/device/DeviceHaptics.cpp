/*
 * Keeps the one haptics object of the process, which Haptics builds on first use and SetHaptics
 * swaps.
 */
#include "platform/device/DeviceHaptics.h"

#include "platform/engine/Debug.h"

namespace Platform::Device {

namespace {

std::shared_ptr<IDeviceHaptics>& InstalledDeviceHaptics() {
  static std::shared_ptr<IDeviceHaptics> haptics;
  return haptics;
}

}  // namespace

void LocalDeviceHaptics::Tap() {
  ++taps_;
  Debug::Log(TapLogLine);
}

IDeviceHaptics& Haptics() {
  std::shared_ptr<IDeviceHaptics>& haptics = InstalledDeviceHaptics();
  if (!haptics) haptics = std::make_shared<LocalDeviceHaptics>();
  return *haptics;
}

std::shared_ptr<IDeviceHaptics> SetHaptics(std::shared_ptr<IDeviceHaptics> haptics) {
  // Null when nothing was installed or asked for before; passing that null back later installs a
  // fresh LocalDeviceHaptics.
  std::shared_ptr<IDeviceHaptics> previous = std::move(InstalledDeviceHaptics());
  InstalledDeviceHaptics() = haptics ? std::move(haptics) : std::make_shared<LocalDeviceHaptics>();
  return previous;
}

}  // namespace Platform::Device
