#pragma once
// The base of states: the status protocol of IState with an event and a virtual hook at each
// step. T is the type of machine the state runs on (StateMachine<...> or a class derived from
// one); StateMachine() gives it typed.
//
//   class IntroState : public Quarn::States::State<GameMachine> {
//    protected:
//     void OnBegin() override { ShowIntro(); }
//     void OnEnded(bool forced) override { HideIntro(); }
//   };
//
// Defaults: the log name is the class name in bold, the colour blue; CanEndCurrent answers Yes
// unless the machine's ending lock is on; IsImmediateEnd is true, so End goes straight through
// Ending to Ended. A hook or subscriber that throws is logged and the protocol goes on.

#include <memory>
#include <optional>
#include <string>

#include "base/Errors.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/states/IStateMachine.h"
#include "framework/core/states/StateEvent.h"
#include "framework/core/states/StateStart.h"
#include "framework/core/utilities/ColorUtils.h"

namespace Quarn::States {

namespace detail {

struct NoStateRoot {};

// The protocol, shared by State<T> and StateSOBase<T> (which differ in their root class and in
// the name of the deactivation hook).
template <class Root, class T>
class StateCore : public Root, public virtual IState {
 public:
  T* StateMachine() const noexcept { return machine_; }
  StateStatus Status() const override { return status_; }

  Event& Begin() override { return begin_; }
  Event& Active() override { return active_; }
  Event& Ending() override { return ending_; }
  Event& Ended() override { return ended_; }
  Event& Deactivated() override { return deactivated_; }

  // Status None, the machine stored, OnInitialized. A machine that is not a T is a
  // Base::InvalidCastException.
  void Initialize(IStateMachine* machine) override {
    T* typed = nullptr;
    if (machine != nullptr) {
      typed = dynamic_cast<T*>(machine);
      if (typed == nullptr) {
        throw Base::InvalidCastException("The state cannot run on this kind of state machine.");
      }
    }
    status_ = StateStatus::None;
    machine_ = typed;
    Contained(*this, "OnInitialized", [&] { OnInitialized(); });
  }

  // Active: Ending, OnEnding, the Ending event, then EndFinally when forced or IsImmediateEnd.
  // Beginning: the request is remembered and replayed once the state is Active. None and Ended:
  // nothing.
  void End(bool forced) override {
    if (status_ == StateStatus::Active) {
      status_ = StateStatus::Ending;
      Contained(*this, "OnEnding", [&] { OnEnding(forced); });
      InvokeOnEnding();
    } else if (status_ == StateStatus::Beginning) {
      wantsEnd_ = true;
      wantsEndForced_ = forced;
      return;
    }
    if (status_ != StateStatus::Ending) return;
    bool immediate = forced;
    if (!immediate) Contained(*this, "IsImmediateEnd", [&] { immediate = IsImmediateEnd(); });
    if (immediate) EndFinally(false);
  }

  // From any status: OnEnded, the Ended event, status Ended, then the machine hands over. On a
  // state that was never scheduled it is a Base::NotSupportedException (nothing runs).
  void EndFinally(bool forced) override {
    if (machine_ == nullptr) {
      throw Base::NotSupportedException("EndFinally on a state that was never scheduled.");
    }
    wantsEnd_ = false;
    Contained(*this, "OnEnded", [&] { OnEnded(forced); });
    InvokeOnEnded();
    status_ = StateStatus::Ended;
    machine_->OnStateEnded(*this);
  }

  CanEnd CanEndCurrent(const std::shared_ptr<IState>&) override {
    return machine_ != nullptr && machine_->IsStateEndingLocked() ? CanEnd::No : CanEnd::Yes;
  }

  void OnBeginInternal() override {
    ReseedRandomForStart();
    status_ = StateStatus::Beginning;
    begin_.Raise(*this, "Begin", static_cast<IState&>(*this));
    Contained(*this, "OnBegin", [&] { OnBegin(); });
    status_ = StateStatus::Active;
    Contained(*this, "OnActive", [&] { OnActive(); });
    active_.Raise(*this, "Active", static_cast<IState&>(*this));
  }
  void OnAfterBeginInternal() override {
    if (wantsEnd_) End(wantsEndForced_);
  }
  // Status None, the Deactivated event, the deactivation hook; then every subscriber of the five
  // events is dropped, so a rescheduled state starts with fresh subscriptions.
  void OnDeactivateInternal() override {
    status_ = StateStatus::None;
    deactivated_.Raise(*this, "Deactivated", static_cast<IState&>(*this));
    Contained(*this, "OnDeactivated", [&] { RunDeactivationHook(); });
    begin_.Clear();
    active_.Clear();
    ending_.Clear();
    ended_.Clear();
    deactivated_.Clear();
  }

  std::optional<std::string> LogName() const override {
    return LogUtil::CreateLogPrefix(LogUtil::ClassName(typeid(*this)));
  }
  std::optional<Platform::Color> LogColor() const override {
    return ColorUtils::ToColor(Colors::blue);
  }

 protected:
  StateCore() = default;

  virtual void OnInitialized() {}
  virtual void OnBegin() {}
  virtual void OnActive() {}
  virtual bool IsImmediateEnd() { return true; }
  virtual void OnEnding(bool /*forced*/) {}
  virtual void OnEnded(bool /*forced*/) {}

  void InvokeOnEnding() { ending_.Raise(*this, "Ending", static_cast<IState&>(*this)); }
  void InvokeOnEnded() { ended_.Raise(*this, "Ended", static_cast<IState&>(*this)); }

 private:
  IStateMachine* GetStateMachine() const override { return machine_; }
  virtual void RunDeactivationHook() = 0;

  template <class F>
  void Contained(const ILogMessenger& sender, const char* what, F&& hook) {
    States::detail::Contained(sender, what, std::forward<F>(hook));
  }

  Event begin_;
  Event active_;
  Event ending_;
  Event ended_;
  Event deactivated_;
  T* machine_ = nullptr;
  StateStatus status_ = StateStatus::None;
  bool wantsEnd_ = false;
  bool wantsEndForced_ = false;
};

}  // namespace detail

template <class T>
class State : public detail::StateCore<detail::NoStateRoot, T> {
 protected:
  State() = default;
  virtual void OnDeactivated() {}

 private:
  void RunDeactivationHook() override { OnDeactivated(); }
};

}  // namespace Quarn::States
