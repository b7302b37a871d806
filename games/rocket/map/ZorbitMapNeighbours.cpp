/*
 * Answers the map's questions from the running app, looking up the neighbours on each call and
 * holding no state of its own.
 */
#include "games/rocket/map/ZorbitMapNeighbours.h"

#include "framework/core/logging/LogUtil.h"
#include "games/rocket/IZorbitNeighbours.h"
#include "games/rocket/ZorbitConfig.h"
#include "games/rocket/flow/ZorbitController.h"
#include "games/rocket/map/ZorbitMapViewInformer.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/ui/root/UIController.h"

namespace Velmoor::App::Zorbit {

bool ZorbitMapNeighbours::AllLocalizedBundlesLoaded() const {
  const auto neighbours = FindZorbitNeighbours();
  return neighbours && neighbours->AllLocalizedBundlesLoaded();
}

void ZorbitMapNeighbours::CreateMapView(
    Base::Action<Platform::Ref<ZorbitMapViewInformer>> onCreated) {
  const auto neighbours = FindZorbitNeighbours();
  const auto flow = neighbours ? neighbours->RunningFlow() : nullptr;
  // Each link of this chain yields an empty value when the one before it is missing, so the single
  // test of viewTemplate below covers neighbours, flow, configuration and map view.
  const Platform::Ref<ZorbitConfig> config = flow ? flow->Config() : Platform::Ref<ZorbitConfig>();
  const Platform::Ref<Platform::GameObject> viewTemplate =
      config ? config->MapView() : Platform::Ref<Platform::GameObject>();
  const auto ui = AppContext::UI();
  if (!ui || !viewTemplate) {
    Quarn::LogUtil::LogErrorPrefix(
        "ZorbitMapNeighbours",
        !ui ? "No map window: no root UI" : "No map window: the configuration has no map view");
    // Failure is still reported, with an empty Ref, because the controller's InitView waits for
    // this call to run its own onComplete.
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
