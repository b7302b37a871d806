#pragma once
// AudioClipSound: one clip with its volume, replay delay and loop flag. The replay delay is shared
// by every user of the asset (one throttle per asset): a play sooner than Delay seconds of game
// time after the last one is refused. An asset that has never played may play at once. Main
// thread only.

#include <optional>

#include "framework/engine/sound/Sound.h"

namespace Quarn::Sound {

class AudioClipSound : public Sound {
 public:
  AudioClipSound() = default;

  SoundData Data;

  AudioInfo Play(const Platform::Ref<Platform::AudioSource>& source, float volume,
                 float time = 0.0f, bool isInstance = true) override;

  // Plays one clip: switched on, then as the source's own clip (instance plays and looping
  // clips: volume data × volume, from `time` modulo the clip's length) or as an overlapping
  // one-shot. The handle (clip, source, no task, loop flag).
  static AudioInfo PlayFromAudioSource(const SoundData& data,
                                       const Platform::Ref<Platform::AudioSource>& source,
                                       float volume, float time = 0.0f, bool isInstance = true);

  // The delay test and, when it passes, the new last-play time. `last` is none before the first
  // play.
  static bool PassReplayDelay(float delay, std::optional<float>& last);

 private:
  std::optional<float> _lastPlayedTime;
};

}  // namespace Quarn::Sound
