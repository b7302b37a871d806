/*
 * Makes the loading overlay on demand and shows it; the informer sets its close button from
 * IsCloseable at each Show.
 */
#include "shell/app/ui/windows/StandardLoadingView.h"

#include "platform/engine/GameObject.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/ui/ControllerFactory.h"
#include "shell/app/ui/root/UIController.h"

namespace Velmoor::App {

void StandardLoadingViewInformer::Show() {
  WindowInformer::Show();
  if (_closeButton) _closeButton->SetActive(IsCloseable);
}

void StandardLoadingViewController::ShowLoadingView(
    std::shared_ptr<StandardLoadingViewController>& controller, bool isCloseable) {
  // A window that is still open is reused as it stands, so isCloseable counts only when a new one
  // is made.
  if (!controller || controller->IsClosed()) {
    AppContext::UI()->BeginCreateForm<StandardLoadingViewInformer>(
        [&](const Platform::Ref<StandardLoadingViewInformer>& informer) {
          informer->IsCloseable = isCloseable;
          controller = ControllerFactory::Create<StandardLoadingViewController>(informer);
          controller->Initialize();
        },
        FormShowParams{FormShowMode::Front});
  }
  // Reached for a new and a kept window alike; it relies on the callback above having filled
  // controller before BeginCreateForm returned.
  controller->Show();
}

}  // namespace Velmoor::App
