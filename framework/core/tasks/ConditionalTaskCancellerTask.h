#pragma once
// ConditionalTaskCancellerTask: watches a task; once the condition (canceller, its context) holds
// it stops the task as cancelled and stops itself as completed. When the watched task ends first,
// the canceller stops itself as cancelled. So its End reports isCancelled false exactly when it
// cancelled the watched task. Started by TaskHelper::CancelIf.

#include "base/Any.h"
#include "base/Delegate.h"
#include "framework/core/tasks/Task.h"

namespace Reo {

class ConditionalTaskCancellerTask : public Reo::Task {
 public:
  using ConditionFunc = Base::Func<bool, ConditionalTaskCancellerTask&, const Base::Any&>;

  ConditionalTaskCancellerTask() = default;

  const ConditionFunc& Condition() const noexcept { return condition_; }
  void SetCondition(ConditionFunc condition) { condition_ = std::move(condition); }
  // The watched task.
  const TaskRef& Task() const noexcept { return task_; }
  void SetTask(TaskRef task) { task_ = std::move(task); }

  void Update() override;

 private:
  ConditionFunc condition_;
  TaskRef task_;
};

}  // namespace Reo
