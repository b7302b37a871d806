#pragma once
// SequenceTask: runs its items one after another; the next item starts in the update in which
// the previous one stopped, and the sequence stops (completed) in the update in which the last
// one stopped. The sequence owns its items: when it stops (completed or cancelled) it stops a
// running item as cancelled and disposes every item back to its pool, so items are tasks taken
// from pools. A sequence holds at least one task when it starts.

#include <cstdint>

#include "framework/collections/Array.h"
#include "framework/core/tasks/Task.h"

namespace Reo {

class SequencePairTask;

class SequenceTask : public Task, public IContainerTask {
 public:
  SequenceTask();

  // Each empties the list first, then appends in order. Returns this task.
  Platform::Ref<SequenceTask> WithTask(Platform::Ref<Task> one);
  Platform::Ref<SequenceTask> WithTasks(Platform::Ref<Task> one, Platform::Ref<Task> two);
  Platform::Ref<SequenceTask> WithTasks(Platform::Ref<Task> one, Platform::Ref<Task> two,
                                        Platform::Ref<Task> three);
  Quarn::Collections::Array<Platform::Ref<Task>>& Items() noexcept { return items_; }
  int TaskCount() const override { return items_.Count; }
  TaskRef GetTask(int index) const override;

  std::int32_t CurrentTaskIndex() const noexcept { return currentTaskIndex_; }
  void SetCurrentTaskIndex(std::int32_t index) noexcept { currentTaskIndex_ = index; }
  const Platform::Ref<Task>& Current() const noexcept { return current_; }

  // A pooled pair run one after the other, returned to its pool after it stops.
  using Task::New;
  static Platform::Ref<SequencePairTask> New(Platform::Ref<Task> one, Platform::Ref<Task> two);

  void Update() override;
  // Every item still listed gets OnHostRemoved; then the base removal.
  void OnHostRemoved() override;

 protected:
  void _onStart() override;
  void _onStop(bool isCancelled) override;

 private:
  Quarn::Collections::Array<Platform::Ref<Task>> items_;
  std::int32_t currentTaskIndex_ = 0;
  Platform::Ref<Task> current_;
};

}  // namespace Reo
