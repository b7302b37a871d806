#pragma once
// The scheduling state machine behind the app states and the games' flows. A caller never switches
// states: it schedules one, and the machine starts it when the running state has agreed to end and
// has finished ending. Everything happens synchronously inside the calls that cause it: a state
// scheduled on an idle machine, or whose predecessor ends at once (the default), is current before
// ScheduleState returns. Two locks delay the hand-over: the ending lock keeps the current state
// from being ended for a scheduled one; the next-state lock keeps an ended state current and holds
// the queue.
//
// A hook or listener that throws is logged and the protocol goes on, so no state is left half-way
// (say, stuck in Beginning). Main thread only; calls may nest (a hook may schedule further states).
//
//   StateMachine<GameState> machine;
//   machine.ScheduleState(std::make_shared<IntroState>());   // current when this returns

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "base/Errors.h"
#include "base/Format.h"
#include "framework/core/events/ChangedEventArgument.h"
#include "framework/core/utilities/ColorUtils.h"
#include "framework/core/states/IStateMachine.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/types/TypeRegistry.h"
#include "framework/core/types/TypeUtil.h"

namespace Quarn::States {

enum class LoggingLevel : std::int32_t { None = 0, Basic = 1, Full = 2 };

namespace detail {
// "null", or the state's name bold and coloured, for the machine's log lines.
std::string DecoratedName(const IState* state);
// "Changing state <ClassName> > null" through the machine.
void LogChangeToNull(const IStateMachine& machine, const IState& state);
}  // namespace detail

template <class T>
class StateMachine : public virtual IStateMachine {
 public:
  using StatePtr = std::shared_ptr<T>;
  using ChangeEvent = StateEvent<const ChangedEventArgument<StatePtr>&>;

  StateMachine() = default;
  StateMachine(const StateMachine&) = delete;
  StateMachine& operator=(const StateMachine&) = delete;
  ~StateMachine() override = default;

  // Initialises the state on this machine (also when it is queued or current already), queues it
  // (after emptying the queue when `clearPreviouslyScheduled`), then ends the running state for
  // the queue's head or, on an idle machine, starts the head. `forceEnd` Yes ends the running
  // state even when it refuses; YesInstant also cuts its ending phase short.
  virtual void ScheduleState(StatePtr state, bool clearPreviouslyScheduled = true,
                             CanEnd forceEnd = CanEnd::No) {
    if (!state) throw Base::ArgumentNullException("state");
    if (loggingLevel_ >= States::LoggingLevel::Basic)
      LogUtil::Log(Messenger(*state), " scheduling");
    state->Initialize(this);
    if (clearPreviouslyScheduled) scheduledStates_.clear();
    scheduledStates_.push_back(state);
    if (currentState_ && currentState_->Status() != StateStatus::Ended) {
      TryEndForNext(scheduledStates_.front(), forceEnd);
      return;
    }
    if (isNextStateLocked_) return;
    SetCurrentAndActivate(PopHead());
  }

  bool IsStateEndingLocked() const override { return isStateEndingLocked_; }
  // Unlocking ends an Active current state for the queue's head.
  void SetIsStateEndingLocked(bool locked) override {
    if (locked == isStateEndingLocked_) return;
    isStateEndingLocked_ = locked;
    if (!locked && currentState_ && currentState_->Status() == StateStatus::Active &&
        !scheduledStates_.empty()) {
      TryEndForNext(scheduledStates_.front(), CanEnd::No);
    }
  }
  bool IsNextStateLocked() const override { return isNextStateLocked_; }
  // Unlocking hands an ended current state over to the queue.
  void SetIsNextStateLocked(bool locked) override {
    if (locked == isNextStateLocked_) return;
    isNextStateLocked_ = locked;
    if (loggingLevel_ >= States::LoggingLevel::Basic) {
      LogUtil::Log(*this, locked ? " next is locked." : " next is unlocked.");
    }
    if (!locked && currentState_ && currentState_->Status() == StateStatus::Ended) {
      DeactivateCurrentAndMaybeStartNextState(*currentState_);
    }
  }

  const StatePtr& PreviousState() const noexcept { return previousState_; }
  const StatePtr& CurrentState() const noexcept { return currentState_; }
  std::shared_ptr<IState> NextState() const override { return nextState_; }
  std::shared_ptr<IState> NextScheduled() const override {
    return scheduledStates_.empty() ? nullptr : scheduledStates_.front();
  }
  // True when there is a current state and it is Beginning or Active.
  bool HasBeginningOrActiveState() const {
    return currentState_ && (currentState_->Status() == StateStatus::Beginning ||
                             currentState_->Status() == StateStatus::Active);
  }

  // Unless the next-state lock holds it, deactivates the ended state and starts the queue's
  // head (or leaves the machine idle).
  void OnStateEnded(IState& state) override {
    if (isNextStateLocked_) return;
    DeactivateCurrentAndMaybeStartNextState(state);
  }
  bool IsStateScheduled(const Base::Func<bool, IState&>& predicate) const override {
    for (const StatePtr& state : scheduledStates_) {
      if (predicate(*state)) return true;
    }
    return false;
  }

  // Ends the current state now: switches the ending lock off (which may already hand over),
  // then ends the state that is current with forced true.
  void ForceEndCurrent() {
    if (!currentState_) return;
    if (isStateEndingLocked_) SetIsStateEndingLocked(false);
    const StatePtr current = currentState_;
    if (!current) return;
    const StateStatus status = current->Status();
    if (status == StateStatus::Beginning || status == StateStatus::Active) {
      current->End(true);
    } else if (status == StateStatus::Ending) {
      current->EndFinally(true);
    }
  }
  // ForceEndCurrent, then forgets a state that is still current (without deactivating it). The
  // queue is not touched.
  void StopAndClear() {
    if (!currentState_) return;
    ForceEndCurrent();
    if (currentState_) {
      const StatePtr forgotten = std::move(currentState_);
      currentState_ = nullptr;
      if (loggingLevel_ >= States::LoggingLevel::Basic) detail::LogChangeToNull(*this, *forgotten);
    }
  }

  // Raised around every hand-over with (old current, new current).
  ChangeEvent& StateChanging() { return stateChanging_; }
  ChangeEvent& StateChanged() { return stateChanged_; }

  // The stored name, else Bold of the machine's source name ("StateMachine<GameState>").
  std::optional<std::string> LogName() const override {
    if (!logPrefix_)
      logPrefix_ = LogUtil::CreateLogPrefix(
          TypeUtil::SourceName(TypeRegistry::TypeOfObject<StateMachine<T>>(*this)));
    return logPrefix_;
  }
  void SetLogPrefix(std::string prefix) { logPrefix_ = std::move(prefix); }
  std::optional<Platform::Color> LogColor() const override {
    if (!logColor_) logColor_ = Platform::Color(0.7f, 0.4f, 0.7f, 1.0f);
    return logColor_;
  }
  void SetLogColor(Platform::Color color) { logColor_ = color; }

  States::LoggingLevel LoggingLevel() const noexcept { return loggingLevel_; }
  void SetLoggingLevel(States::LoggingLevel level) noexcept { loggingLevel_ = level; }
  // The layer id when the machine is a service.
  virtual const std::string& Layer() const { return layer_; }
  virtual void SetLayer(std::string layer) { layer_ = std::move(layer); }
  virtual void Initialize() {}
  virtual void Dispose() {}

 protected:
  std::shared_ptr<IState> GetPreviousState() const override { return previousState_; }
  std::shared_ptr<IState> GetCurrentState() const override { return currentState_; }
  void ScheduleStateInterface(const std::shared_ptr<IState>& state,
                              bool clearPreviouslyScheduled) override {
    StatePtr typed = std::dynamic_pointer_cast<T>(state);
    if (!typed && state) {
      throw Base::InvalidCastException("The state is not a state of this machine.");
    }
    ScheduleState(std::move(typed), clearPreviouslyScheduled, CanEnd::No);
  }

 private:
  static const ILogMessenger& Messenger(const T& state) {
    return static_cast<const ILogMessenger&>(state);
  }

  StatePtr PopHead() {
    StatePtr head = std::move(scheduledStates_.front());
    scheduledStates_.pop_front();
    return head;
  }

  void TryEndForNext(const StatePtr& next, CanEnd forceEnd) {
    const StatePtr current = currentState_;
    if (forceEnd == CanEnd::No) {
      CanEnd answer = isStateEndingLocked_ ? CanEnd::No : CanEnd::Yes;
      detail::Contained(Messenger(*current), "CanEndCurrent",
                        [&] { answer = current->CanEndCurrent(next); });
      forceEnd = answer;
      if (forceEnd == CanEnd::No) {
        if (loggingLevel_ >= States::LoggingLevel::Basic) {
          LogUtil::Log(Messenger(*next),
                       Base::Format("is sheduled. Can not start state yet. Current:{0} "
                                    "IsStateEndingLocked:{1}",
                                    detail::DecoratedName(current.get()), isStateEndingLocked_));
        }
        return;
      }
    }
    const StateStatus status = current->Status();
    if (status == StateStatus::Beginning || status == StateStatus::Active) {
      if (loggingLevel_ >= States::LoggingLevel::Full) LogUtil::Log(Messenger(*current), "ending.");
      nextState_ = next;
      current->End(false);
    }
    if (forceEnd == CanEnd::YesInstant && current->Status() == StateStatus::Ending) {
      nextState_ = next;
      current->EndFinally(true);
    }
  }

  void DeactivateCurrentAndMaybeStartNextState(IState& state) {
    if (isNextStateLocked_) return;
    state.OnDeactivateInternal();
    if (!scheduledStates_.empty()) {
      SetCurrentAndActivate(PopHead());
      return;
    }
    if (loggingLevel_ >= States::LoggingLevel::Basic) detail::LogChangeToNull(*this, state);
    currentState_ = nullptr;
  }

  void SetCurrentAndActivate(StatePtr state) {
    previousState_ = currentState_;
    currentState_ = state;
    stateChanging_.Raise(*this, "StateChanging",
                         EventArgumentUtil::NewChange(previousState_, state));
    if (loggingLevel_ >= States::LoggingLevel::Basic) {
      LogUtil::Log(*this, "Changing state " + detail::DecoratedName(previousState_.get()) + " > " +
                              detail::DecoratedName(currentState_.get()));
    }
    state->OnBeginInternal();
    stateChanged_.Raise(*this, "StateChanged", EventArgumentUtil::NewChange(previousState_, state));
    state->OnAfterBeginInternal();
  }

  mutable std::optional<std::string> logPrefix_;
  mutable std::optional<Platform::Color> logColor_;
  ChangeEvent stateChanged_;
  ChangeEvent stateChanging_;
  States::LoggingLevel loggingLevel_ = States::LoggingLevel::None;
  bool isStateEndingLocked_ = false;
  bool isNextStateLocked_ = false;
  std::string layer_;
  StatePtr previousState_;
  std::shared_ptr<IState> nextState_;
  StatePtr currentState_;
  std::deque<StatePtr> scheduledStates_;
};

}  // namespace Quarn::States
