#pragma once
// PairTask: runs two child tasks side by side and stops (completed) once neither runs. Stopping
// the pair does not stop its children; its host removal passes OnHostRemoved on to both.

#include "framework/core/tasks/Task.h"

namespace Reo {

class PairTask : public Task, public IContainerTask {
 public:
  PairTask() = default;

  Platform::Ref<PairTask> WithTasks(Platform::Ref<Task> one, Platform::Ref<Task> two);
  const Platform::Ref<Task>& One() const noexcept { return one_; }
  void SetOne(Platform::Ref<Task> one) { one_ = std::move(one); }
  const Platform::Ref<Task>& Two() const noexcept { return two_; }
  void SetTwo(Platform::Ref<Task> two) { two_ = std::move(two); }
  int TaskCount() const override { return 2; }
  // 0 gives one, any other index two.
  TaskRef GetTask(int index) const override { return index == 0 ? one_ : two_; }

  void Update() override;
  void OnHostRemoved() override;
  // The target gets fresh clones of both children.
  void CopyTo(ITask& target) override;

 protected:
  void _onStart() override;

 private:
  Platform::Ref<Task> one_;
  Platform::Ref<Task> two_;
};

}  // namespace Reo
