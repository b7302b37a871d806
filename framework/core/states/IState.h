#pragma once
// The status protocol every state of a StateMachine follows:
//   None → Beginning → Active → Ending → Ended → None (deactivated), and again when rescheduled.
// Each step has an event and a hook. States are held as std::shared_ptr; the machine keeps the
// current, previous and queued ones alive.

#include <cstdint>
#include <memory>

#include "framework/core/logging/ILogMessenger.h"
#include "framework/core/states/StateEvent.h"

namespace Quarn::States {

class IStateMachine;

enum class StateStatus : std::int32_t {
  None = 0,
  Beginning = 1,
  Active = 2,
  Ending = 4,
  Ended = 8,
  BeginningOrActive = 3,
  NotEnded = 7,
};

// A running state's answer to whether it may end for a given next state, and a caller's
// override of that question when scheduling.
enum class CanEnd : std::int32_t { No = 0, Yes = 1, YesInstant = 2 };

class IState : public virtual ILogMessenger, public std::enable_shared_from_this<IState> {
 public:
  using Event = StateEvent<IState&>;

  // The machine the state was last scheduled on (null before).
  IStateMachine* StateMachine() const { return GetStateMachine(); }
  virtual StateStatus Status() const = 0;

  virtual Event& Begin() = 0;
  virtual Event& Active() = 0;
  virtual Event& Ending() = 0;
  virtual Event& Ended() = 0;
  virtual Event& Deactivated() = 0;

  virtual void Initialize(IStateMachine* machine) = 0;
  virtual void End(bool forced) = 0;
  virtual void EndFinally(bool forced) = 0;
  virtual CanEnd CanEndCurrent(const std::shared_ptr<IState>& next) = 0;

  // Called by the machine only.
  virtual void OnBeginInternal() = 0;
  virtual void OnAfterBeginInternal() = 0;
  virtual void OnDeactivateInternal() = 0;

 protected:
  virtual IStateMachine* GetStateMachine() const = 0;
};

}  // namespace Quarn::States
