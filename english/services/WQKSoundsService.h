#pragma once
// The avatar's voice: one clip at a time as the current voice (Play), clips that interrupt
// nothing (PlayOneShot), and timed sequences of clips on the app's one global sequence, normal
// or through the slowed-down "Slow" mixer group (each clip's wait divided by the group's
// "slowPitch"). A sequence step waits the clip's length and 0.1 s; a missing clip is a step
// that plays nothing and waits 0.1 s, so the caller's flow goes on. Disposing the service
// destroys its "SoundsManager" object and kills the recorded sequence. Main thread only.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Delegate.h"
#include "framework/core/services/ServiceBase.h"
#include "framework/engine/assets/AssetReference.h"
#include "framework/engine/sound/AudioInfo.h"
#include "platform/audio/AudioClip.h"
#include "platform/tween/Tween.h"

namespace Platform {
class AudioSource;
class GameObject;
}  // namespace Platform

namespace Velmoor::App::Wordvale {

class WQKSoundsService final : public Quarn::Service::ServiceBase {
 public:
  using Clips = std::vector<Platform::Ref<Platform::AudioClip>>;
  using ClipReferences = std::vector<Quarn::Engine::AssetReference<Platform::AudioClip>>;
  static constexpr const char* SlowGroupName = "Slow";
  static constexpr const char* SlowPitchParameter = "slowPitch";

  WQKSoundsService() = default;

  void Initialize() override;
  std::optional<std::string> LogName() const override { return "WQKSoundsService"; }

  void StopAll();
  void Play(const Platform::Ref<Platform::AudioClip>& clip);
  void PlayOneShot(const Platform::Ref<Platform::AudioClip>& clip);
  void PlayOneShot(Quarn::Engine::AssetReference<Platform::AudioClip> reference);
  Platform::Sequence PlaySequence(const Clips& clips);
  Platform::Sequence PlaySequence(ClipReferences references);
  Platform::Sequence PlaySlowSequence(const Clips& clips);
  Platform::Sequence AppendSequence(const Clips& clips);
  Platform::Sequence AppendSlowSequence(const Clips& clips);
  void AppendCallBackToSequence(Base::Action<> callback);

  float SlowPitch() const noexcept { return _slowPitch; }
  const Platform::Ref<Platform::AudioSource>& SlowAudioSource() const noexcept {
    return _slowAudioSource;
  }
  const Platform::Sequence& RecordedSequence() const noexcept { return _playSequence; }
  const Quarn::Sound::AudioInfo& CurrentVoice() const noexcept { return _audioInfo; }

 private:
  float SlowInterval(const Platform::Ref<Platform::AudioClip>& clip) const;

  Platform::Ref<Platform::GameObject> _audioSourceObject;
  Platform::Ref<Platform::AudioSource> _slowAudioSource;
  Platform::Sequence _playSequence;
  float _slowPitch = 1;
  Quarn::Sound::AudioInfo _audioInfo;
};

}  // namespace Velmoor::App::Wordvale
