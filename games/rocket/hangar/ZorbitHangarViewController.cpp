/*
 * Stands between the hangar window and the hangar's logic. Input arrives from the view as Command
 * calls and leaves through std::function members that the hangar fills in; display requests go the
 * other way, to the informer, and are dropped when there is none. No state of the screen is kept
 * here.
 */
#include "games/rocket/hangar/ZorbitHangarViewController.h"

#include <utility>

#include "games/rocket/hangar/ZorbitHangarViewInformer.h"

namespace Velmoor::App::Zorbit {

namespace {

// Calling an empty std::function throws, hence the test. Args is deduced from both the action and
// the values, so their types must agree exactly: a `void(float)` action needs a float, not an int.
template <class... Args>
void RaiseHangarViewAction(const std::function<void(Args...)>& action, Args... args) {
  if (action) action(args...);
}

}  // namespace

ZorbitHangarViewController::ZorbitHangarViewController(
    Platform::Ref<ZorbitHangarViewInformer> informer)
    : WindowController(std::move(informer)) {}

void ZorbitHangarViewController::CommandAcceptPart() { RaiseHangarViewAction(OnAcceptPartAction); }
void ZorbitHangarViewController::CommandCancelPart() { RaiseHangarViewAction(OnCancelPartAction); }
void ZorbitHangarViewController::CommandGo() { RaiseHangarViewAction(OnGoAction); }
void ZorbitHangarViewController::CommandNextPart() { RaiseHangarViewAction(OnNextPartAction); }
void ZorbitHangarViewController::CommandPrevPart() { RaiseHangarViewAction(OnPrevPartAction); }

// Rotation has no start or end action, so RocketRotation is ignored here and in
// CommandScrollingEnded; only its deltas are passed on.
void ZorbitHangarViewController::CommandScrollingStarted(ActionType action) {
  if (action == ActionType::PartsChange) RaiseHangarViewAction(OnPartsScrollingStartedAction);
}

void ZorbitHangarViewController::CommandScrolling(ActionType action, float delta) {
  if (action == ActionType::PartsChange)
    RaiseHangarViewAction(OnPartsScrollingAction, delta);
  else if (action == ActionType::RocketRotation)
    RaiseHangarViewAction(OnRotateRocketAction, delta);
}

void ZorbitHangarViewController::CommandScrollingEnded(ActionType action) {
  if (action == ActionType::PartsChange) RaiseHangarViewAction(OnPartsScrollingEndedAction);
}

void ZorbitHangarViewController::CommandClose() {
  // The handler may drop the last outside reference to this controller.
  auto keep = weak_from_this().lock();
  RaiseHangarViewAction(OnCloseClickedAction);
  // Still uses this object after the handler has run, so `keep` has to live until the function
  // ends.
  WindowController::CommandClose();
}

void ZorbitHangarViewController::SetCancelBtnState(bool active) {
  if (informer_) informer_->SetCancelBtnState(active);
}

// Both optionals pass through unchanged; the view gives the position precedence and then ignores
// the delay.
void ZorbitHangarViewController::ShowHelp(std::optional<Platform::Vector3> position,
                                          std::optional<float> hideDelay) {
  if (informer_) informer_->ShowHelp(position, hideDelay);
}

void ZorbitHangarViewController::ShowHelpAtGoBtn() {
  if (informer_) informer_->ShowHelpAtGoBtn();
}

void ZorbitHangarViewController::HideHelp() {
  if (informer_) informer_->HideHelp();
}

void ZorbitHangarViewController::ShowGoBtn() {
  if (informer_) informer_->ShowGoBtn();
}

void ZorbitHangarViewController::HideGoBtn() {
  if (informer_) informer_->HideGoBtn();
}

}  // namespace Velmoor::App::Zorbit
