#pragma once
// The base of the configuration-asset states a game's own inner machine runs. Beginning calls
// OnLoaded when the module marked the state's assets loaded (IsLoaded, cleared then), then
// OnStart; ending calls OnStop first. Enabled: active and not ending.

#include "framework/core/states/StateMachine.h"
#include "framework/core/states/StateSOBase.h"
#include "framework/core/states/StateUtil.h"

namespace Velmoor::App {

template <class T>
class InContentStateSOBase : public Quarn::States::StateSOBase<Quarn::States::StateMachine<T>> {
  using Base_ = Quarn::States::StateSOBase<Quarn::States::StateMachine<T>>;

 public:
  bool IsLoaded = false;

  bool Enabled() const { return Quarn::States::StateUtil::IsActiveAndNotEnding(*this); }

 protected:
  InContentStateSOBase() = default;

  void OnBegin() override {
    Base_::OnBegin();
    if (IsLoaded) OnLoaded();
    OnStart();
    IsLoaded = false;
  }
  void OnEnded(bool forced) override {
    OnStop();
    Base_::OnEnded(forced);
  }
  virtual void OnLoaded() {}
  virtual void OnStart() {}
  virtual void OnStop() {}
};

}  // namespace Velmoor::App
