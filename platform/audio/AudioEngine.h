#pragma once
// The sound output's side of the audio system. Sources, listener and mixer groups decide what is
// audible on the main thread; a sound backend (the desktop's audio callback, or a test) pulls the
// mix here, from any thread. Sources keep their own time on the engine clock, so nothing plays
// faster or slower when no one pulls.

#include <span>

namespace Platform {

class AudioEngine {
 public:
  AudioEngine() = delete;

  // Replaces the first frames * channels values of `out` with the mix of every playing sound at
  // `sampleRate` (interleaved; channel 0 left, 1 right): clips resampled by linear interpolation
  // at their pitch, scaled by source volume, mixer group gains, listener volume and distance,
  // panned on stereo output. Each call continues where the previous one stopped. A buffer too
  // small for `frames` is filled as far as it goes; non-positive sizes or rates give silence. Does
  // not allocate; holds the audio lock only for the duration of the call.
  static void Mix(std::span<float> out, int frames, int channels, int sampleRate);

  // Sounds that hold a mixer voice now (one-shots count one each).
  static int ActiveVoiceCount();
  // At most this many sounds are mixed at once; beyond it the least important (highest
  // Priority number) are kept silent while their time goes on.
  static int MaxVoices();
};

}  // namespace Platform
