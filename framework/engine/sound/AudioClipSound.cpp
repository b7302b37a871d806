/*
 * Gates a play on the clip and the replay delay, then drives the source and returns a handle
 * without a task. The two static helpers keep no state, so RandomSound and LocalizedAudioClipSound
 * call them with a last-play time of their own. The order is clip, delay, play: a missing clip
 * must not use up the delay.
 */
#include "framework/engine/sound/AudioClipSound.h"

#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace Quarn::Sound {

AudioInfo AudioClipSound::PlayFromAudioSource(const SoundData& data,
                                              const Platform::Ref<Platform::AudioSource>& source,
                                              float volume, float time, bool isInstance) {
  const auto object = source->GameObject();
  if (!object->ActiveSelf()) object->SetActive(true);
  if (isInstance || data.IsLooping) {
    source->SetClip(data.Clip);
    source->SetVolume(data.Volume * volume);
    const float length = data.Clip->Length();
    // fmod wraps the offset into the clip: 7.5 s into a 3 s clip starts at 1.5 s. An empty clip
    // starts at 0, as fmod by zero gives NaN.
    source->SetTime(length > 0.0f ? std::fmod(time, length) : 0.0f);
    source->Play();
    source->SetLoop(data.IsLooping);
  } else {
    source->SetClip(data.Clip);
    source->SetLoop(false);
    source->PlayOneShot(data.Clip, data.Volume * volume);
  }
  return AudioInfo(data.Clip, source, data.IsLooping);
}

bool AudioClipSound::PassReplayDelay(float delay, std::optional<float>& last) {
  const float now = Platform::Time::Time();
  // A refusal leaves the last time alone, so refused calls don't extend the wait: with delay 0.5
  // and a play at 10.0, 10.3 is refused and 10.5 passes.
  if (last && delay > now - *last) return false;
  last = now;
  return true;
}

AudioInfo AudioClipSound::Play(const Platform::Ref<Platform::AudioSource>& source, float volume,
                               float time, bool isInstance) {
  if (!Data.Clip) return {};
  if (!PassReplayDelay(Data.Delay, _lastPlayedTime)) return {};
  return PlayFromAudioSource(Data, source, volume, time, isInstance);
}

}  // namespace Quarn::Sound
