#pragma once
// Small operations over states and the machines they run on.

#include <memory>

#include "base/Delegate.h"
#include "framework/core/states/IState.h"
#include "framework/core/states/IStateMachine.h"

namespace Quarn::States {

struct StateUtil {
  // Beginning or Active.
  static bool IsActiveAndNotEnding(const IState& state);

  // End(false) on the machine's current state when it is an S and Beginning or Active.
  template <class S>
  static void EndState(const IStateMachine& machine) {
    std::shared_ptr<IState> current = machine.CurrentState();
    if (current != nullptr && dynamic_cast<S*>(current.get()) != nullptr &&
        IsActiveAndNotEnding(*current)) {
      current->End(false);
    }
  }

  // The locks of the state's machine (unlocking may end or hand over at once).
  static void LockEnding(const IState& state);
  static void UnlockEnding(const IState& state);
  static void LockNext(const IState& state);
  static void UnlockNext(const IState& state);

  // LockNext, then End(false).
  template <class S>
  static S& EndWithLockNext(S& state) {
    LockNext(state);
    state.End(false);
    return state;
  }
  // End(false), then UnlockNext.
  template <class S>
  static S& EndAndUnlockNext(S& state) {
    state.End(false);
    UnlockNext(state);
    return state;
  }
  template <class S>
  static S& OnEnded(S& state, Base::Delegate<void(IState&)> callback) {
    state.Ended().Subscribe(std::move(callback));
    return state;
  }
  // Schedules `next` (clearing the queue) on the state's machine when the state's Ended event
  // fires; on a state that has ended already, at once when it is still its machine's current
  // state.
  template <class S>
  static S& ScheduleOnEnded(S& state, std::shared_ptr<IState> next) {
    ScheduleAfter(state, std::move(next));
    return state;
  }

 private:
  static void ScheduleAfter(IState& state, std::shared_ptr<IState> next);
};

}  // namespace Quarn::States
