/*
 * Keeps the list of started tasks and drives it once per frame from a component on a persistent
 * scene object. StartTask lists a task and starts it, or defers it when the frame's limit is used
 * up; Update then runs each listed task, removes the stopped ones, compacts the list, advances the
 * frame counter and starts deferred tasks. Task code can start, stop or clear tasks in the middle
 * of a pass, so loops that call it go by index, re-read the length and hold their own reference.
 * Exceptions from updates and removals are logged here so that one task cannot end the pass.
 */
#include "framework/core/tasks/TaskHost.h"

#include <algorithm>
#include <exception>
#include <string>

#include "framework/core/logging/LogUtil.h"
#include "platform/engine/GameObject.h"

namespace Reo {

namespace {
constexpr std::string_view kLogPrefix = "TaskHost";

void LogFailure(std::string_view what, const std::exception_ptr& error) {
  Quarn::LogUtil::LogErrorPrefix(
      kLogPrefix, std::string(what) + ": " + Quarn::LogUtil::ToFullErrorMessage(error));
}
}  // namespace

void TaskHostComponent::Update() {
  // The host may drop its driver (Clear, replacement); keep it alive for the pass.
  std::shared_ptr<Reo::TaskHost> host = TaskHost;
  if (host) host->Update();
}

std::shared_ptr<TaskHost> TaskHost::Create() {
  std::shared_ptr<TaskHost> host(new TaskHost());
  Platform::Ref<Platform::GameObject> driver = Platform::GameObject::Create("TaskHost");
  Platform::Object::DontDestroyOnLoad(driver);
  host->component_ = driver->AddComponent<Reo::TaskHostComponent>();
  // The driver's shared pointer keeps the host alive even when the caller drops the returned one.
  host->component_->TaskHost = host;
  return host;
}

TaskHost& TaskHost::Main() {
  static std::shared_ptr<TaskHost> main;
  // A replacement host starts empty; tasks listed on the old one are not carried over.
  if (!main || !main->component_) main = Create();
  return *main;
}

void TaskHost::List(const TaskRef& task) {
  tasks_.push_back(task);
  // The count lives in the task and covers the slots of every host, so List and Unlist must stay
  // paired.
  ++task->hostSlots_.count;
}

void TaskHost::Unlist(std::size_t slot) {
  if (ITask* task = tasks_[slot].Get()) --task->hostSlots_.count;
  tasks_[slot] = TaskRef();
}

bool TaskHost::IsListed(const ITask* task) const {
  // Most starts are of tasks no host lists: no search for them.
  return task->hostSlots_.count > 0 && SlotOf(task, tasks_.size()) < tasks_.size();
}

void TaskHost::StartTask(const TaskRef& task) {
  ITask* started = task.Get();
  if (started == nullptr) return;
  if (started->State() == TaskState::None && !IsListed(started)) {
    if (currentFrame_ == lastAddedFrame_) {
      // The 999th start of a frame brings the counter to 999 and passes; the 1000th brings it to
      // 1000 and is deferred.
      if (++addedCounter_ > MaxStartsPerFrame) {
        deferred_.push_back(task);
        if (deferralLoggedFrame_ != currentFrame_) {
          deferralLoggedFrame_ = currentFrame_;
          Quarn::LogUtil::LogWarningPrefix(
              kLogPrefix,
              "More than 999 tasks started in one frame; the rest start in the "
              "next frames");
        }
        return;
      }
    } else {
      lastAddedFrame_ = currentFrame_;
      addedCounter_ = 1;
    }
    // Listing comes before OnStart, so a task that stops during its own start is still found and
    // removed by a pass.
    List(task);
  }
  started->OnStart();
}

void TaskHost::StartDeferred() {
  if (deferred_.empty()) return;
  std::vector<TaskRef> waiting;
  // StartTask may append to deferred_ while this loop runs, so the waiting tasks are moved to a
  // local list first.
  waiting.swap(deferred_);
  std::size_t i = 0;
  for (; i < waiting.size(); ++i) {
    if (currentFrame_ == lastAddedFrame_ && addedCounter_ >= MaxStartsPerFrame) break;
    StartTask(waiting[i]);
  }
  // What did not fit goes ahead of anything deferred meanwhile, which keeps the order. If 2500
  // tasks start in one frame, 999 start at once, 999 after the next pass and the last 502 after
  // the one following.
  deferred_.insert(deferred_.begin(), waiting.begin() + static_cast<std::ptrdiff_t>(i),
                   waiting.end());
}

std::size_t TaskHost::SlotOf(const ITask* task, std::size_t hint) const {
  // The hint is normally right, which saves the linear search.
  if (hint < tasks_.size() && tasks_[hint].Get() == task) return hint;
  for (std::size_t i = 0; i < tasks_.size(); ++i) {
    if (tasks_[i].Get() == task) return i;
  }
  return tasks_.size();
}

void TaskHost::EndFailedTask(std::size_t index, ITask* task, const std::exception_ptr& error) {
  LogFailure("A task failed in its update and is stopped", error);
  // Its own update may have cleared the list.
  std::size_t at = SlotOf(task, index);
  if (at == tasks_.size()) return;
  const TaskRef failed = tasks_[at];
  try {
    // Stop may throw as well; that is logged, and the task is still taken off the list below.
    if (failed->State() != TaskState::None) failed->Stop(true);
  } catch (...) {
    LogFailure("Stopping the failed task failed", std::current_exception());
  }
  // So may its End subscribers.
  at = SlotOf(task, at);
  if (at == tasks_.size()) return;
  Unlist(at);
  try {
    if (failed) failed->OnHostRemoved();
  } catch (...) {
    LogFailure("A failed task's removal failed", std::current_exception());
  }
}

void TaskHost::Update() {
  // Removed tasks leave an empty slot until the end of the pass, so that removing is constant
  // time and the positions of the tasks not yet reached stay put.
  for (std::size_t i = 0; i < tasks_.size(); ++i) {
    ITask* task = tasks_[i].Get();
    if (task == nullptr) {
      // An empty slot, or a destroyed engine object: nothing left to tell.
      tasks_[i] = TaskRef();
      continue;
    }
    if (task->State() != TaskState::None) {
      try {
        task->Update();
      } catch (...) {
        EndFailedTask(i, task, std::current_exception());
      }
    } else {
      const TaskRef removed = tasks_[i];
      // The slot is emptied before OnHostRemoved, because that call may return the task to its
      // pool, from where it can be started again at once. It must then count as unlisted and get a
      // new slot.
      Unlist(i);
      try {
        removed->OnHostRemoved();
      } catch (...) {
        LogFailure("A task failed in its removal", std::current_exception());
      }
    }
  }
  tasks_.erase(std::remove_if(tasks_.begin(), tasks_.end(),
                              [](const TaskRef& task) { return task.Get() == nullptr; }),
               tasks_.end());
  ++currentFrame_;
  // Deferred starts count against the new frame and get their first update in the next pass.
  StartDeferred();
}

void TaskHost::Clear() {
  deferred_.clear();
  // Tasks that subscribers start during the clearing are appended to the list, so this loop
  // reaches them too.
  for (std::size_t i = 0; i < tasks_.size(); ++i) {
    TaskRef task = tasks_[i];
    if (!task) continue;
    try {
      if (task->State() != TaskState::None) task->Stop(true);
    } catch (...) {
      LogFailure("A task failed while stopping", std::current_exception());
    }
    try {
      if (task) task->OnHostRemoved();
    } catch (...) {
      LogFailure("A task failed in its removal", std::current_exception());
    }
  }
  // Unlist brings each task's slot count down; clearing the vector alone would leave the tasks
  // counted as listed.
  for (std::size_t i = 0; i < tasks_.size(); ++i) Unlist(i);
  tasks_.clear();
}

TaskRef TaskHost::FindTask(const Base::Func<bool, ITask&>& callback) const {
  // The callback may start tasks and so reallocate the list, which would invalidate iterators.
  for (std::size_t i = 0; i < tasks_.size(); ++i) {
    TaskRef task = tasks_[i];
    if (task && callback(*task)) return task;
  }
  return nullptr;
}

TaskRef TaskHost::GetTaskWithArgument(const Base::Any& argument) const {
  for (const TaskRef& task : tasks_) {
    if (task && SameContext(task->Context(), argument)) return task;
  }
  return nullptr;
}

void TaskHost::StopAllTasksWithArgument(const Base::Any& argument, bool isCancelled) {
  for (std::size_t i = 0; i < tasks_.size(); ++i) {
    TaskRef task = tasks_[i];
    if (task && task->State() == TaskState::Active && SameContext(task->Context(), argument)) {
      // Stop only ends the run; the slot is freed by an update pass, so the list does not shrink
      // under this loop.
      task->Stop(isCancelled);
    }
  }
}

}  // namespace Reo
