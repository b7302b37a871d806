/*
 * Keeps the handle of the latest play, which End and OnDisable use to stop it at once, without a
 * fade.
 */
#include "framework/engine/sound/SoundStarter.h"

#include "framework/engine/sound/SoundUtil.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Transform.h"

namespace Quarn::Sound {

void SoundStarter::Start(const Sound::SoundData& data) {
  _audioInfo = SoundUtil::PlayInstance(data, _audioSource);
  // The play gets no position and puts the source at the default one, so this move has to come
  // after it.
  if (_setPosition && _audioInfo.Source()) {
    _audioInfo.Source()->Transform()->SetPosition(Transform()->Position());
  }
}

void SoundStarter::Begin() { Start(_sound); }

void SoundStarter::Begin(const Platform::Ref<Platform::AudioClip>& audioClip) {
  Sound::SoundData data = _sound;
  data.Clip = audioClip;
  Start(data);
}

void SoundStarter::End() { _audioInfo.Stop(0.0f); }

void SoundStarter::OnDisable() {
  if (_stopOnDisable) _audioInfo.Stop(0.0f);
}

}  // namespace Quarn::Sound
