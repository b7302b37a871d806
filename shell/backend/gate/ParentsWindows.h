#pragma once
// Small shared steps of the parents' side: a confirm window opened from a template path (the
// rate-us question, the survey invitations, the logout confirmation), and an action that leaves
// the app run only once the parental gate was solved. Without a parental gate nothing is
// opened: a hand-off out of the app never skips the gate.

#include <cstdint>
#include <memory>
#include <string>

#include "base/Delegate.h"
#include "shell/backend/gate/CallParentsReference.h"

namespace Velmoor::App {
class ConfirmWindowController;
enum class FormShowMode : std::int32_t;
}  // namespace Velmoor::App

namespace Velmoor::Rarerar::CallParents {

struct ParentsWindows {
  // The window's controller, made and initialised; a template that is missing or has no confirm
  // window fails as the root UI controller does.
  static std::shared_ptr<App::ConfirmWindowController> OpenConfirmWindow(const std::string& path,
                                                                         App::FormShowMode mode);
  // Shows the gate for `reference`; `onSolved` runs when it is solved, `onClosedUnsolved` when it
  // closes without being solved.
  static void RunAfterGate(CallParentsReference reference, Base::Action<> onSolved,
                           Base::Action<> onClosedUnsolved = {});
};

}  // namespace Velmoor::Rarerar::CallParents
