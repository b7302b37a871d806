/*
 * Each update tests the watched task before the condition, so a finished task never reaches the
 * condition.
 */
#include "framework/core/tasks/ConditionalTaskCancellerTask.h"

namespace Reo {

void ConditionalTaskCancellerTask::Update() {
  if (!task_ || task_->State() != TaskState::Active) {
    Stop(true);
    return;
  }
  if (condition_ && condition_(*this, Context())) {
    task_->Stop(true);
    Stop(false);
  }
}

}  // namespace Reo
