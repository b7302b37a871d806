#pragma once
// The edition's own sounds, apart from the app's sound player: clip lists on two channels, each
// channel a template with an audio source (its routing and default volume). Every playback is a
// SoundPlaybackController on a fresh instance of its channel's template; disposing it stops the
// sound (the instance goes). The player owns every playback it made until that playback is
// disposed; disposing the player stops them all.
//
// A playback's life: created, Play (loop or not), then disposed by its own end (not looping:
// 0.1 s after its last clip), by Stop, by a newer phrase of the conversation player, or by an
// owner. Clip lists play back to back with 0.1 s of silence between clips; an empty place in a
// list (a clip that failed to load) is skipped after those 0.1 s. Every delay and fade runs on
// unscaled time. Main thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "framework/core/disposables/DisposableBase.h"
#include "framework/core/disposables/DisposableToken.h"
#include "platform/engine/GameObject.h"

namespace Platform {
class AudioClip;
class AudioSource;
}  // namespace Platform

namespace Velmoor::Marwen::Core {

class MarwenSoundPlayer final : public Quarn::Disposable::DisposableBase {
 public:
  enum class Channel : std::int32_t { Music = 0, Sound = 1 };

  class SoundPlaybackController final : public Quarn::Disposable::DisposableBase {
   public:
    SoundPlaybackController(std::vector<Platform::Ref<Platform::AudioClip>> audioClips,
                            Platform::Ref<Platform::GameObject> prefab);
    ~SoundPlaybackController() override;

    // Starts playing (see above) and returns this playback.
    SoundPlaybackController& Play(bool loop);
    // The source's volume: faded over `duration` when above 0 (replacing a running fade), else
    // at once (the running fade cancelled).
    void SetVolume(float volume, float duration);
    // Fades out over `duration` and then disposes the playback; at once without a duration.
    void Stop(float duration);

    // The instance's source; none before Play.
    const Platform::Ref<Platform::AudioSource>& AudioSource() const noexcept {
      return _audioSource;
    }
    // The index of the clip playing, from 0.
    std::int32_t CurrentAudioClipIndex() const noexcept { return _currentAudioClipIndex; }
    bool IsLooping() const noexcept { return _loop; }

    void Dispose() override { DisposableBase::Dispose(); }

   private:
    void PlayClipAt(std::int32_t index);
    void ScheduleNext(float delay);
    void PlayNext();

    std::vector<Platform::Ref<Platform::AudioClip>> _audioClips;
    Platform::Ref<Platform::GameObject> _prefab;
    Quarn::Disposable::DisposableToken<> _volumeChanger;
    Platform::Ref<Platform::AudioSource> _audioSource;
    std::int32_t _currentAudioClipIndex = 0;
    bool _loop = false;
  };

  // The channels' templates; a channel without one cannot play (Create throws).
  MarwenSoundPlayer(Platform::Ref<Platform::GameObject> musicPrefab,
                    Platform::Ref<Platform::GameObject> soundPrefab);
  ~MarwenSoundPlayer() override;

  // A new playback of the clips on the channel, not started yet; owned by this player (the caller
  // usually registers it with an owner of its own too). Base::ArgumentException for a channel
  // without a template.
  std::shared_ptr<SoundPlaybackController> Create(
      std::vector<Platform::Ref<Platform::AudioClip>> audioClips, Channel channel);
  std::shared_ptr<SoundPlaybackController> Create(Platform::Ref<Platform::AudioClip> audioClip,
                                                  Channel channel);

 private:
  std::map<Channel, Platform::Ref<Platform::GameObject>> _prefabs;
};

}  // namespace Velmoor::Marwen::Core
