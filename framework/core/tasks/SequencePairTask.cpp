/*
 * Runs two children in order, with the state of the second deciding the phase: once it is active,
 * the first is no longer updated.
 */
#include "framework/core/tasks/SequencePairTask.h"

namespace Reo {

namespace {
bool ChildRunning(const Platform::Ref<Task>& task) {
  return task && task->State() == TaskState::Active;
}
}  // namespace

Platform::Ref<SequencePairTask> SequencePairTask::WithTasks(Platform::Ref<Task> one,
                                                            Platform::Ref<Task> two) {
  one_ = std::move(one);
  two_ = std::move(two);
  return Platform::Ref<SequencePairTask>(this);
}

void SequencePairTask::_onStart() {
  Task::_onStart();
  _startChildTask(one_);
}

void SequencePairTask::Update() {
  if (ChildRunning(two_)) {
    two_->Update();
    // Tested right after the child's update, so the pair ends without an extra frame.
    if (!ChildRunning(two_)) Stop(false);
    return;
  }
  if (one_) one_->Update();
  // The second child starts in the update in which the first ended and gets its own first update
  // in the next one. A missing first child is passed over here.
  if (!ChildRunning(one_)) _startChildTask(two_);
}

void SequencePairTask::CopyTo(ITask& target) {
  Task::CopyTo(target);
  auto& pair = dynamic_cast<SequencePairTask&>(target);
  pair.one_ = one_ ? one_->Clone() : nullptr;
  pair.two_ = two_ ? two_->Clone() : nullptr;
}

}  // namespace Reo
