/*
 * Forwards plays to the sound player singleton, filling in some defaults on the way, and runs
 * numbered flow channels on sources it makes itself. The channel calls meet in GetFlow, which
 * finds or builds the channel. PlayFlow records the sound there, and UnmuteFlow later replays that
 * record. A global pitch change is stored, then pushed to the running audio tasks and the music
 * source.
 */
#include "framework/engine/sound/SoundUtil.h"

#include <typeinfo>

#include "framework/core/tasks/TaskHost.h"
#include "framework/engine/EngineUtil.h"
#include "framework/engine/sound/AudioTask.h"
#include "framework/engine/sound/SoundPlayer.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/device/DeviceAudio.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace Quarn::Sound {

using Platform::Ref;

namespace {

Platform::Vector3 PlayerPosition() { return SoundPlayer::Instance()->Transform()->Position(); }

}  // namespace

AudioInfo SoundUtil::Play(const Ref<Sound>& sound, float time) {
  return SoundPlayer::Instance()->PlaySound(sound, {}, time, false);
}

AudioInfo SoundUtil::PlayInstance(const Ref<Sound>& sound, Position position, float time,
                                  std::optional<float> duration, float volume) {
  return SoundPlayer::Instance()->PlaySoundInstance(sound, position, time, duration, volume);
}

AudioInfo SoundUtil::PlayInstance(const Ref<Platform::AudioClip>& clip, Position position,
                                  std::optional<float> duration, bool isLooping,
                                  std::optional<float> startTime) {
  // Filled in here because the player would otherwise fall back to the main camera's position.
  if (!position) position = PlayerPosition();
  return SoundPlayer::PlayInstance(clip, position, duration, isLooping, startTime, 1.0f, 0.0f);
}

AudioInfo SoundUtil::PlayInstance(const Sound::SoundData& soundData, Position position,
                                  std::optional<float> startTime) {
  if (!position) position = PlayerPosition();
  return SoundPlayer::PlayInstance(soundData.Clip, position, std::nullopt, soundData.IsLooping,
                                   startTime, soundData.Volume, 0.0f);
}

AudioInfo SoundUtil::PlayInstance(const Sound::SoundData& soundData,
                                  const Ref<Platform::AudioSource>& audioSource,
                                  std::optional<float> startTime) {
  return SoundPlayer::Instance()->PlaySoundInstance(audioSource, soundData.Clip, std::nullopt,
                                                    std::nullopt, soundData.IsLooping, startTime,
                                                    soundData.Volume, 0.0f);
}

AudioInfo SoundUtil::PlayMusic(const Ref<Sound>& sound) {
  return SoundPlayer::Instance()->PlayMusic(sound, 1.0f);
}

void SoundUtil::StopMusic() { SoundPlayer::Instance()->StopMusic(); }

// ---- flow channels ------------------------------------------------------------------------------

void SoundUtil::Activate() {
  if (!_flowInfos) _flowInfos.emplace();
}

// The result points into the channel vector, so it holds only until another channel is made: the
// resize can move the entries. A negative number gives null even with create set.
SoundUtil::FlowInfo* SoundUtil::GetFlow(int channel, bool create) {
  if (channel < 0) return nullptr;
  Activate();
  auto& flows = *_flowInfos;
  const auto index = static_cast<std::size_t>(channel);
  // A channel whose source is gone (its engine was replaced) counts as missing.
  const bool exists = index < flows.size() && flows[index].AudioSource;
  if (exists) return &flows[index];
  if (!create) return nullptr;
  // Making channel 3 in an empty list gives four entries; 0 to 2 have an empty source and count as
  // missing until they are made themselves.
  if (flows.size() <= index) flows.resize(index + 1);
  const Ref<SoundPlayer> player = SoundPlayer::Instance();
  Ref<Platform::AudioSource> source;
  if (const auto& prefab = player->DefaultMusicAudioSourcePrefab()) {
    source = Engine::EngineUtil::Clone(prefab);
  } else {
    source = Platform::GameObject::Create("Flow " + std::to_string(channel))
                 ->AddComponent<Platform::AudioSource>();
    source->SetPlayOnAwake(false);
  }
  Platform::Object::DontDestroyOnLoad(source);
  // A rebuilt channel starts with no remembered sound.
  flows[index] = FlowInfo{source, nullptr};
  return &flows[index];
}

std::optional<AudioInfo> SoundUtil::PlayFlow(const Ref<Sound>& sound, int index, int volume,
                                             bool isLoop) {
  if (!sound) return std::nullopt;
  FlowInfo* flow = GetFlow(index, true);
  if (flow == nullptr) return std::nullopt;
  // After StopFlow the same sound does start again, since the source no longer plays.
  if (flow->PrevMusic == sound && flow->AudioSource->IsPlaying()) return std::nullopt;
  // Sound and loop flag are stored before the mute check, so that unmuting can start the sound
  // with them. The volume is not kept.
  flow->PrevMusic = sound;
  flow->AudioSource->SetLoop(isLoop);
  if (flow->AudioSource->Mute()) return std::nullopt;
  flow->AudioSource->Stop();
  return sound->Play(flow->AudioSource, static_cast<float>(volume), 0.0f, false);
}

void SoundUtil::StopFlow(int channel) {
  if (FlowInfo* flow = GetFlow(channel, false)) flow->AudioSource->Stop();
}

void SoundUtil::MuteFlow(int channel) {
  // The channel is made even if nothing has played on it, so that the mute holds for a later
  // PlayFlow.
  FlowInfo* flow = GetFlow(channel, true);
  if (flow == nullptr || !flow->AudioSource) return;
  flow->AudioSource->Stop();
  flow->AudioSource->SetMute(true);
}

void SoundUtil::UnmuteFlow(int channel) {
  FlowInfo* flow = GetFlow(channel, true);
  if (flow == nullptr || !flow->AudioSource) return;
  flow->AudioSource->SetMute(false);
  // StopFlow leaves PrevMusic set, so unmuting a stopped channel plays that sound again.
  if (!flow->AudioSource->IsPlaying() && flow->PrevMusic) {
    flow->PrevMusic->Play(flow->AudioSource, 1.0f, 0.0f, false);
  }
}

void SoundUtil::SetChannelMute(int channel, bool isMuted) {
  if (isMuted) {
    MuteFlow(channel);
  } else {
    UnmuteFlow(channel);
  }
}

// ---- device and pitch ---------------------------------------------------------------------------

float SoundUtil::DeviceVolume() { return Platform::Device::Audio().MediaVolume(); }

void SoundUtil::SetGlobalPitch(float value) {
  _globalPitch = value;
  for (const Reo::TaskRef& task : Reo::TaskHost::Main().Tasks()) {
    Reo::ITask* running = task.Get();
    // Null is ruled out first because typeid on a dereferenced null pointer throws. Comparing
    // exact types leaves out classes derived from AudioTask.
    if (running == nullptr || typeid(*running) != typeid(AudioTask)) continue;
    const auto& source = dynamic_cast<AudioTask*>(running)->AudioSource();
    if (source) source->SetPitch(value);
  }
  // The loop covers tasks only; the music source is reached through the player.
  SoundPlayer::Instance()->SetMusicPitch(value);
}

}  // namespace Quarn::Sound
