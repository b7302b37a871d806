/*
 * Static front for the one shared pool of mixer voices: checks the shape of the output buffer
 * before mixing and reads the voice count under the pool's mutex.
 */
#include "platform/audio/AudioEngine.h"

#include <algorithm>
#include <mutex>

#include "platform/audio/detail/MixerVoices.h"

namespace Platform {

void AudioEngine::Mix(std::span<float> out, int frames, int channels, int sampleRate) {
  if (channels <= 0 || sampleRate <= 0 || frames <= 0) {
    std::fill(out.begin(), out.end(), 0.0f);
    return;
  }
  // Only whole frames are mixed: 1000 floats at 2 channels hold 500 frames, so a request for 512
  // mixes 500.
  const auto fit = static_cast<int>(std::min<std::size_t>(
      static_cast<std::size_t>(frames), out.size() / static_cast<std::size_t>(channels)));
  if (fit > 0) detail::MixerVoices::Instance().Mix(out.data(), fit, channels, sampleRate);
}

int AudioEngine::ActiveVoiceCount() {
  auto& voices = detail::MixerVoices::Instance();
  std::lock_guard lock(voices.Mutex());
  return voices.ActiveCount();
}

int AudioEngine::MaxVoices() { return detail::MixerVoices::kCapacity; }

}  // namespace Platform
