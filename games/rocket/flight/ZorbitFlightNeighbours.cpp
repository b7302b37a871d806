/*
 * Forwards the flight's requests for its window, screen fades, fade image and UI camera to the
 * root UI controller. That controller is fetched anew from AppContext on every call and never
 * cached, so it may come or go between calls. Callers must expect empty references.
 */
#include "games/rocket/flight/ZorbitFlightNeighbours.h"

#include <utility>

#include "games/rocket/flight/ZorbitFlightViewInformer.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/graphics/Image.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/ui/root/UIController.h"
#include "shell/app/ui/root/UIInformer.h"

namespace Velmoor::App::Zorbit {

Platform::Ref<ZorbitFlightViewInformer> ZorbitFlightNeighbours::CreateFlightView(
    const Platform::Ref<Platform::GameObject>& viewTemplate) {
  const auto ui = AppContext::UI();
  if (!ui || !viewTemplate) return {};
  Platform::Ref<ZorbitFlightViewInformer> view;
  // The callback fills a local variable by reference, so the window has to be delivered before
  // this method returns; otherwise the caller gets an empty reference.
  ui->BeginCreateForm<ZorbitFlightViewInformer>(
      [&view](const Platform::Ref<ZorbitFlightViewInformer>& made) { view = made; },
      FormShowParams{FormShowMode::Foreground}, viewTemplate);
  return view;
}

void ZorbitFlightNeighbours::FadeInAll(Base::Action<> onFaded) {
  const auto ui = AppContext::UI();
  if (!ui) {
    // Callers may continue their flow inside this callback, so dropping it here would leave them
    // waiting.
    if (onFaded) onFaded();
    return;
  }
  ui->FadeInAll(std::move(onFaded));
}

void ZorbitFlightNeighbours::FadeOutAll(Base::Action<> onClear) {
  const auto ui = AppContext::UI();
  if (!ui) {
    if (onClear) onClear();
    return;
  }
  ui->FadeOutAll(std::move(onClear));
}

void ZorbitFlightNeighbours::SetFadeImageActive(bool active) {
  const auto ui = AppContext::UI();
  if (!ui || !ui->Informer()) return;
  if (const auto& image = ui->Informer()->FadeoutImage()) image->GameObject()->SetActive(active);
}

Platform::Ref<Platform::Camera> ZorbitFlightNeighbours::UICamera() {
  const auto ui = AppContext::UI();
  return ui ? ui->UICamera() : Platform::Ref<Platform::Camera>{};
}

}  // namespace Velmoor::App::Zorbit
