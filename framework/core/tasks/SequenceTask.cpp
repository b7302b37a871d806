/*
 * Runs a list of child tasks in order, with a single child active at a time. _onStart starts the
 * first child, and each Update drives the current child until it leaves Active, then starts the
 * next one or stops the whole sequence. The children are not listed on a host by this code; they
 * get their updates, stop and removal through the sequence. The list lasts for one run, because
 * _onStop empties it, so WithTask or WithTasks must fill it again before another start.
 */
#include "framework/core/tasks/SequenceTask.h"

#include "framework/core/tasks/SequencePairTask.h"

namespace Reo {

SequenceTask::SequenceTask() : items_(4) {}

Platform::Ref<SequenceTask> SequenceTask::WithTask(Platform::Ref<Task> one) {
  items_.Clear();
  items_.Add(std::move(one));
  return Platform::Ref<SequenceTask>(this);
}

Platform::Ref<SequenceTask> SequenceTask::WithTasks(Platform::Ref<Task> one,
                                                    Platform::Ref<Task> two) {
  items_.Clear();
  items_.Add(std::move(one));
  items_.Add(std::move(two));
  return Platform::Ref<SequenceTask>(this);
}

Platform::Ref<SequenceTask> SequenceTask::WithTasks(Platform::Ref<Task> one,
                                                    Platform::Ref<Task> two,
                                                    Platform::Ref<Task> three) {
  items_.Clear();
  items_.Add(std::move(one));
  items_.Add(std::move(two));
  items_.Add(std::move(three));
  return Platform::Ref<SequenceTask>(this);
}

TaskRef SequenceTask::GetTask(int index) const { return items_[index]; }

Platform::Ref<SequencePairTask> SequenceTask::New(Platform::Ref<Task> one,
                                                  Platform::Ref<Task> two) {
  Platform::Ref<SequencePairTask> pair = Task::New<SequencePairTask>(true);
  if (pair) pair->WithTasks(std::move(one), std::move(two));
  return pair;
}

void SequenceTask::_onStart() {
  Task::_onStart();
  currentTaskIndex_ = 0;
  // With an empty list current_ is null, and the first Update then ends the sequence as completed.
  current_ = items_.Count > 0 ? items_[0] : nullptr;
  _startChildTask(current_);
}

void SequenceTask::Update() {
  // A child that no longer exists counts as stopped.
  if (current_) {
    current_->Update();
    if (current_ && current_->State() == TaskState::Active) return;
  }
  if (++currentTaskIndex_ >= items_.Count) {
    Stop(false);
    return;
  }
  current_ = items_[currentTaskIndex_];
  // The new child has only been started here; its first Update comes with the sequence's next one.
  _startChildTask(current_);
}

void SequenceTask::_onStop(bool /*isCancelled*/) {
  for (std::int32_t i = 0; i < items_.Count; ++i) {
    Platform::Ref<Task> item = items_[i];
    if (!item) continue;
    // Stopping comes before disposing, because Dispose clears the End subscribers and they would
    // miss the cancellation.
    if (item->State() == TaskState::Active) item->Stop(true);
    if (item) item->Dispose();
  }
  // The items may already be in use elsewhere through their pools, so the later OnHostRemoved must
  // not find them here.
  items_.Clear();
}

void SequenceTask::OnHostRemoved() {
  for (std::int32_t i = 0; i < items_.Count; ++i) {
    if (Platform::Ref<Task> item = items_[i]) item->OnHostRemoved();
  }
  items_.Clear();
  Task::OnHostRemoved();
}

}  // namespace Reo
