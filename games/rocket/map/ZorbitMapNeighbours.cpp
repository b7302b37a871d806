#include "games/rocket/map/ZorbitMapNeighbours.h"

#include "framework/core/logging/LogUtil.h"
#include "games/rocket/ZorbitGameState.h"
#include "games/rocket/map/ZorbitMapViewInformer.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/ui/root/UIController.h"

namespace Velmoor::App::Zorbit {

bool ZorbitMapNeighbours::AllLocalizedBundlesLoaded() const {
  const ZorbitGameState* state = ZorbitGameState::Instance();
  return state != nullptr && state->AllLocalizedBundlesLoaded;
}

void ZorbitMapNeighbours::CreateMapView(
    Base::Action<Platform::Ref<ZorbitMapViewInformer>> onCreated) {
  const ZorbitGameState* state = ZorbitGameState::Instance();
  const auto ui = AppContext::UI();
  const Platform::Ref<Platform::GameObject> viewTemplate =
      state != nullptr && state->Config() ? state->Config()->MapView()
                                          : Platform::Ref<Platform::GameObject>();
  if (!ui || !viewTemplate) {
    Quarn::LogUtil::LogErrorPrefix("ZorbitMapNeighbours",
                                   !ui ? "No map window: no root UI"
                                       : "No map window: the configuration has no map view");
    if (onCreated) onCreated({});
    return;
  }
  ui->BeginCreateForm<ZorbitMapViewInformer>(
      [onCreated](const Platform::Ref<ZorbitMapViewInformer>& view) {
        if (onCreated) onCreated(view);
      },
      FormShowParams{FormShowMode::Foreground}, viewTemplate);
}

}  // namespace Velmoor::App::Zorbit
