/*
 * Forwards the band game's requests to the app's asset manager, root UI controller and orientation
 * service. Singletons are looked up at each call and nothing is cached here, so a service that
 * appears or goes away later is noticed by the next call. When one is missing, the caller gets a
 * neutral result such as null, false or a scale of 1, or the call has no effect.
 */
#include "games/band/RockbandNeighbours.h"

#include <utility>

#include "framework/core/services/IService.h"
#include "framework/core/services/ServiceContainer.h"
#include "games/band/RockbandGameContent.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasScaler.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/ui/orientation/UiOrientationService.h"
#include "shell/app/ui/root/UIController.h"
#include "shell/app/ui/windows/StandardLoadingView.h"
#include "shell/content/bundles/AssetsManager.h"

namespace Velmoor::App::Rockband {

namespace {

using Brisola::Funvale::AssetBundles::AssetsManager;

// Climbs from the panel of the default FormShowParams to the canvas that holds it. CreateForm and
// HudPanel use the same default parameters, so a change to one of them must be made in all three.
Platform::Ref<Platform::Canvas> HudCanvas() {
  const auto ui = AppContext::UI();
  if (!ui) return {};
  const Platform::Ref<Platform::Transform> panel = ui->PanelOf(FormShowParams{});
  return panel ? panel->GetComponentInParent<Platform::Canvas>() : Platform::Ref<Platform::Canvas>();
}

}  // namespace

// Gives null both when the permanent layer does not exist yet and when nothing is registered in
// it, so callers must check the result, as LoadBundlesForLevel does.
std::shared_ptr<IRockbandNeighbours> FindRockbandNeighbours() {
  const auto layer = Quarn::Service::ServiceContainer::PermanentServices();
  return layer ? layer->TryGetService<IRockbandNeighbours>() : nullptr;
}

IRockbandNeighbours::BundleQueryState RockbandNeighbours::GetBundlesQuery(
    RockbandGameContent& content, const std::vector<std::string>& bundleNames) {
  const auto manager = AssetsManager::Instance();
  return manager ? manager->GetBundlesQuery(content, bundleNames, false) : BundleQueryState{};
}

IRockbandNeighbours::BundleQueryState RockbandNeighbours::UpdateQuery(
    const BundleQueryState& query) {
  const auto manager = AssetsManager::Instance();
  // Without a manager the caller gets its own query back unchanged, so the last known progress is
  // kept.
  return manager ? manager->UpdateQuery(query) : query;
}

bool RockbandNeighbours::StartDownloadQueryWithConnectionCheck(const BundleQueryState& query,
                                                               std::function<void()> onCompleted,
                                                               std::function<void()> onError) {
  const auto manager = AssetsManager::Instance();
  // On this path neither callback is called; the false result is the only sign that nothing was
  // started.
  if (!manager) return false;
  return manager->StartDownloadQueryWithConnectionCheck(query, std::move(onCompleted),
                                                        std::move(onError));
}

void RockbandNeighbours::StartDownloadQuery(const BundleQueryState& query) {
  // Both callbacks are left empty, so the outcome is not reported here; a caller learns of it by
  // asking for the query again.
  if (const auto manager = AssetsManager::Instance()) manager->StartDownloadQuery(query, {}, {});
}

IRockbandNeighbours::EntryPtr RockbandNeighbours::GetLastCachedBundleAndLoadIfNeeded(
    const std::string& bundleName, bool omitWarning) {
  const auto manager = AssetsManager::Instance();
  return manager ? manager->GetLastCachedBundleAndLoadIfNeeded(bundleName, omitWarning) : nullptr;
}

void RockbandNeighbours::UnloadGameContentBundles(RockbandGameContent& content) {
  if (const auto manager = AssetsManager::Instance()) manager->UnloadGameContentBundles(content);
}

Platform::Ref<Platform::GameObject> RockbandNeighbours::CreateForm(
    const Platform::Ref<Platform::GameObject>& formTemplate) {
  const auto ui = AppContext::UI();
  if (!ui || !formTemplate) return {};
  Platform::Ref<Platform::GameObject> form;
  // The callback fills a local variable by reference and the result is returned straight after, so
  // this relies on the callback running before BeginCreateForm returns. If no form is made, the
  // result stays null.
  ui->BeginCreateForm<Platform::Transform>(
      [&form](const Platform::Ref<Platform::Transform>& made) {
        if (made) form = made->GameObject();
      },
      FormShowParams{}, formTemplate);
  return form;
}

Platform::Ref<Platform::Camera> RockbandNeighbours::UICamera() {
  const auto ui = AppContext::UI();
  return ui ? ui->UICamera() : Platform::Ref<Platform::Camera>();
}

void RockbandNeighbours::SetUICameraActive(bool active) {
  if (const Platform::Ref<Platform::Camera> camera = UICamera())
    camera->GameObject()->SetActive(active);
}

// A null camera means going back to the UI camera, so a caller can undo its own camera without
// having remembered the earlier one.
void RockbandNeighbours::SetHudCanvasWorldCamera(const Platform::Ref<Platform::Camera>& camera) {
  if (const Platform::Ref<Platform::Canvas> canvas = HudCanvas())
    canvas->SetWorldCamera(camera ? camera : UICamera());
}

Platform::Ref<Platform::Transform> RockbandNeighbours::HudPanel() {
  const auto ui = AppContext::UI();
  return ui ? ui->PanelOf(FormShowParams{}) : Platform::Ref<Platform::Transform>();
}

std::shared_ptr<StandardLoadingViewController> RockbandNeighbours::ShowLoadingView() {
  // Checked first so that no loading view is requested without a root UI; the view itself comes
  // back through the by-reference argument below.
  if (!AppContext::UI()) return nullptr;
  std::shared_ptr<StandardLoadingViewController> view;
  StandardLoadingViewController::ShowLoadingView(view, false);
  return view;
}

void RockbandNeighbours::CloseLoadingView(
    const std::shared_ptr<StandardLoadingViewController>& view) {
  if (view) view->Close();
}

float RockbandNeighbours::ChangeCanvasScalerMatchWidthOrHeight(float value) {
  // A missing service also gives 0, which a caller cannot tell from a returned value of 0.
  const auto orientation = Quarn::Service::IService::GetOrNull<UiOrientationService>();
  return orientation ? orientation->ChangeCanvasScalerMatchWidthOrHeight(value) : 0.0f;
}

float RockbandNeighbours::RootUiScaleX() {
  const auto ui = AppContext::UI();
  const auto scaler = ui ? ui->CanvasScaler() : Platform::Ref<Platform::CanvasScaler>();
  // The fallback is 1 and not 0, so that code multiplying or dividing by the scale still works
  // without a UI.
  return scaler ? scaler->Transform()->LocalScale().x : 1.0f;
}

void RockbandNeighbours::DisableBackgroundSound() {
  if (const auto ui = AppContext::UI()) ui->DisableBackgroundSound();
}

void RockbandNeighbours::EnableBackgroundSound() {
  if (const auto ui = AppContext::UI()) ui->EnableBackgroundSound(1.0f);
}

}  // namespace Velmoor::App::Rockband
