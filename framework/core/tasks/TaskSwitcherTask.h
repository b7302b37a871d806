#pragma once
// TaskSwitcherTask: watches a running task; once the condition holds it stops that task as
// cancelled, starts its replacement on the main host and stops itself (completed). When the
// watched task ends on its own, the switcher stops itself as cancelled and starts nothing.

#include "base/Delegate.h"
#include "framework/core/tasks/Task.h"

namespace Reo {

class TaskSwitcherTask : public Task {
 public:
  using ConditionFunc = Base::Func<bool, TaskSwitcherTask&>;

  TaskSwitcherTask() = default;

  const ConditionFunc& Condition() const noexcept { return condition_; }
  void SetCondition(ConditionFunc condition) { condition_ = std::move(condition); }
  const TaskRef& TaskToStop() const noexcept { return taskToStop_; }
  void SetTaskToStop(TaskRef task) { taskToStop_ = std::move(task); }
  const TaskRef& TaskToSTart() const noexcept { return taskToStart_; }
  void SetTaskToSTart(TaskRef task) { taskToStart_ = std::move(task); }

  void Update() override;

 private:
  ConditionFunc condition_;
  TaskRef taskToStop_;
  TaskRef taskToStart_;
};

}  // namespace Reo
