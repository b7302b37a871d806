/*
 * Drives two optional children from one update. Both are started together, each is updated while
 * it is active, and the pair ends in the same update as the last of them.
 */
#include "framework/core/tasks/PairTask.h"

namespace Reo {

namespace {
bool Running(const Platform::Ref<Task>& task) { return task && task->State() == TaskState::Active; }
}  // namespace

Platform::Ref<PairTask> PairTask::WithTasks(Platform::Ref<Task> one, Platform::Ref<Task> two) {
  one_ = std::move(one);
  two_ = std::move(two);
  return Platform::Ref<PairTask>(this);
}

void PairTask::_onStart() {
  Task::_onStart();
  _startChildTask(one_);
  _startChildTask(two_);
}

void PairTask::Update() {
  if (Running(one_)) one_->Update();
  if (Running(two_)) two_->Update();
  // Tested after both updates. A missing child counts as not running, so a pair without children
  // stops on its first update.
  if (!Running(one_) && !Running(two_)) Stop(false);
}

void PairTask::OnHostRemoved() {
  if (one_) one_->OnHostRemoved();
  if (two_) two_->OnHostRemoved();
  // The handles are dropped once both children were told.
  one_ = nullptr;
  two_ = nullptr;
  Task::OnHostRemoved();
}

void PairTask::CopyTo(ITask& target) {
  Task::CopyTo(target);
  auto& pair = dynamic_cast<PairTask&>(target);
  pair.one_ = one_ ? one_->Clone() : nullptr;
  pair.two_ = two_ ? two_->Clone() : nullptr;
}

}  // namespace Reo
