/*
 * Plays clip lists by chaining timers: Create binds a list to its channel's template, Play starts
 * the first clip on a new instance, and each timer then moves the list on by one place until it
 * wraps or the playback disposes itself. The timers follow the clip lengths and not the audio
 * source, so a list keeps its pace even where nothing can be heard. The instance, the timers and
 * the fades are registered with the playback, and its disposal ends them together.
 */
#include "edition/core/data/MarwenSoundPlayer.h"

#include <utility>

#include "base/Errors.h"
#include "framework/core/logging/LogUtil.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/tween/Tweens.h"

namespace Velmoor::Marwen::Core {

namespace {

// The silence between two clips of a list, and after the last.
constexpr float ClipGap = 0.1f;

// A missing clip counts as 0 s, so its place in a list lasts only the gap.
float LengthOf(const Platform::Ref<Platform::AudioClip>& clip) { return clip ? clip->Length() : 0; }

}  // namespace

// ---- SoundPlaybackController ----------------------------------------------------------------

MarwenSoundPlayer::SoundPlaybackController::SoundPlaybackController(
    std::vector<Platform::Ref<Platform::AudioClip>> audioClips,
    Platform::Ref<Platform::GameObject> prefab)
    : _audioClips(std::move(audioClips)), _prefab(std::move(prefab)) {
  // The fade goes before the instance it changes.
  AddDisposable([this] { _volumeChanger.DisposeValue(); });
}

// Disposal runs here, while the members still exist, because the registered action uses
// _volumeChanger.
MarwenSoundPlayer::SoundPlaybackController::~SoundPlaybackController() {
  if (!IsDisposed()) Dispose();
}

MarwenSoundPlayer::SoundPlaybackController& MarwenSoundPlayer::SoundPlaybackController::Play(
    bool loop) {
  if (IsDisposed()) return *this;
  _loop = loop;
  _currentAudioClipIndex = 0;
  if (_prefab) {
    const Platform::Ref<Platform::GameObject> instance = Platform::Object::Instantiate(_prefab);
    AddDisposable(instance);
    _audioSource = instance->GetComponentInChildren<Platform::AudioSource>(true);
  }
  // Without a source the timers below still run, so a playback that does not loop ends as usual.
  if (!_audioSource)
    Quarn::LogUtil::LogError("[MarwenSoundPlayer] The channel template has no audio source");
  const Platform::Ref<Platform::AudioClip> first =
      _audioClips.empty() ? Platform::Ref<Platform::AudioClip>() : _audioClips.front();
  if (_audioSource) {
    _audioSource->SetClip(first);
    // Only a single clip loops in the source itself, without a gap; a longer list loops through
    // PlayNext.
    _audioSource->SetLoop(loop && _audioClips.size() == 1);
    if (first) _audioSource->Play();
  }
  // With clips of 2 s and 3 s the second starts after 2.1 s, and the list ends or wraps 3.1 s
  // later. A single clip of 2 s that does not loop is disposed after 2.1 s. A looping list of one
  // clip or none gets no timer and lasts until it is stopped or disposed.
  if (_audioClips.size() > 1) {
    ScheduleNext(LengthOf(first) + ClipGap);
  } else if (!loop) {
    ScheduleNext(LengthOf(first) + ClipGap);
  }
  return *this;
}

void MarwenSoundPlayer::SoundPlaybackController::ScheduleNext(float delay) {
  AddDisposable(Platform::Tweens::DelayedCall(delay, [this] { PlayNext(); }));
}

// With two clips the index goes 0, 1, 2; at 2 it wraps to 0 when looping, else the playback ends.
// An empty list gets here only when not looping, so it is disposed and never indexed.
void MarwenSoundPlayer::SoundPlaybackController::PlayNext() {
  if (IsDisposed()) return;
  ++_currentAudioClipIndex;
  if (_currentAudioClipIndex >= static_cast<std::int32_t>(_audioClips.size())) {
    if (!_loop) {
      Dispose();
      return;
    }
    _currentAudioClipIndex = 0;
  }
  PlayClipAt(_currentAudioClipIndex);
}

void MarwenSoundPlayer::SoundPlaybackController::PlayClipAt(std::int32_t index) {
  const Platform::Ref<Platform::AudioClip>& clip = _audioClips[static_cast<std::size_t>(index)];
  if (_audioSource) {
    // The old clip is stopped even when the new place is empty; otherwise it could sound on into
    // the silence.
    _audioSource->Stop();
    _audioSource->SetClip(clip);
    if (clip) _audioSource->Play();
  }
  ScheduleNext(LengthOf(clip) + ClipGap);
}

// Does nothing before Play, as there is no source yet. The running fade is cancelled first on
// every path, so it cannot overwrite the new volume.
void MarwenSoundPlayer::SoundPlaybackController::SetVolume(float volume, float duration) {
  _volumeChanger.DisposeValue();
  if (IsDisposed() || !_audioSource) return;
  if (duration <= 0) {
    _audioSource->SetVolume(volume);
    return;
  }
  const Platform::Ref<Platform::AudioSource> source = _audioSource;
  // The fade reads its start from the source, so one that replaces another goes on from the volume
  // reached. Both callbacks check the source, which may be gone by then.
  Platform::Tween fade = Platform::Tweens::ToTarget(
                             source, [source] { return source ? source->Volume() : 0.0f; },
                             [source](float value) {
                               if (source) source->SetVolume(value);
                             },
                             volume, duration)
                             .SetUpdate(true);
  _volumeChanger.SetValue(AddDisposable(std::move(fade)));
}

// A negative duration counts as none. The end hangs on its own timer and not on the fade: a later
// SetVolume changes the volume, but the playback is still disposed on time.
void MarwenSoundPlayer::SoundPlaybackController::Stop(float duration) {
  if (IsDisposed()) return;
  if (duration <= 0) {
    Dispose();
    return;
  }
  SetVolume(0, duration);
  AddDisposable(Platform::Tweens::DelayedCall(duration, [this] { Dispose(); }));
}

// ---- MarwenSoundPlayer ----------------------------------------------------------------------

MarwenSoundPlayer::MarwenSoundPlayer(Platform::Ref<Platform::GameObject> musicPrefab,
                                     Platform::Ref<Platform::GameObject> soundPrefab) {
  // A null template leaves its channel out of the map, which Create reports when the channel is
  // used.
  if (musicPrefab) _prefabs[Channel::Music] = std::move(musicPrefab);
  if (soundPrefab) _prefabs[Channel::Sound] = std::move(soundPrefab);
}

MarwenSoundPlayer::~MarwenSoundPlayer() {
  if (!IsDisposed()) Dispose();
}

std::shared_ptr<MarwenSoundPlayer::SoundPlaybackController> MarwenSoundPlayer::Create(
    std::vector<Platform::Ref<Platform::AudioClip>> audioClips, Channel channel) {
  const auto found = _prefabs.find(channel);
  if (found == _prefabs.end() || !found->second)
    throw Base::ArgumentException(channel == Channel::Music
                                      ? "The edition's music channel has no template"
                                      : "The edition's sound channel has no template");
  return AddDisposable(
      std::make_shared<SoundPlaybackController>(std::move(audioClips), found->second));
}

std::shared_ptr<MarwenSoundPlayer::SoundPlaybackController> MarwenSoundPlayer::Create(
    Platform::Ref<Platform::AudioClip> audioClip, Channel channel) {
  // A null clip still makes a list of one empty place, so without looping the playback ends after
  // 0.1 s.
  return Create(std::vector<Platform::Ref<Platform::AudioClip>>{std::move(audioClip)}, channel);
}

}  // namespace Velmoor::Marwen::Core
