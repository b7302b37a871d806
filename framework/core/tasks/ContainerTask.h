#pragma once
// ContainerTask: a pooled task that wraps one scene object: starting shows the object, stopping
// raises End and returns the container to its pool at once (which hides the object). Its host
// removal does nothing. Held by std::shared_ptr. Main thread only.

#include "framework/core/tasks/ITask.h"
#include "framework/engine/GameObjectContainer.h"

namespace Reo {

class ContainerTask : public Quarn::Engine::GameObjectContainer, public ITask {
 public:
  ContainerTask() = default;

  // The container's clean-up (the object hidden), then End, Context and the state are cleared.
  void OnDisposed() override;

  TaskEndEvent& End() override { return end_; }
  const Base::Any& Context() const override { return context_; }
  void SetContext(Base::Any context) override { context_ = std::move(context); }
  TaskState State() const override { return state_; }
  void SetState(TaskState state) noexcept { state_ = state; }
  void OnHostRemoved() override {}
  // Not supported: Base::NotImplementedException.
  virtual void CopyTo(ITask& target);
  virtual TaskRef New();
  TaskRef Clone();
  void Update() override {}
  // State Active, then the wrapped object is shown.
  void OnStart() override;
  // Only when running: state None, End, then back to the pool.
  void Stop(bool isCancelled) override;
  void ClearEndEvent() { end_.Clear(); }

 private:
  TaskEndEvent end_;
  Base::Any context_;
  TaskState state_ = TaskState::None;
};

}  // namespace Reo
