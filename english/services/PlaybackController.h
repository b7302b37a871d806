#pragma once
// One audio source's play, pause, stop and volume (nothing in the game makes one yet).

#include "platform/audio/AudioSource.h"
#include "platform/engine/Object.h"

namespace Velmoor::App::Wordvale {

class PlaybackController {
 public:
  explicit PlaybackController(Platform::Ref<Platform::AudioSource> audioSource)
      : _audioSource(std::move(audioSource)) {}

  void Play() { _audioSource->Play(); }
  void Pause() { _audioSource->Pause(); }
  void Stop() { _audioSource->Stop(); }
  void SetVolume(float volume) { _audioSource->SetVolume(volume); }

 private:
  Platform::Ref<Platform::AudioSource> _audioSource;
};

}  // namespace Velmoor::App::Wordvale
