/*
 * Fetches a screen state's services when it is made and hands Start on to the derived class.
 */
#include "edition/core/level/MarwenStateBase.h"

#include "edition/core/MarwenContextProvider.h"
#include "framework/core/services/IService.h"
#include "framework/core/services/ServiceContainer.h"
#include "shell/app/ui/root/IUIController.h"

namespace Velmoor::Marwen::Core {

MarwenStateBase::MarwenStateBase()
    : MarwenContext(
          Quarn::Service::ServiceContainer::GetService<MarwenContextProvider>(MarwenLayerId)),
      UIController(Quarn::Service::IService::GetOrNull<Velmoor::App::IUIController>()) {}

// Asks the provider on each call, so a description that arrives after the state was made is seen
// too.
const Platform::Ref<Core::MarwenDescription>& MarwenStateBase::MarwenDescription() const {
  return MarwenContext->MarwenDescription();
}

void MarwenStateBase::Start() { OnStart(); }

}  // namespace Velmoor::Marwen::Core
