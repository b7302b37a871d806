/*
 * Turns a list of clips into alternating callbacks and waits on one tween sequence, so a clip
 * starts when the sequence reaches its callback, not when it is appended. The append methods share
 * a static current sequence and a generation number that rises with each new one. Callbacks check
 * their captured number against it before they write the shared play handle.
 */
#include "framework/engine/sound/SoundSequenceUtil.h"

#include "framework/engine/TweenUtil.h"
#include "framework/engine/sound/SoundPlayer.h"
#include "platform/audio/AudioClip.h"
#include "platform/tween/Tweens.h"

namespace Quarn::Sound {

using Platform::Ref;

Platform::Sequence SoundSequenceUtil::Current() {
  if (_playSequence == nullptr) {
    _playSequence = Platform::Tweens::Sequence();
    ++_generation;
  }
  return _playSequence;
}

Platform::Sequence SoundSequenceUtil::PlaySequence(const Clips& clips) {
  _playSequence = Platform::Tweens::Sequence();
  ++_generation;
  return AppendSequence(clips);
}

Platform::Sequence SoundSequenceUtil::AppendSequence(const Clips& sounds) {
  const Platform::Sequence sequence = Current();
  const unsigned generation = _generation;
  for (const Ref<Platform::AudioClip>& clip : sounds) {
    // Clip and generation are captured by value because the callback runs later, when the caller's
    // list may be gone.
    sequence.AppendCallback([clip, generation] {
      AudioInfo played = SoundPlayer::PlayInstance(clip);
      if (generation == _generation) _audioInfo = played;
    });
    // A null clip still takes a 0.1 s step. Clips of 2 s and 3 s start 2.1 s apart.
    sequence.AppendInterval(clip ? clip->Length() + 0.1f : 0.1f);
  }
  return sequence;
}

Platform::Sequence SoundSequenceUtil::PlaySlowSequenceWithIntervals(
    const Ref<Platform::AudioSource>& audioSource, const Interval& getInterval,
    const Clips& sounds) {
  _playSequence = Platform::Tweens::Sequence();
  ++_generation;
  return AppendSequenceWithIntervals(audioSource, getInterval, sounds);
}

Platform::Sequence SoundSequenceUtil::AppendSequenceWithIntervals(
    const Ref<Platform::AudioSource>& audioSource, const Interval& getInterval,
    const Clips& sounds) {
  const Platform::Sequence sequence = Current();
  const unsigned generation = _generation;
  for (const Ref<Platform::AudioClip>& clip : sounds) {
    sequence.AppendCallback([audioSource, clip, generation] {
      AudioInfo played = SoundPlayer::Instance()->PlaySoundInstance(audioSource, clip);
      if (generation == _generation) _audioInfo = played;
    });
    sequence.AppendInterval(getInterval(clip));
  }
  return sequence;
}

void SoundSequenceUtil::StopSequence(float fade) {
  // Killed first, so that no further callback can start a clip after the stop.
  Engine::TweenUtil::TryKill(_playSequence);
  _audioInfo.Stop(fade);
}

}  // namespace Quarn::Sound
