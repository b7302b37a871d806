#pragma once
// The base of the English game's inner states (the hub, the locations, the customization, the
// section choice), run one at a time by the game state's InGameSM. Each state opens its own
// service layer in OnStart and disposes it at the end of its stop fade (OnStop).

#include <memory>

#include "framework/core/states/State.h"
#include "framework/core/states/StateMachine.h"

namespace Velmoor::App::Wordvale {

class WordvaleStateBase
    : public Quarn::States::State<Quarn::States::StateMachine<WordvaleStateBase>> {
 protected:
  WordvaleStateBase() = default;

  // The base's begin, then OnStart.
  void OnBegin() override;
  // OnStop, then the base's end.
  void OnEnded(bool forced) override;
  virtual void OnStart() {}
  virtual void OnStop() {}

  // What fades, tweens and window callbacks capture: they may fire after the state is gone.
  std::weak_ptr<WordvaleStateBase> Weak() {
    return std::dynamic_pointer_cast<WordvaleStateBase>(shared_from_this());
  }
};

}  // namespace Velmoor::App::Wordvale
