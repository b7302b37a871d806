/*
 * Opens confirm windows from a template and puts the parental gate in front of an action,
 * reporting through callbacks whether the gate was solved.
 */
#include "shell/backend/gate/ParentsWindows.h"

#include "framework/core/logging/LogUtil.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/services/IParentalGate.h"
#include "shell/app/ui/ControllerFactory.h"
#include "shell/app/ui/root/UIController.h"
#include "shell/app/ui/windows/ConfirmWindow.h"

namespace Velmoor::Rarerar::CallParents {

std::shared_ptr<App::ConfirmWindowController> ParentsWindows::OpenConfirmWindow(
    const std::string& path, App::FormShowMode mode) {
  // The callback fills this local by reference, so the result depends on BeginCreateForm running
  // it before returning.
  std::shared_ptr<App::ConfirmWindowController> window;
  App::AppContext::UI()->BeginCreateForm<App::ConfirmWindowInformer>(
      [&](const Platform::Ref<App::ConfirmWindowInformer>& informer) {
        window = App::ControllerFactory::Create<App::ConfirmWindowController>(informer);
        window->Initialize();
      },
      App::FormShowParams{mode}, path);
  return window;
}

void ParentsWindows::RunAfterGate(CallParentsReference reference, Base::Action<> onSolved,
                                  Base::Action<> onClosedUnsolved) {
  auto gate = Quarn::Service::IService::GetOrNull<App::IParentalGate>();
  if (!gate) {
    Quarn::LogUtil::LogError("No parental gate: " + ToString(reference) + " opens nothing");
    // A missing gate counts as closed unsolved, so the caller still hears back.
    if (onClosedUnsolved) onClosedUnsolved();
    return;
  }
  // Both callbacks share this flag and outlive the call, hence the heap. It is set before onSolved
  // runs, so a close caused by onSolved itself isn't reported as unsolved.
  auto solved = std::make_shared<bool>(false);
  gate->ShowParentalGate(
      [solved, onSolved = std::move(onSolved)] {
        *solved = true;
        if (onSolved) onSolved();
      },
      {},
      [solved, onClosedUnsolved = std::move(onClosedUnsolved)] {
        if (!*solved && onClosedUnsolved) onClosedUnsolved();
      },
      reference);
}

}  // namespace Velmoor::Rarerar::CallParents
