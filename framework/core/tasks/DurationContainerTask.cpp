/*
 * Restarts its clock before the container is shown, so a reused instance gets its full duration
 * again.
 */
#include "framework/core/tasks/DurationContainerTask.h"

#include "platform/engine/Time.h"

namespace Reo {

void DurationContainerTask::OnStart() {
  elapsedTime_ = 0.0f;
  ContainerTask::OnStart();
}

void DurationContainerTask::Update() {
  elapsedTime_ += Platform::Time::DeltaTime();
  if (Duration <= elapsedTime_) Stop(false);
}

}  // namespace Reo
