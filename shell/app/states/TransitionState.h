#pragma once
// A one-second pause between two states: a second of real time after it starts (the game's time
// scale does not matter) it schedules the next state. Stopped before that, it drops the pending
// call, so a replaced transition schedules nothing.

#include <memory>

#include "platform/tween/Tween.h"
#include "shell/app/states/AppStateBase.h"

namespace Velmoor::App {

class TransitionState final : public AppStateBase {
 public:
  explicit TransitionState(std::shared_ptr<AppStateBase> nextState)
      : _nextState(std::move(nextState)) {}

 protected:
  void OnStart() override;
  void OnStop() override;

 private:
  std::shared_ptr<AppStateBase> _nextState;
  Platform::Tween pending_;
};

}  // namespace Velmoor::App
