/*
 * Each Update checks the watched task before the condition, so an unset condition just waits until
 * that task ends.
 */
#include "framework/core/tasks/TaskSwitcherTask.h"

#include "framework/core/tasks/TaskHelper.h"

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
