#pragma once
// The development switch between the real recognizer and the emulator: on, a development build
// listens through the cloud service as a device does; off (the default), the game state may
// register RecognitionManagerEmulator instead.

namespace Velmoor::App::Wordvale {

struct RecognitionDebugFlags {
  static inline bool RecognitionUseGoogleInEditor = false;
};

}  // namespace Velmoor::App::Wordvale
