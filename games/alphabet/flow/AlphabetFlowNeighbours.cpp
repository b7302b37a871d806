/*
 * Forwards the level flow's two requests, the UI camera and a fade-out, to the app's root UI
 * controller.
 */
#include "games/alphabet/flow/AlphabetFlowNeighbours.h"

#include <utility>

#include "platform/render/Camera.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/ui/root/UIController.h"

namespace Velmoor::App::Alphabet {

Platform::Ref<Platform::Camera> AlphabetFlowNeighbours::UICamera() {
  const auto ui = AppContext::UI();
  return ui ? ui->UICamera() : Platform::Ref<Platform::Camera>{};
}

// Without a UI controller done is dropped uncalled, so no required step may depend on it.
void AlphabetFlowNeighbours::FadeOutAll(Base::Action<> done) {
  if (const auto ui = AppContext::UI()) ui->FadeOutAll(std::move(done));
}

}  // namespace Velmoor::App::Alphabet
