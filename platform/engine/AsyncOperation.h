#pragma once
// A scene load or unload in progress. Progress runs 0 .. 0.9 while loading and reaches 1 when the
// operation is done; a load waits at 0.9 while scene activation is not allowed. Awaitable in
// routines (co_await operation).

#include <memory>

#include "base/Event.h"
#include "platform/engine/Routine.h"

namespace Platform {

class AsyncOperation final : public YieldInstruction {
 public:
  bool IsDone() const noexcept { return done_; }
  float Progress() const noexcept { return progress_; }
  bool AllowSceneActivation() const noexcept { return allowSceneActivation_; }
  void SetAllowSceneActivation(bool allow) noexcept { allowSceneActivation_ = allow; }
  // Raised once, when the operation is done.
  Base::Event<AsyncOperation&>& Completed() { return completed_; }

  bool KeepWaiting() override { return !done_; }

 private:
  friend class detail::World;
  bool done_ = false;
  float progress_ = 0.0f;
  bool allowSceneActivation_ = true;
  Base::Event<AsyncOperation&> completed_;
};

}  // namespace Platform
