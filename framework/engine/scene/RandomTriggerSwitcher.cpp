/*
 * Drives audio sources and animators from component state. The spectrum switcher polls its source
 * each frame until playback ends. RandomTriggerSwitcher splits its names into an enabled and a
 * disabled list, and its moves between them go through the index form of SwitchTrigger, which also
 * fires the animator trigger.
 */
#include "framework/engine/scene/RandomTriggerSwitcher.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSpectrum.h"
#include "platform/engine/Random.h"

void PlayAudioFromTimeComponent::Play() {
  if (!Source || !Clip) return;
  // The clip goes in before the time, because the start time is a position within this clip.
  Source->SetClip(Clip);
  Source->SetTime(StartTime);
  Source->Play();
}

// Shared by all instances: each Update fills it and reads it at once, so no result has to last
// until the next call.
std::array<float, 256> AudioSpectrumDataAnimatorBooleanSwitcher::_spectrum;

void AudioSpectrumDataAnimatorBooleanSwitcher::Update() {
  if (_audioSource) {
    Platform::AudioSpectrum::GetSpectrumData(*_audioSource, _spectrum, 0,
                                             Platform::FFTWindow::Rectangular);
    // A bin of 0.001 gives about -6.9 + 10 = 3.1, so true; 0.00001 gives about -1.5, so false.
    // Silence gives log(0), minus infinity, and so false.
    if (_animator) _animator->SetBool(_booleanName, std::log(_spectrum[0]) + 10.0f > 0.0f);
    if (_audioSource->IsPlaying()) return;
  }
  if (_animator) _animator->SetBool(_booleanName, false);
  SetEnabled(false);
}

namespace Velmoor::Lib::Util {

void RandomTriggerSwitcher::Start() {
  if (_enabledTriggersCount < 1) return;
  // Three triggers with a count of 5 give 2. An empty list gives -1, and the loop below does not
  // run.
  if (_enabledTriggersCount >= static_cast<int>(_triggers.size())) {
    _enabledTriggersCount = static_cast<int>(_triggers.size()) - 1;
  }
  _disabledTriggers = _triggers;
  for (int i = 0; i < _enabledTriggersCount; ++i) EnableRandomTrigger(false);
}

void RandomTriggerSwitcher::EnableRandomTrigger(bool playSound) {
  if (_disabledTriggers.empty()) return;
  SwitchTrigger(_disabledTriggers, _enabledTriggers,
                Platform::Random::Range(0, static_cast<int>(_disabledTriggers.size())));
  if (playSound && _audioSource && _enableClip) _audioSource->PlayOneShot(_enableClip);
}

void RandomTriggerSwitcher::SwitchTrigger(std::vector<std::string>& from,
                                          std::vector<std::string>& to, int index) {
  if (index < 0 || index >= static_cast<int>(from.size())) return;
  // A copy, since erase would leave a reference into the list pointing at another name or past the
  // end.
  const std::string name = from[static_cast<std::size_t>(index)];
  to.push_back(name);
  from.erase(from.begin() + index);
  if (_animator) _animator->SetTrigger(name);
}

void RandomTriggerSwitcher::SwitchTrigger(std::vector<std::string>& from,
                                          std::vector<std::string>& to, const std::string& name) {
  const auto found = std::find(from.begin(), from.end(), name);
  if (found != from.end()) SwitchTrigger(from, to, static_cast<int>(found - from.begin()));
}

void RandomTriggerSwitcher::DisableTrigger(const std::string& name) {
  SwitchTrigger(_enabledTriggers, _disabledTriggers, name);
}

void RandomTriggerSwitcher::UseTrigger(const std::string& name) {
  if (std::find(_enabledTriggers.begin(), _enabledTriggers.end(), name) == _enabledTriggers.end()) {
    return;
  }
  // Enabling first means the entry being used is not yet among the disabled ones and cannot be
  // drawn as its own replacement.
  EnableRandomTrigger(true);
  DisableTrigger(name);
}

}  // namespace Velmoor::Lib::Util
