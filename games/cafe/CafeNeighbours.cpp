/*
 * Forwards the cafe's requests to the app's root UI controller and asset manager. The service is
 * looked up afresh on each call and not kept, so a UI that appears or goes away between calls is
 * noticed. Game code gets at these methods through FindCafeNeighbours and must allow for an empty
 * result.
 */
#include "games/cafe/CafeNeighbours.h"

#include <utility>

#include "framework/core/services/ServiceContainer.h"
#include "games/cafe/CafeGameContent.h"
#include "platform/render/Camera.h"
#include "platform/ui/canvas/Canvas.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/ui/root/UIController.h"
#include "shell/content/bundles/AssetsManager.h"

namespace Velmoor::Cafe {

std::shared_ptr<ICafeNeighbours> FindCafeNeighbours() {
  const auto layer = Quarn::Service::ServiceContainer::PermanentServices();
  return layer ? layer->TryGetService<ICafeNeighbours>() : nullptr;
}

Platform::Ref<Platform::GameObject> CafeNeighbours::CreateForm(
    const Platform::Ref<Platform::GameObject>& formTemplate) {
  const auto ui = App::AppContext::UI();
  if (!ui || !formTemplate) return {};
  Platform::Ref<Platform::GameObject> form;
  ui->BeginCreateForm<Platform::Transform>(
      [&form](const Platform::Ref<Platform::Transform>& made) {
        // Writes into the caller's local variable, so the callback has to run before
        // BeginCreateForm returns; with nothing made, the form stays empty.
        if (made) form = made->GameObject();
      },
      App::FormShowParams{}, formTemplate);
  return form;
}

void CafeNeighbours::FadeInAll(Base::Action<> onCovered) {
  const auto ui = App::AppContext::UI();
  if (!ui) {
    // Without a UI there is nothing to cover, but the callback still runs, or whatever waits for
    // the covered screen would never go on.
    if (onCovered) onCovered();
    return;
  }
  ui->FadeInAll(std::move(onCovered));
}

void CafeNeighbours::FadeOutAll() {
  if (const auto ui = App::AppContext::UI()) ui->FadeOutAll();
}

void CafeNeighbours::DisableBackgroundSound() {
  if (const auto ui = App::AppContext::UI()) ui->DisableBackgroundSound();
}

void CafeNeighbours::RestoreUICamera() {
  const auto ui = App::AppContext::UI();
  if (!ui) return;
  const Platform::Ref<Platform::Camera> camera = ui->UICamera();
  if (!camera) return;
  // Switched on before the canvas is looked for, so the camera comes back even when the panel or
  // its canvas is missing.
  camera->GameObject()->SetActive(true);
  // The same default parameters as in CreateForm.
  const Platform::Ref<Platform::Transform> panel = ui->PanelOf(App::FormShowParams{});
  if (const auto canvas = panel ? panel->GetComponentInParent<Platform::Canvas>()
                                : Platform::Ref<Platform::Canvas>())
    canvas->SetWorldCamera(camera);
}

void CafeNeighbours::UnloadGameContentBundles(CafeGameContent& content) {
  using Brisola::Funvale::AssetBundles::AssetsManager;
  if (const auto manager = AssetsManager::Instance()) manager->UnloadGameContentBundles(content);
}

}  // namespace Velmoor::Cafe
