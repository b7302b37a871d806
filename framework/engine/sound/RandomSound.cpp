/*
 * Draws one entry per call and plays it through AudioClipSound's helpers, with one last-play time
 * for the whole list.
 */
#include "framework/engine/sound/RandomSound.h"

#include "framework/core/logging/LogUtil.h"
#include "framework/engine/sound/AudioClipSound.h"
#include "platform/engine/Random.h"

namespace Quarn::Sound {

AudioInfo RandomSound::Play(const Platform::Ref<Platform::AudioSource>& source, float volume,
                            float time, bool isInstance) {
  if (Sounds.empty()) {
    LogUtil::LogError("RandomSound " + Name() + " has no sounds to pick from");
    return {};
  }
  // The index relies on Range leaving out its upper bound: three sounds give 0, 1 or 2.
  const SoundData& data =
      Sounds[static_cast<std::size_t>(Platform::Random::Range(0, static_cast<int>(Sounds.size())))];
  // When the drawn entry cannot play, no other is tried.
  if (!data.Clip) return {};
  if (!AudioClipSound::PassReplayDelay(data.Delay, _lastPlayedTime)) return {};
  return AudioClipSound::PlayFromAudioSource(data, source, volume, time, isInstance);
}

}  // namespace Quarn::Sound
