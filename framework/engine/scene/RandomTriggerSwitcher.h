#pragma once
// Audio and animator switches: PlayAudioFromTimeComponent plays its clip from a start time;
// AudioSpectrumDataAnimatorBooleanSwitcher keeps an animator bool on while its source's lowest
// spectrum bin is above e^-10, and switches itself off (the bool false) once the source stops;
// RandomTriggerSwitcher keeps _enabledTriggersCount of its trigger names enabled (at least one
// disabled), and fires the trigger of every name it moves between its two lists.

#include <array>
#include <string>
#include <vector>

#include "framework/engine/scene/SceneTypes.h"
#include "platform/engine/MonoBehaviour.h"

namespace Platform {
class Animator;
class AudioClip;
class AudioSource;
}  // namespace Platform

class PlayAudioFromTimeComponent : public Platform::MonoBehaviour {
 public:
  PlayAudioFromTimeComponent() = default;
  Platform::Ref<Platform::AudioSource> Source;
  Platform::Ref<Platform::AudioClip> Clip;
  float StartTime = 0.0f;
  void Play();
};

class AudioSpectrumDataAnimatorBooleanSwitcher : public Platform::MonoBehaviour {
 public:
  AudioSpectrumDataAnimatorBooleanSwitcher() = default;
  Platform::Ref<Platform::AudioSource> AudioSource() const noexcept { return _audioSource; }
  void SetAudioSource(Platform::Ref<Platform::AudioSource> source) {
    _audioSource = std::move(source);
  }

 protected:
  void Update() override;

 private:
  friend void Quarn::RegisterSceneTypes(Base::Reflection::ModuleBuilder& m);
  Platform::Ref<Platform::Animator> _animator;
  std::string _booleanName;
  Platform::Ref<Platform::AudioSource> _audioSource;
  static std::array<float, 256> _spectrum;
};

namespace Velmoor::Lib::Util {

class RandomTriggerSwitcher : public Platform::MonoBehaviour {
 public:
  RandomTriggerSwitcher() = default;

  // A uniformly chosen disabled name becomes enabled (its trigger fires); nothing when none is
  // disabled.
  void EnableRandomTrigger(bool playSound);
  void SwitchTrigger(std::vector<std::string>& from, std::vector<std::string>& to, int index);
  void SwitchTrigger(std::vector<std::string>& from, std::vector<std::string>& to,
                     const std::string& name);
  void DisableTrigger(const std::string& name);
  // Only for an enabled name: another one is enabled first, then it is disabled.
  void UseTrigger(const std::string& name);

  const std::vector<std::string>& EnabledTriggers() const noexcept { return _enabledTriggers; }
  const std::vector<std::string>& DisabledTriggers() const noexcept { return _disabledTriggers; }

 protected:
  void Start() override;

 private:
  friend void Quarn::RegisterSceneTypes(Base::Reflection::ModuleBuilder& m);
  int _enabledTriggersCount = 0;
  std::vector<std::string> _triggers;
  Platform::Ref<Platform::Animator> _animator;
  Platform::Ref<Platform::AudioSource> _audioSource;
  Platform::Ref<Platform::AudioClip> _enableClip;
  std::vector<std::string> _enabledTriggers, _disabledTriggers;
};

}  // namespace Velmoor::Lib::Util
