/*
 * Answers the hangar screens' requests by looking up the running game and the UI controller afresh
 * on each call, so nothing is cached and an absent service gives an empty result.
 */
#include "games/rocket/hangar/ZorbitHangarNeighbours.h"

#include "games/rocket/IZorbitNeighbours.h"
#include "games/rocket/ZorbitConfig.h"
#include "games/rocket/flow/ZorbitController.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/ui/root/IUIController.h"

namespace Velmoor::App::Zorbit {

std::shared_ptr<IZorbitHangarNeighbours> HangarNeighbours() {
  const auto layer = Quarn::Service::ServiceContainer::PermanentServices();
  return layer ? layer->TryGetService<IZorbitHangarNeighbours>() : nullptr;
}

// The flow exists only while a game runs, so each step of the chain may be null and callers have
// to accept an empty config.
Platform::Ref<ZorbitConfig> ZorbitHangarNeighbours::RunningConfig() {
  const auto game = FindZorbitNeighbours();
  const auto flow = game ? game->RunningFlow() : nullptr;
  return flow ? flow->Config() : Platform::Ref<ZorbitConfig>{};
}

Platform::Ref<Platform::GameObject> ZorbitHangarNeighbours::CreateForegroundForm(
    const Platform::Ref<Platform::GameObject>& formTemplate) {
  const auto ui = AppContext::GetService<IUIController>();
  if (!ui || !formTemplate) return {};
  Platform::Ref<Platform::GameObject> made;
  // The callback writes to a local by reference and `made` is returned right after, so the form
  // has to be delivered during this call.
  ui->BeginCreateForm<Platform::Transform>(
      [&made](const Platform::Ref<Platform::Transform>& form) {
        if (form) made = form->GameObject();
      },
      FormShowParams{FormShowMode::Foreground}, formTemplate);
  return made;
}

}  // namespace Velmoor::App::Zorbit
