/*
 * Plays sound assets, clips and music, and chooses the audio source that carries each. Instance
 * plays take a pooled AudioTask, start the sound on its source, bind the handle to the task and
 * only then execute it; the task goes back to its pool when it ends. Plain plays share a default
 * source made on demand, and music has one source kept across scene loads; neither uses a task.
 * OnAwake must run before any instance play, because it creates both pools. The music and effects
 * switches act on the mixer and leave the sources alone.
 */
#include "framework/engine/sound/SoundPlayer.h"

#include <algorithm>

#include "framework/core/tasks/TaskHelper.h"
#include "framework/engine/EngineUtil.h"
#include "framework/engine/sound/Sound.h"
#include "framework/engine/sound/SoundUtil.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"

namespace Quarn::Sound {

using Platform::AudioClip;
using Platform::AudioSource;
using Platform::Ref;

namespace {

// Mixer levels are in decibels: 0 leaves the signal unchanged, and -80 is a ten-thousandth of its
// amplitude.
constexpr float kEnabledDecibels = 0.0f;
constexpr float kDisabledDecibels = -80.0f;

// Makes tasks without a source; one is attached later, by the onTaken callback or by the play that
// brings its own.
std::shared_ptr<SoundPlayer::TaskPool> MakePool(SoundPlayer::TaskPool::Callback onTaken,
                                                SoundPlayer::TaskPool::Callback onReturned) {
  return SoundPlayer::TaskPool::Create(
      [](SoundPlayer::TaskPool&) { return std::make_shared<AudioTask>(); }, 32, 0,
      std::move(onTaken), std::move(onReturned));
}

}  // namespace

void SoundPlayer::OnAwake() {
  // A second call must not replace the pools while tasks from them are in use.
  if (_isSoundCached) return;
  _isSoundCached = true;
  const Ref<SoundPlayer> self(this);
  _defaultAudioSourceAudioTaskPool = MakePool(
      [self](TaskPool&, const std::shared_ptr<AudioTask>& task) {
        // A reused task keeps its source, which saves a clone per sound; only a task without one
        // goes on.
        if (task->AudioSource()) return;
        // When the player that made the pool is gone, the current instance supplies the prefab and
        // the parent.
        const Ref<SoundPlayer> player = self ? self : Instance();
        task->SetSource(
            player->MakeSource(player->_defaultAudioInstancePrefab, "AudioInstance", true));
      },
      [](TaskPool&, const std::shared_ptr<AudioTask>& task) {
        // AudioTask::OnDisposed resets the volume but not the pitch, so a changed GlobalPitch
        // would stay on the pooled source.
        if (task->AudioSource()) task->AudioSource()->SetPitch(1.0f);
      });
  // No callbacks: these tasks borrow the caller's source, which is set anew for each play.
  _emptyAudioSourceAudioTaskPool = MakePool({}, {});
}

Ref<AudioSource> SoundPlayer::MakeSource(const Ref<AudioSource>& prefab, const char* name,
                                         bool underPlayer) {
  // A clone brings the prefab's own settings and name; the name argument serves only the object
  // built from nothing.
  if (prefab) {
    return underPlayer ? Engine::EngineUtil::Clone(prefab, Transform())
                       : Engine::EngineUtil::Clone(prefab);
  }
  const Ref<Platform::GameObject> object = Platform::GameObject::Create(name);
  if (underPlayer) object->Transform()->SetParent(Transform(), false);
  const Ref<AudioSource> source = object->AddComponent<AudioSource>();
  source->SetPlayOnAwake(false);
  return source;
}

Ref<AudioSource> SoundPlayer::DefaultAudioSource() {
  if (!_defaultAudioSource) _defaultAudioSource = MakeSource({}, "DefaultAudioSource", true);
  return _defaultAudioSource;
}

Platform::Vector3 SoundPlayer::DefaultPosition() {
  // A sound without a position plays at the main camera, or at the origin when there is none.
  const auto camera = Platform::Camera::Main();
  return camera ? camera->Transform()->Position() : Platform::Vector3::Zero();
}

std::shared_ptr<AudioTask> SoundPlayer::TakeOwnSourceTask() {
  return _defaultAudioSourceAudioTaskPool->Get();
}

// ---- sound assets -------------------------------------------------------------------------------

AudioInfo SoundPlayer::PlaySound(const Ref<Sound>& sound, Ref<AudioSource> source, float time,
                                 bool isInstance, std::optional<float> volume) {
  if (!sound) return {};
  if (!source) source = DefaultAudioSource();
  // A volume given by the caller replaces _overallSoundVolume, and the asset's factor is applied
  // on top: an asset at 0.5 played with 0.8 comes out at 0.4, whatever the overall volume.
  return sound->Play(source, volume.value_or(_overallSoundVolume), time, isInstance);
}

void SoundPlayer::PlaySound(const Ref<AudioClip>& clip, Ref<AudioSource> source) {
  if (!source) source = DefaultAudioSource();
  if (!clip) return;
  if (!source->GameObject()->ActiveSelf()) source->GameObject()->SetActive(true);
  // One-shots overlap, so this does not cut off what the source is already playing.
  source->PlayOneShot(clip);
}

// Plays an asset on a pooled task. The sound is started before the task, because the asset may
// refuse and a refused play must leave no task running.
AudioInfo SoundPlayer::PlaySoundInstance(const Ref<Sound>& sound, Position position, float time,
                                         std::optional<float> duration,
                                         std::optional<float> volume) {
  if (!sound) return {};
  const Platform::Vector3 at = position.value_or(DefaultPosition());
  const std::shared_ptr<AudioTask> task = TakeOwnSourceTask();
  task->Transform()->SetPosition(at);
  AudioInfo handle = PlaySound(sound, task->AudioSource(), time, true, volume);
  // An empty handle means that the asset refused. The task was never executed, so it will not end
  // by itself and has to be disposed of here.
  if (!handle.Source()) {
    task->Dispose();
    return {};
  }
  // A duration of zero or less is ignored here and the task runs until its source stops; the clip
  // overloads take it as a request to loop.
  if (duration && *duration > 0.0f) task->Duration = *duration;
  handle.SetTask(task);
  task->AudioSource()->SetPitch(SoundUtil::GlobalPitch());
  Reo::TaskHelper::Execute(task);
  return handle;
}

void SoundPlayer::Play(const Ref<Sound>& sound, Position position) {
  Instance()->PlaySoundInstance(sound, position);
}

// Reads the position once, so the sound stays where it began; AudioInfo::Parent makes it follow.
// The transform must be set.
AudioInfo SoundPlayer::PlayInstance(const Ref<Sound>& sound,
                                    const Ref<Platform::Transform>& transform) {
  return Instance()->PlaySoundInstance(sound, transform->Position());
}

AudioInfo SoundPlayer::PlayInstance(const Ref<Sound>& sound, Position position,
                                    std::optional<float> duration) {
  return Instance()->PlaySoundInstance(sound, position, 0.0f, duration);
}

// ---- clips --------------------------------------------------------------------------------------

AudioInfo SoundPlayer::PlayInstance(const Ref<AudioClip>& clip, Position position,
                                    std::optional<float> duration, std::optional<bool> isLopping,
                                    std::optional<float> startTime, float volume, float delay) {
  return Instance()->PlaySoundInstance(clip, position, duration, isLopping, startTime, volume,
                                       delay);
}

AudioInfo SoundPlayer::PlaySoundInstance(const Ref<AudioClip>& clip, Position position,
                                         std::optional<float> duration,
                                         std::optional<bool> isLopping,
                                         std::optional<float> startTime, float volume,
                                         float delay) {
  // Tested before a task is taken, since the overload below expects a clip and a task taken for
  // nothing would have to be given back.
  if (!clip) return {};
  return PlaySoundInstance(TakeOwnSourceTask(), clip, position, duration, isLopping, startTime,
                           volume, delay);
}

// Plays on the caller's own source through a task from the empty pool. The task takes charge of
// the source's object: it is moved to the position, and after the sound it is left switched off
// and at volume 1.
AudioInfo SoundPlayer::PlaySoundInstance(const Ref<AudioSource>& audioSource,
                                         const Ref<AudioClip>& clip, Position position,
                                         std::optional<float> duration,
                                         std::optional<bool> isLopping,
                                         std::optional<float> startTime, float volume,
                                         float delay) {
  if (!clip) return {};
  const std::shared_ptr<AudioTask> task = _emptyAudioSourceAudioTaskPool->Get();
  task->SetSource(audioSource);
  return PlaySoundInstance(task, clip, position, duration, isLopping, startTime, volume, delay);
}

// The other clip overloads end here. The clip must not be null, and the task must be fresh from
// its pool with its source set.
AudioInfo SoundPlayer::PlaySoundInstance(const std::shared_ptr<AudioTask>& audioTask,
                                         const Ref<AudioClip>& clip, Position position,
                                         std::optional<float> duration,
                                         std::optional<bool> isLopping,
                                         std::optional<float> startTime, float volume,
                                         float delay) {
  audioTask->Transform()->SetPosition(position.value_or(DefaultPosition()));
  const Ref<AudioSource> source = audioTask->AudioSource();
  // SetSource leaves the object switched off, and a source on such an object cannot play.
  if (!source->GameObject()->ActiveSelf()) source->GameObject()->SetActive(true);
  // Comes before SetTime, as the start time is a position within this clip.
  source->SetClip(clip);
  bool loop = false;
  // A true isLopping wins and the duration is ignored. Otherwise 2.5 ends the task after 2.5 s, 0
  // or less loops without a time limit, and no duration plays the clip once.
  if (isLopping.value_or(false)) {
    loop = true;
  } else if (duration) {
    if (*duration > 0.0f) {
      audioTask->Duration = *duration;
    } else {
      loop = true;
    }
  }
  AudioInfo handle(clip, source, loop);
  // Bound before the task runs: should it end at once, the handle already holds this use's
  // generation and will not answer for the next one.
  handle.SetTask(audioTask);
  source->SetLoop(loop);
  source->SetVolume(volume);
  source->SetTime(startTime.value_or(0.0f));
  source->SetPitch(SoundUtil::GlobalPitch());
  if (delay != 0.0f) {
    source->PlayDelayed(delay);
  } else {
    source->Play();
  }
  // Executed after the source has been told to play, because a task without a Duration ends at the
  // first update that finds its source silent. A Duration counts from the task's start and not
  // from the first sound: 3 s with a delay of 1 s leaves about 2 s to hear.
  Reo::TaskHelper::Execute(audioTask);
  return handle;
}

// ---- music --------------------------------------------------------------------------------------

Ref<AudioSource> SoundPlayer::EnsureMusicSource() {
  if (!_musicAudioSource) {
    _musicAudioSource = MakeSource(_defaultMusicAudioSourcePrefab, "Music", false);
    // A template kept switched off would give a music source that cannot play.
    if (!_musicAudioSource->GameObject()->ActiveSelf()) {
      _musicAudioSource->GameObject()->SetActive(true);
    }
    // Keeps the music through scene loads. It works on root objects, which is why the source was
    // made without the player as its parent.
    Platform::Object::DontDestroyOnLoad(_musicAudioSource);
  }
  return _musicAudioSource;
}

AudioInfo SoundPlayer::PlayMusic(const Ref<Sound>& sound, float volume) {
  EnsureMusicSource();
  // Set here because the sound assets' Play leaves the pitch alone.
  _musicAudioSource->SetPitch(SoundUtil::GlobalPitch());
  if (!sound) return {};
  // As an instance play the clip becomes the source's own, so new music replaces the old instead
  // of overlapping it.
  return sound->Play(_musicAudioSource, volume, 0.0f, true);
}

AudioInfo SoundPlayer::PlayMusic(const Ref<AudioClip>& clip, std::optional<bool> isLopping,
                                 std::optional<float> startTime, float volume) {
  if (!clip) return {};
  EnsureMusicSource();
  const bool loop = isLopping.value_or(false);
  _musicAudioSource->SetClip(clip);
  _musicAudioSource->SetLoop(loop);
  _musicAudioSource->SetVolume(volume);
  _musicAudioSource->SetTime(startTime.value_or(0.0f));
  _musicAudioSource->SetPitch(SoundUtil::GlobalPitch());
  _musicAudioSource->Play();
  // The handle has no task, so a faded Stop on it gives this shared source its volume back.
  return AudioInfo(clip, _musicAudioSource, loop);
}

void SoundPlayer::StopMusic() {
  if (_musicAudioSource && _musicAudioSource->IsPlaying()) _musicAudioSource->Stop();
}

bool SoundPlayer::IsPlayingMusic() const {
  return _musicAudioSource && _musicAudioSource->IsPlaying();
}

void SoundPlayer::SetMusicPitch(float value) {
  // Holds until the next PlayMusic, which sets the global pitch again; before the first music
  // there is no source and the value is dropped.
  if (_musicAudioSource) _musicAudioSource->SetPitch(value);
}

// ---- mixer --------------------------------------------------------------------------------------

void SoundPlayer::SetVolumeParameter(const std::string& name, float decibels) {
  if (_mixer) _mixer->SetFloat(name, decibels);
}

void SoundPlayer::SetMusicEnabled(bool isEnabled) {
  // Muting does not stop the source: the track runs on unheard, IsPlayingMusic stays true, and
  // enabling it again comes in mid-track.
  SetVolumeParameter(_musicVolumeParameterName, isEnabled ? kEnabledDecibels : kDisabledDecibels);
}

void SoundPlayer::SetSoundEnabled(bool isEnabled) {
  SetVolumeParameter(_fxVolumeParameterName, isEnabled ? kEnabledDecibels : kDisabledDecibels);
}

void SoundPlayer::ApplySettings(bool isMusicEnabled, bool isSoundEnabled) {
  SetSoundEnabled(isSoundEnabled);
  SetMusicEnabled(isMusicEnabled);
}

void SoundPlayer::ApplyMasterVolume(float value) {
  // Maps 0 to 1 linearly onto -80 to 0 decibels and clamps both ends: 0.5 gives -40, 2 gives 0 and
  // -1 gives -80.
  const float decibels = value < 0.0f ? kDisabledDecibels : std::min(value, 1.0f) * 80.0f - 80.0f;
  SetVolumeParameter(_masterVolume, decibels);
}

}  // namespace Quarn::Sound
