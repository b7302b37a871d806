#pragma once
// The vibration plug-in as the app sets it up at start: Init makes it ready once (writing
// "Vibration ready" to the engine log); Vibrate is one short vibration, given by the device's
// haptics (DeviceHaptics.h, whose stand-in logs each tap). Vibrating before Init logs an error
// and does nothing. Main thread only.

namespace Platform::Device::Vibration {

void Init();
bool IsInitialized();
void Vibrate();
// Forgets Init (tests).
void Reset();

}  // namespace Platform::Device::Vibration
