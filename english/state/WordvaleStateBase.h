#pragma once
// The base of the English game's inner states (the hub, the locations, the customization),
// run one at a time by the game state's InGameSM. The hub and the locations come with their
// own issues; until then the hub state is the machine's only state and shows nothing.

#include "framework/core/states/State.h"
#include "framework/core/states/StateMachine.h"

namespace Velmoor::App::Wordvale {

class WordvaleStateBase
    : public Quarn::States::State<Quarn::States::StateMachine<WordvaleStateBase>> {
 protected:
  WordvaleStateBase() = default;
};

// The hub. It opens its layer and window when the hub is built.
class WQkMainMenuState final : public WordvaleStateBase {
 public:
  WQkMainMenuState() = default;
  std::optional<std::string> LogName() const override { return "WQkMainMenuState"; }
};

}  // namespace Velmoor::App::Wordvale
