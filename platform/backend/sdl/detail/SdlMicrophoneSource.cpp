/*
 * Records from an SDL capture device: Start opens and unpauses it, Read drains SDL's queue, and
 * Stop closes it. A device_ of 0 means nothing is open, which makes Read and Stop do nothing.
 */
#include "platform/backend/sdl/detail/SdlMicrophoneSource.h"

#include "platform/engine/Debug.h"

namespace Platform::Sdl {

bool SdlMicrophoneSource::Start(int frequency) {
  // Closes a device left from an earlier Start, whose handle would otherwise be lost.
  Stop();
  SDL_AudioSpec wanted{};
  wanted.freq = frequency;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 1;
  wanted.samples = 1024;
  SDL_AudioSpec obtained{};
  // No callback: SDL queues what it captures until Read takes it.
  device_ = SDL_OpenAudioDevice(deviceName_.c_str(), 1, &wanted, &obtained, 0);
  if (device_ == 0) {
    Debug::LogError("Microphone '" + deviceName_ + "' cannot record: " + SDL_GetError());
    return false;
  }
  // SDL opens devices paused; capturing begins here.
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void SdlMicrophoneSource::Stop() {
  if (device_ == 0) return;
  SDL_CloseAudioDevice(device_);
  device_ = 0;
}

void SdlMicrophoneSource::Read(double, std::vector<float>& samples) {
  if (device_ == 0) return;
  float buffer[1024];
  // Appends up to 1024 samples a pass until the queue is empty.
  for (;;) {
    const Uint32 bytes = SDL_DequeueAudio(device_, buffer, sizeof buffer);
    if (bytes == 0) break;
    samples.insert(samples.end(), buffer, buffer + bytes / sizeof(float));
  }
}

}  // namespace Platform::Sdl
