/*
 * Counts frame time towards a duration, running a step per update and stopping one update later.
 */
#include "framework/core/tasks/DurationTask.h"

#include "platform/engine/Time.h"

namespace Reo {

Platform::Ref<DurationTask> DurationTask::WithDuration(float duration) {
  _duration = duration;
  return Platform::Ref<DurationTask>(this);
}

void DurationTask::_onStart() {
  Task::_onStart();
  _elapsedTime = 0.0f;
}

void DurationTask::Update() {
  // With duration 1 and frames of 0.4, steps see 0.4, 0.8 and 1.2; the fourth update stops.
  if (_duration > _elapsedTime) {
    _elapsedTime += Platform::Time::DeltaTime();
    _updateStep();
  } else {
    Stop(false);
  }
}

void DurationTask::_onStop(bool isCancelled) {
  Task::_onStop(isCancelled);
  _elapsedTime = _duration;
}

void DurationTask::CopyTo(ITask& target) {
  Task::CopyTo(target);
  dynamic_cast<DurationTask&>(target)._duration = _duration;
}

}  // namespace Reo
