#pragma once
// The device's audio session: its playback mode and the microphone permission (-1 not yet
// decided, 1 granted, anything else refused). This platform's audio output has a single mode and
// no permission prompt, so the playback hook only counts its calls, the status stays -1 and a
// request is only logged; tests (and a platform that has one) replace the two functions.

#include <functional>

namespace Velmoor::App {

struct SetupAudioSession {
  static constexpr int NotDetermined = -1;
  static constexpr int Granted = 1;

  static inline std::function<int()> StatusSource;
  static inline std::function<void()> RequestSink;

  static int GetMicrophonePermissionStatus();
  static void RequestMicrophonePermission();

  static void SetAudioPlaybackMode() { ++playbackModeCalls_; }
  static int PlaybackModeCalls() { return playbackModeCalls_; }

 private:
  static inline int playbackModeCalls_ = 0;
};

}  // namespace Velmoor::App
