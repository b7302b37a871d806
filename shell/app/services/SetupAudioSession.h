#pragma once
// The device's audio session: its playback mode and the microphone permission. This platform's
// audio output has a single mode and no permission prompt, so the playback hook only counts its
// calls, the permission status is −1 (no decision) and a request does nothing.

#include <cstdint>

namespace Velmoor::App {

struct SetupAudioSession {
  static void SetAudioPlaybackMode() { ++playbackModeCalls_; }
  static std::int32_t GetMicrophonePermissionStatus() { return -1; }
  static void RequestMicrophonePermission() {}
  static std::int32_t PlaybackModeCalls() { return playbackModeCalls_; }

 private:
  static inline std::int32_t playbackModeCalls_ = 0;
};

}  // namespace Velmoor::App
