#pragma once
// DurationContainerTask: a container task that shows its scene object for Duration seconds of
// scaled frame time and stops (completed, back to its pool) in the update in which the elapsed
// time reaches the duration.

#include "framework/core/tasks/ContainerTask.h"

namespace Reo {

class DurationContainerTask : public ContainerTask {
 public:
  DurationContainerTask() = default;

  float Duration = 0.0f;
  float ElapsedTime() const noexcept { return elapsedTime_; }

  void OnStart() override;
  void Update() override;

 private:
  float elapsedTime_ = 0.0f;
};

}  // namespace Reo
