/*
 * Polls a condition while one task stays Active, then stops that task and executes another in its
 * place.
 */
#include "framework/core/TaskSwitcherTask.h"

#include "framework/core/TaskHelper.h"

namespace Reo {

void TaskSwitcherTask::Update() {
  if (!taskToStop_ || taskToStop_->State() != TaskState::Active) {
    Stop(true);
    return;
  }
  if (!condition_ || !condition_(*this)) return;
  taskToStop_->Stop(true);
  TaskHelper::Execute(taskToStart_);
  Stop(false);
}

}  // namespace Reo
