/*
 * Passes the rocket module's requests on to the app's services and singletons. Each is looked up
 * again on every call and none is kept, so a service that appears or goes between two calls is
 * taken as it is then.
 */
#include "games/rocket/ZorbitNeighbours.h"

#include <utility>

#include "framework/core/services/ServiceContainer.h"
#include "games/rocket/ZorbitGameContent.h"
#include "games/rocket/ZorbitGameState.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/ui/root/IUIController.h"
#include "shell/content/bundles/AssetsManager.h"

namespace Velmoor::App::Zorbit {

namespace {

std::shared_ptr<IUIController> RootUi() { return AppContext::GetService<IUIController>(); }

}  // namespace

// Null without a service container, which is why callers test the result before use.
std::shared_ptr<IZorbitNeighbours> FindZorbitNeighbours() {
  const auto services = Quarn::Service::ServiceContainer::PermanentServices();
  return services ? services->TryGetService<IZorbitNeighbours>() : nullptr;
}

// Null in two cases: no state is running, or the running state has no controller because its start
// has not built one or its stop has released it.
std::shared_ptr<ZorbitController> ZorbitNeighbours::RunningFlow() {
  const ZorbitGameState* state = ZorbitGameState::Instance();
  return state ? state->Controller() : nullptr;
}

bool ZorbitNeighbours::AllLocalizedBundlesLoaded() {
  const ZorbitGameState* state = ZorbitGameState::Instance();
  return state != nullptr && state->AllLocalizedBundlesLoaded;
}

// On false the callback has been dropped without being called, so the caller must carry on by
// itself; on true it has been moved into the root UI.
bool ZorbitNeighbours::FadeInAll(Base::Action<> onCovered) {
  const auto ui = RootUi();
  if (!ui) return false;
  ui->FadeInAll(std::move(onCovered));
  return true;
}

void ZorbitNeighbours::FadeOutAll() {
  if (const auto ui = RootUi()) ui->FadeOutAll();
}

void ZorbitNeighbours::DisableBackgroundSound() {
  if (const auto ui = RootUi()) ui->DisableBackgroundSound();
}

void ZorbitNeighbours::EnableBackgroundSound(float volume) {
  if (const auto ui = RootUi()) ui->EnableBackgroundSound(volume);
}

void ZorbitNeighbours::SwitchOrientation(UiOrientationService::Orientation orientation) {
  if (const auto service = AppContext::GetService<UiOrientationService>())
    service->SwitchOrientation(orientation);
}

void ZorbitNeighbours::UnloadGameContentBundles(ZorbitGameContent& content) {
  if (const auto manager = Brisola::Funvale::AssetBundles::AssetsManager::Instance())
    manager->UnloadGameContentBundles(content);
}

}  // namespace Velmoor::App::Zorbit
