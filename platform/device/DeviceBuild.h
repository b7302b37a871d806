#pragma once
// What the device's system build reports: its API level (the Android SDK_INT the app checks
// before asking for the notification permission). This platform has no such level; it answers
// from the setting FUNVALE_DEVICE_API_LEVEL (a whole number; missing: 33, a level with the
// notification permission; bad text: a logged error and the default). Tests set it. Main thread
// only.

namespace Platform::Device::DeviceBuild {

inline constexpr int DefaultApiLevel = 33;
inline constexpr const char* ApiLevelSettingName = "FUNVALE_DEVICE_API_LEVEL";

int ApiLevel();
// A level below 1 logs an error and keeps the current one.
void SetApiLevel(int level);
// Back to the setting.
void ResetApiLevel();

}  // namespace Platform::Device::DeviceBuild
