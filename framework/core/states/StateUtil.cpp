/*
 * Passes lock changes to the machine a state runs on and chains one state after another. A state
 * without a machine is left alone.
 */
#include "framework/core/states/StateUtil.h"

namespace Quarn::States {

bool StateUtil::IsActiveAndNotEnding(const IState& state) {
  return state.Status() == StateStatus::Beginning || state.Status() == StateStatus::Active;
}

void StateUtil::LockEnding(const IState& state) {
  if (IStateMachine* machine = state.StateMachine()) machine->SetIsStateEndingLocked(true);
}

void StateUtil::UnlockEnding(const IState& state) {
  if (IStateMachine* machine = state.StateMachine()) machine->SetIsStateEndingLocked(false);
}

void StateUtil::LockNext(const IState& state) {
  if (IStateMachine* machine = state.StateMachine()) machine->SetIsNextStateLocked(true);
}

void StateUtil::UnlockNext(const IState& state) {
  if (IStateMachine* machine = state.StateMachine()) machine->SetIsNextStateLocked(false);
}

void StateUtil::ScheduleAfter(IState& state, std::shared_ptr<IState> next) {
  if (state.Status() != StateStatus::Ended) {
    // On a normal end the status is still Ending when Ended is raised, so ScheduleState only
    // queues next; the machine starts it once EndFinally reports the end.
    state.Ended().Subscribe([next](IState& ended) {
      if (IStateMachine* machine = ended.StateMachine()) machine->ScheduleState(next, true);
    });
    return;
  }
  // Ended has already been raised, so a subscription would miss it. While the next-state lock is
  // on, next waits in the queue.
  IStateMachine* machine = state.StateMachine();
  if (machine != nullptr && machine->CurrentState().get() == &state) {
    machine->ScheduleState(next, true);
  }
}

}  // namespace Quarn::States
