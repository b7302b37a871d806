/*
 * Plays clips by three routes: a current voice that each new Play replaces, one-shots whose
 * handles are not kept, and timed sequences run by SoundSequenceUtil. Initialize has to run before
 * the slow sequences, since it reads the slow pitch from the mixer and builds the AudioSource they
 * play through. PlaySequence records its handle in _playSequence, and StopAll, Play, the callback
 * append and disposal act on that handle.
 */
#include "english/services/WQKSoundsService.h"

#include <utility>

#include "framework/core/logging/LogUtil.h"
#include "framework/engine/assets/AssetProvider.h"
#include "framework/engine/sound/SoundPlayer.h"
#include "framework/engine/sound/SoundSequenceUtil.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"

namespace Velmoor::App::Wordvale {

using Quarn::Sound::SoundPlayer;
using Quarn::Sound::SoundSequenceUtil;

void WQKSoundsService::Initialize() {
  ServiceBase::Initialize();
  const Platform::Ref<SoundPlayer> player = SoundPlayer::Instance();
  // Without a player or a mixer the service still starts: _slowPitch keeps its default of 1 and
  // the slow group stays empty.
  const Platform::Ref<Platform::AudioMixer> mixer =
      player ? player->AudioMixer() : Platform::Ref<Platform::AudioMixer>();
  Platform::Ref<Platform::AudioMixerGroup> slow;
  if (mixer) {
    // The search can return several groups, so the wanted one is picked by exact name and the
    // first match wins.
    for (const Platform::Ref<Platform::AudioMixerGroup>& group :
         mixer->FindMatchingGroups("Master"))
      if (group && group->Name() == SlowGroupName) {
        slow = group;
        break;
      }
    // SlowInterval divides by this value, so zero or less would give an endless or negative wait.
    // The fallback of 1 leaves clip lengths as they are.
    if (!mixer->GetFloat(SlowPitchParameter, _slowPitch) || _slowPitch <= 0) {
      Quarn::LogUtil::LogError(*this, "The sound mixer has no usable \"slowPitch\"");
      _slowPitch = 1;
    }
  }
  if (!slow) Quarn::LogUtil::LogError(*this, "The sound mixer has no \"Slow\" group");

  _audioSourceObject = Platform::GameObject::Create("SoundsManager");
  _slowAudioSource = _audioSourceObject->AddComponent<Platform::AudioSource>();
  AddDisposable(_audioSourceObject);
  // The source exists even when the group was not found; it then has no mixer group set here.
  if (slow) _slowAudioSource->SetOutputAudioMixerGroup(slow);
  // The handle is read when disposal runs, not now, so the sequence recorded last is the one
  // killed.
  AddDisposable([this] {
    if (_playSequence.IsActive()) _playSequence.Kill(false);
  });
}

void WQKSoundsService::StopAll() {
  if (IsDisposed()) return;
  _audioInfo.Stop();
  if (_slowAudioSource) _slowAudioSource->Stop();
  if (_playSequence) {
    SoundSequenceUtil::StopSequence(1.0f);
    // With the handle cleared, a later AppendCallBackToSequence does nothing.
    _playSequence = nullptr;
  }
}

void WQKSoundsService::Play(const Platform::Ref<Platform::AudioClip>& clip) {
  // The old voice and an active recorded sequence end before the new clip starts, so they do not
  // talk over it. One-shots play on.
  _audioInfo.Stop();
  if (_playSequence.IsActive()) _playSequence.Kill(false);
  _audioInfo = SoundPlayer::PlayInstance(clip);
}

void WQKSoundsService::PlayOneShot(const Platform::Ref<Platform::AudioClip>& clip) {
  SoundPlayer::PlayInstance(clip);
}

void WQKSoundsService::PlayOneShot(Quarn::Engine::AssetReference<Platform::AudioClip> reference) {
  PlayOneShot(Quarn::Engine::AssetProvider::Get(reference));
}

Platform::Sequence WQKSoundsService::PlaySequence(const Clips& clips) {
  SoundSequenceUtil::StopSequence(1.0f);
  _playSequence = SoundSequenceUtil::PlaySequence(clips);
  return _playSequence;
}

Platform::Sequence WQKSoundsService::PlaySequence(ClipReferences references) {
  Clips clips;
  clips.reserve(references.size());
  // Nothing is filtered out, so step N of the sequence always belongs to reference N.
  for (auto& reference : references) clips.push_back(Quarn::Engine::AssetProvider::Get(reference));
  return PlaySequence(clips);
}

float WQKSoundsService::SlowInterval(const Platform::Ref<Platform::AudioClip>& clip) const {
  // A 2 s clip at a slow pitch of 0.8 waits 2 / 0.8 + 0.1 = 2.6 s.
  return (clip ? clip->Length() / _slowPitch : 0.0f) + 0.1f;
}

Platform::Sequence WQKSoundsService::PlaySlowSequence(const Clips& clips) {
  SoundSequenceUtil::StopSequence(1.0f);
  // The intervals are asked while the steps are appended, within this call.
  return SoundSequenceUtil::PlaySlowSequenceWithIntervals(
      _slowAudioSource,
      [this](const Platform::Ref<Platform::AudioClip>& clip) { return SlowInterval(clip); }, clips);
}

Platform::Sequence WQKSoundsService::AppendSequence(const Clips& clips) {
  return SoundSequenceUtil::AppendSequence(clips);
}

Platform::Sequence WQKSoundsService::AppendSlowSequence(const Clips& clips) {
  return SoundSequenceUtil::AppendSequenceWithIntervals(
      _slowAudioSource,
      [this](const Platform::Ref<Platform::AudioClip>& clip) { return SlowInterval(clip); }, clips);
}

void WQKSoundsService::AppendCallBackToSequence(Base::Action<> callback) {
  // With no recorded sequence the callback is dropped without being called, so PlaySequence has to
  // come first.
  if (_playSequence) _playSequence.AppendCallback(std::move(callback));
}

}  // namespace Velmoor::App::Wordvale
