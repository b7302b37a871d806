/*
 * Relays between the countdown window and the screen's controller: StartCounting goes down to the
 * window, while the skip and the count's end go up through callbacks.
 */
#include "games/rocket/hangar/ZorbitLaunchingViewController.h"

#include <utility>

#include "games/rocket/hangar/ZorbitLaunchingViewInformer.h"

namespace Velmoor::App::Zorbit {

ZorbitLaunchingViewController::ZorbitLaunchingViewController(
    Platform::Ref<ZorbitLaunchingViewInformer> informer)
    : WindowController(std::move(informer)) {}

void ZorbitLaunchingViewController::StartCounting() {
  if (informer_) informer_->StartCounting();
}

void ZorbitLaunchingViewController::CommandNext() {
  if (OnNextAction) OnNextAction();
}

void ZorbitLaunchingViewController::CommandCompleteCounting() {
  if (OnCompleteCountingAction) OnCompleteCountingAction();
}

void ZorbitLaunchingViewController::Close() {
  // Comes before the base close, so the count cannot finish while the window goes away.
  if (informer_) informer_->StopTimer();
  WindowController::Close();
}

}  // namespace Velmoor::App::Zorbit
