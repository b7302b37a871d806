/*
 * Guards the haptics tap behind a flag that Init sets; Reset clears it, so the next Init logs its
 * ready line again.
 */
#include "platform/device/Vibration.h"

#include "platform/device/DeviceHaptics.h"
#include "platform/engine/Debug.h"

namespace Platform::Device::Vibration {

namespace {
bool initialized = false;
}

void Init() {
  if (initialized) return;
  initialized = true;
  Debug::Log("Vibration ready");
}

bool IsInitialized() { return initialized; }

void Vibrate() {
  if (!initialized) {
    Debug::LogError("Vibration used before Init");
    return;
  }
  Haptics().Tap();
}

void Reset() { initialized = false; }

}  // namespace Platform::Device::Vibration
