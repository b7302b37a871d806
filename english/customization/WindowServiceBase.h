#pragma once
// The base of a screen's window service: the Exit event its owner returns on, and the back
// button's handler that raises it.

#include "base/Event.h"
#include "framework/core/services/ServiceBase.h"

namespace Velmoor::App::Wordvale {

class WindowServiceBase : public Quarn::Service::ServiceBase {
 public:
  Base::Event<>& Exit() { return exit_; }
  void HandleBackButtonClicked() { exit_.Raise(); }

 protected:
  WindowServiceBase() = default;

 private:
  Base::Event<> exit_;
};

}  // namespace Velmoor::App::Wordvale
