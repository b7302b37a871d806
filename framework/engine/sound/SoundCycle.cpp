/*
 * Chains three sounds through the component's life: the start sound's End event starts the middle
 * one, Update moves it along, and OnDestroy replaces it with the end sound. They share the
 * _cycleAudioInfo handle, which is empty until a start sound first ends normally.
 */
#include "framework/engine/sound/SoundCycle.h"

#include "framework/engine/sound/AudioTask.h"
#include "framework/engine/sound/Sound.h"
#include "framework/engine/sound/SoundUtil.h"
#include "platform/engine/Transform.h"

namespace Quarn::Sound {

void SoundCycle::OnEnable() {
  const AudioInfo start = SoundUtil::PlayInstance(_startSound, Transform()->Position());
  // With no task there is no End to wait for, so the middle sound does not begin either.
  if (!start.IsPlaying() || !start.Task()) return;
  const Platform::Ref<SoundCycle> self(this);
  start.Task()->End().Subscribe([self](Reo::ITask&, const Base::Any&, bool cancelled) {
    // The component may be gone by the time the start sound ends.
    if (cancelled || !self) return;
    self->_cycleAudioInfo =
        SoundUtil::PlayInstance(self->_cycleSound, self->Transform()->Position());
  });
}

void SoundCycle::Update() {
  if (_cycleAudioInfo.IsPlaying() && _cycleAudioInfo.Task()) {
    _cycleAudioInfo.Task()->Transform()->SetPosition(Transform()->Position());
  }
}

void SoundCycle::OnDestroy() {
  SoundUtil::PlayInstance(_endSound, Transform()->Position());
  _cycleAudioInfo.Stop(0.0f);
}

}  // namespace Quarn::Sound
