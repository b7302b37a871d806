#pragma once
// The platform's audio-session hook for the microphone permission: -1 not yet decided, 1
// granted, anything else refused. This platform has no audio session, so the status stays -1
// and a request is only logged; tests (and a platform that has one) replace the two functions.

#include <functional>

namespace Velmoor::App {

struct SetupAudioSession {
  static constexpr int NotDetermined = -1;
  static constexpr int Granted = 1;

  static inline std::function<int()> StatusSource;
  static inline std::function<void()> RequestSink;

  static int GetMicrophonePermissionStatus();
  static void RequestMicrophonePermission();
};

}  // namespace Velmoor::App
