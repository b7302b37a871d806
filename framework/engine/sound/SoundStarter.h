#pragma once
// SoundStarter: plays its sound data on its own audio source (through a borrowed-source task),
// for inspector events and animations: Begin, Begin(clip) with another clip, End. With
// _setPosition the source is moved to the component first; with _stopOnDisable the sound stops
// when the component is disabled. Main thread only.

#include "framework/engine/EngineTypes.h"
#include "framework/engine/sound/AudioInfo.h"
#include "framework/engine/sound/Sound.h"
#include "platform/engine/MonoBehaviour.h"

namespace Platform {
class AudioClip;
class AudioSource;
}  // namespace Platform

namespace Quarn::Sound {

class SoundStarter final : public Platform::MonoBehaviour {
 public:
  SoundStarter() = default;

  void Begin();
  void Begin(const Platform::Ref<Platform::AudioClip>& audioClip);
  void End();

  const AudioInfo& Info() const noexcept { return _audioInfo; }

 protected:
  void OnDisable() override;

 private:
  friend void Quarn::RegisterEngineTypes(Base::Reflection::ModuleBuilder& m);

  void Start(const Sound::SoundData& data);

  Platform::Ref<Platform::AudioSource> _audioSource;
  Sound::SoundData _sound;
  bool _stopOnDisable = false;
  bool _setPosition = false;
  AudioInfo _audioInfo;
};

}  // namespace Quarn::Sound
