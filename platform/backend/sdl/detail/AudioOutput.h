#pragma once
// The sound card's side of the mix: an SDL output device (48 kHz stereo float asked for; SDL
// converts to what the device takes) whose callback pulls AudioEngine::Mix on SDL's audio
// thread. Without a device, or with the dummy or disk driver, nothing opens and it says so once.

#include <string>

#include <SDL.h>

namespace Platform::Sdl {

class AudioOutput {
 public:
  explicit AudioOutput(int sampleRate = 48000);
  ~AudioOutput();
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  bool Playing() const noexcept { return device_ != 0; }
  int SampleRate() const noexcept { return sampleRate_; }
  int Channels() const noexcept { return channels_; }

 private:
  static void Callback(void* self, Uint8* stream, int length);

  SDL_AudioDeviceID device_ = 0;
  int sampleRate_ = 0;
  int channels_ = 0;
};

}  // namespace Platform::Sdl
