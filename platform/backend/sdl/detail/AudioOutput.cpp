/*
 * Opens an SDL playback device whose audio thread pulls samples from AudioEngine::Mix, and leaves
 * device_ at 0, hence silent, when no usable output can be opened.
 */
#include "platform/backend/sdl/detail/AudioOutput.h"

#include <span>
#include <string_view>

#include "platform/audio/AudioEngine.h"
#include "platform/engine/Debug.h"

namespace Platform::Sdl {

AudioOutput::AudioOutput(int sampleRate) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Debug::Log(std::string("Sound: no audio output (") + SDL_GetError() + "); running silently.");
    return;
  }
  const char* driver = SDL_GetCurrentAudioDriver();
  const std::string_view name = driver != nullptr ? driver : "";
  if (name == "dummy" || name == "disk") {
    Debug::Log("Sound: the '" + std::string(name) +
               "' audio driver plays nothing; running silently.");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  SDL_AudioSpec wanted{};
  wanted.freq = sampleRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 2;
  wanted.samples = 1024;
  wanted.callback = &AudioOutput::Callback;
  wanted.userdata = this;
  SDL_AudioSpec obtained{};
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained,
                                SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
  if (device_ == 0) {
    Debug::Log(std::string("Sound: no audio device (") + SDL_GetError() + "); running silently.");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  // The device may change the rate and channel count but not the float format. Both must be stored
  // before the unpause below, as the device opens paused and Callback reads them without a lock.
  sampleRate_ = obtained.freq;
  channels_ = obtained.channels;
  SDL_PauseAudioDevice(device_, 0);
}

AudioOutput::~AudioOutput() {
  // With no device, the constructor has already given back its hold on the audio subsystem or
  // never got one, so there is nothing to release.
  if (device_ == 0) return;
  SDL_CloseAudioDevice(device_);  // waits for a running callback
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioOutput::Callback(void* self, Uint8* stream, int length) {
  const auto& output = *static_cast<const AudioOutput*>(self);
  // SDL gives the length in bytes: 8192 bytes are 2048 floats, or 1024 stereo frames.
  const auto count = static_cast<std::size_t>(length) / sizeof(float);
  std::span<float> samples(reinterpret_cast<float*>(stream), count);
  const int channels = output.channels_ > 0 ? output.channels_ : 2;
  AudioEngine::Mix(samples, static_cast<int>(count) / channels, channels, output.sampleRate_);
}

}  // namespace Platform::Sdl
