#pragma once
// ProgressQueue: a progress task that runs the tasks queued into it one after another (waiting
// one frame before each), weighs their progress into its own ((completed weight + current weight
// × progress) / total weight), passes their Started / Finished / Failed on with its name in front
// of the full name, and raises Completed once it ran out of tasks with every task completed. A
// task that ends without completing stops the queue: it logs "Subtask <name> not completed",
// later tasks stay queued, the queue stays not completed (and, run through Process, reports
// Failed before Finished). Tasks may be added before and while the queue runs. Main thread only.

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"
#include "framework/core/tasks/ProgressTaskBase.h"

namespace Quarn::Engine::Tasks {

class ProgressQueue : public ProgressTaskBase {
 public:
  explicit ProgressQueue(std::string name, float weight = 1.0f)
      : ProgressTaskBase(std::move(name), weight) {}
  ~ProgressQueue() override;
  ProgressQueue(const ProgressQueue&) = delete;
  ProgressQueue& operator=(const ProgressQueue&) = delete;

  Base::Event<>& Completed() { return completed_; }
  // The sum of the weights of every task ever added.
  float QueuedTaskTotalWeight() const noexcept { return queuedTaskTotalWeight_; }
  void SetQueuedTaskTotalWeight(float weight) noexcept { queuedTaskTotalWeight_ = weight; }
  // Base::ArgumentNullException for none.
  void Add(std::shared_ptr<ProgressTaskBase> task);

 protected:
  Platform::Routine Body() override;

 private:
  void Pass(ProgressReportEvent& own, ProgressReportEventArgs& args);

  Base::Event<> completed_;
  float queuedTaskTotalWeight_ = 0.0f;
  std::deque<std::shared_ptr<ProgressTaskBase>> tasks_;
  std::shared_ptr<ProgressTaskBase> currentTask_;
  float completedWeight_ = 0.0f;
  // Ended with the queue, so that a task that outlives it never calls into it.
  std::vector<Base::Subscription> subscriptions_;
};

}  // namespace Quarn::Engine::Tasks
