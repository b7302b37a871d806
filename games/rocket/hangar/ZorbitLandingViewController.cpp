/*
 * Forwards the close button's display to the window and reports a close before carrying it out.
 */
#include "games/rocket/hangar/ZorbitLandingViewController.h"

#include <utility>

#include "games/rocket/hangar/ZorbitLandingViewInformer.h"

namespace Velmoor::App::Zorbit {

ZorbitLandingViewController::ZorbitLandingViewController(
    Platform::Ref<ZorbitLandingViewInformer> informer)
    : WindowController(std::move(informer)) {}

void ZorbitLandingViewController::ShowCloseBtn() {
  if (informer_) informer_->ShowCloseBtn();
}

void ZorbitLandingViewController::CommandClose() {
  // The callback may drop the owner's shared pointer to this object, so keep holds it alive until
  // the base call returns.
  auto keep = weak_from_this().lock();
  if (OnCloseClickedAction) OnCloseClickedAction();
  WindowController::CommandClose();
}

}  // namespace Velmoor::App::Zorbit
