#pragma once
// What states see of the machine that runs them (StateMachine<T> is the implementation).

#include <memory>

#include "base/Delegate.h"
#include "framework/core/logging/ILogMessenger.h"
#include "framework/core/services/IService.h"
#include "framework/core/states/IState.h"

namespace Quarn::States {

class IStateMachine : public virtual ILogMessenger {
 public:
  // The ending lock keeps the current state from being ended for a scheduled one.
  virtual bool IsStateEndingLocked() const = 0;
  virtual void SetIsStateEndingLocked(bool locked) = 0;
  // The next-state lock keeps an ended state current and holds the queue until released.
  virtual bool IsNextStateLocked() const = 0;
  virtual void SetIsNextStateLocked(bool locked) = 0;

  std::shared_ptr<IState> PreviousState() const { return GetPreviousState(); }
  std::shared_ptr<IState> CurrentState() const { return GetCurrentState(); }
  virtual std::shared_ptr<IState> NextState() const = 0;
  virtual std::shared_ptr<IState> NextScheduled() const = 0;

  // Called by a state's EndFinally.
  virtual void OnStateEnded(IState& state) = 0;
  // Whether a queued state satisfies the predicate (walked from the head, first match stops).
  virtual bool IsStateScheduled(const Base::Func<bool, IState&>& predicate) const = 0;
  // The state must be one the machine runs; otherwise Base::InvalidCastException.
  void ScheduleState(const std::shared_ptr<IState>& state, bool clearPreviouslyScheduled) {
    ScheduleStateInterface(state, clearPreviouslyScheduled);
  }

 protected:
  virtual std::shared_ptr<IState> GetPreviousState() const = 0;
  virtual std::shared_ptr<IState> GetCurrentState() const = 0;
  virtual void ScheduleStateInterface(const std::shared_ptr<IState>& state,
                                      bool clearPreviouslyScheduled) = 0;
};

// A state machine that is also a service.
class IStateMachineService : public virtual IStateMachine, public virtual Service::IService {};

}  // namespace Quarn::States
