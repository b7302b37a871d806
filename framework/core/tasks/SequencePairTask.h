#pragma once
// SequencePairTask: runs one child and then the other; it stops (completed) in the update in
// which the second stopped. Stopping does not stop its children; its host removal only disposes
// the pair itself (when it was taken with return-after-stop).

#include "framework/core/tasks/Task.h"

namespace Reo {

class SequencePairTask : public Task, public IContainerTask {
 public:
  SequencePairTask() = default;

  Platform::Ref<SequencePairTask> WithTasks(Platform::Ref<Task> one, Platform::Ref<Task> two);
  int TaskCount() const override { return 2; }
  TaskRef GetTask(int index) const override { return index == 0 ? one_ : two_; }

  void Update() override;
  // The target gets fresh clones of both children.
  void CopyTo(ITask& target) override;

 protected:
  void _onStart() override;

 private:
  Platform::Ref<Task> one_;
  Platform::Ref<Task> two_;
};

}  // namespace Reo
