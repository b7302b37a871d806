#pragma once
// VisualEffect: the base of pooled visual effects — a scene component that runs as a task on the
// main task host while it plays and returns to its pool when the host drops it. This is the part
// the task kit relies on: State, Context, End, starting, stopping, the task update and
// precaching. Destroying the effect's object while it runs stops it as cancelled. Main thread
// only.

#include "base/Any.h"
#include "framework/core/tasks/IPrecachable.h"
#include "framework/core/tasks/ITask.h"
#include "framework/core/pools/PooledComponent.h"

namespace Quarn {

class VisualEffect : public Pooling::PooledComponent,
                     public Reo::ComponentTask,
                     public IPrecachable {
 public:
  Reo::TaskEndEvent& End() override { return end_; }
  const Base::Any& Context() const override { return context_; }
  void SetContext(Base::Any context) override { context_ = std::move(context); }
  Reo::TaskState State() const override { return state_; }
  // True from the start until the effect is asked to stop.
  bool IsPlaying() const noexcept { return isEffectPlaying_; }

  // State Active, playing, the object switched on.
  void OnStart() override;
  // When Active: state None and End (this, context, isCancelled). Kinds add their own stopping.
  void Stop(bool isCancelled) override;
  // Disposes the instance: back to its pool, or destroyed when unpooled.
  void OnHostRemoved() override;
  // None once precached; the first call marks it and returns _precache().
  Platform::Routine Precache() override;

 protected:
  VisualEffect() = default;
  // The kind's work for one frame.
  virtual void _taskUpdate() {}
  // None in the base.
  virtual Platform::Routine _precache() { return {}; }
  void TaskUpdate() override;
  void OnDestroy() override;

 private:
  Reo::TaskEndEvent end_;
  Base::Any context_;
  Reo::TaskState state_ = Reo::TaskState::None;
  bool isPrecached_ = false;
  bool isEffectPlaying_ = false;
};

}  // namespace Quarn
