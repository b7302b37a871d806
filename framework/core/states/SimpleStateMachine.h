#pragma once
// The minimal state machine: one held state, started when it takes the place of the previous one
// (which is disposed). No statuses, events, queue or logging.

#include <memory>
#include <utility>

#include "base/Disposable.h"
#include "framework/core/states/StateStart.h"

namespace Quarn::States {

class ISimpleState : public virtual Base::IDisposable {
 public:
  virtual void Start() = 0;
};

template <class T>
class SimpleStateMachine : public virtual Base::IDisposable {
 public:
  const std::shared_ptr<T>& State() const noexcept { return state_; }
  void SetState(std::shared_ptr<T> state) { state_ = std::move(state); }

  // Disposes the held state, holds the new one and starts it.
  void ChangeState(std::shared_ptr<T> state) {
    Stop();
    state_ = std::move(state);
    if (!state_) return;
    detail::ReseedRandomForStart();
    state_->Start();
  }
  // Disposes the held state and holds none.
  void Stop() {
    if (std::shared_ptr<T> held = std::exchange(state_, nullptr)) held->Dispose();
  }
  void Dispose() override { Stop(); }

 private:
  std::shared_ptr<T> state_;
};

}  // namespace Quarn::States
