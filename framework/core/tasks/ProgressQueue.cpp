/*
 * Runs queued tasks from the front of a deque and relays their events as its own. Add subscribes
 * to a task and counts its weight at once, so the total covers waiting tasks too; Body takes tasks
 * off and collects completed weight.
 */
#include "framework/core/tasks/ProgressQueue.h"

#include "base/Errors.h"
#include "framework/core/logging/LogUtil.h"

namespace Quarn::Engine::Tasks {

ProgressQueue::~ProgressQueue() {
  for (Base::Subscription& subscription : subscriptions_) subscription.Dispose();
}

void ProgressQueue::Add(std::shared_ptr<ProgressTaskBase> task) {
  if (!task) throw Base::ArgumentNullException("task");
  subscriptions_.push_back(
      task->Started().Subscribe([this](ProgressReportEventArgs& args) { Pass(Started(), args); }));
  subscriptions_.push_back(task->Finished().Subscribe(
      [this](ProgressReportEventArgs& args) { Pass(Finished(), args); }));
  subscriptions_.push_back(
      task->Failed().Subscribe([this](ProgressReportEventArgs& args) { Pass(Failed(), args); }));
  queuedTaskTotalWeight_ += task->Weight();
  tasks_.push_back(std::move(task));
}

void ProgressQueue::Pass(ProgressReportEvent& own, ProgressReportEventArgs& args) {
  // The arguments are changed in place, so nested queues build the name from the inside out:
  // "Settings", then "Loading.Settings".
  args.FullName = Name + "." + args.FullName;
  own.Raise(args);
}

Platform::Routine ProgressQueue::Body() {
  const ILogMessenger& log = *this;
  LogUtil::Log(log, "Queue start");
  while (true) {
    // Checked again after every task, which is how tasks added during the run are picked up.
    if (tasks_.empty()) {
      LogUtil::Log(log, "Queue completed");
      SetIsCompleted(true);
      completed_.Raise();
      co_return;
    }
    co_await Platform::NextFrame{};
    currentTask_ = tasks_.front();
    tasks_.pop_front();
    subscriptions_.push_back(currentTask_->ProgressChanged().Subscribe([this](float progress) {
      // With weights 1 and 3, the second task at 0.5 gives (1 + 3 × 0.5) / 4 = 0.625.
      InvokeProgressChanged((completedWeight_ + currentTask_->Weight() * progress) /
                            queuedTaskTotalWeight_);
    }));
    const std::string name = LogUtil::MessengerName(*currentTask_);
    LogUtil::Log(log, "Subtask " + name + " start");
    co_await currentTask_->Process();
    if (!currentTask_->IsCompleted()) {
      LogUtil::Log(log, "Subtask " + name + " not completed");
      co_return;
    }
    // Added only after Process has ended; any earlier, the task's last progress report would count
    // its weight twice.
    completedWeight_ += currentTask_->Weight();
  }
}

}  // namespace Quarn::Engine::Tasks
