/*
 * Relays calls between the flight run and the window's informer. Calls such as Init and
 * UpdateCount go down to informer_, while the Command methods come up from the window and raise
 * whichever action is bound. A missing informer, avatar or handler turns the call into nothing, so
 * callers need no checks of their own.
 */
#include "games/rocket/flight/ZorbitFlightViewController.h"

#include <utility>

#include "games/rocket/flight/ZorbitFlightAvatarComponent.h"
#include "games/rocket/flight/ZorbitFlightViewInformer.h"

namespace Velmoor::App::Zorbit {

ZorbitFlightViewController::ZorbitFlightViewController(
    Platform::Ref<ZorbitFlightViewInformer> informer)
    : WindowController(std::move(informer)) {}

ZorbitFlightViewController::~ZorbitFlightViewController() = default;

// The informer's Init runs before InitSwiper, so the counter, pins and hint are set up before the
// swipe component receives its lanes.
void ZorbitFlightViewController::Init(std::int32_t fragmentCount, std::int32_t factCount,
                                      const std::string& factName,
                                      const std::vector<float>& screenSpaceLinePositions) {
  if (!informer_) return;
  informer_->Init(fragmentCount, factCount, factName);
  informer_->InitSwiper(screenSpaceLinePositions);
}

void ZorbitFlightViewController::UpdateCount(std::int32_t current, std::int32_t need) {
  if (informer_) informer_->UpdateCount(current, need);
}

void ZorbitFlightViewController::AvatarSetTalking(bool active) {
  if (informer_ && informer_->AvatarComponent()) informer_->AvatarComponent()->Talk(active);
}

void ZorbitFlightViewController::AvatarDoPositive() {
  if (informer_ && informer_->AvatarComponent()) informer_->AvatarComponent()->Positive();
}

void ZorbitFlightViewController::AvatarDoNegative() {
  if (informer_ && informer_->AvatarComponent()) informer_->AvatarComponent()->Negative();
}

// Closing depends on neither an informer nor a bound handler: both are tested, and the base close
// follows either way.
void ZorbitFlightViewController::CommandClose() {
  if (informer_) informer_->StopTutorialTween();
  // The handler may drop the flight's hold on this controller.
  const auto keep = weak_from_this().lock();
  // The handler goes before the base close; keep holds the controller until both have run, since
  // the base call still uses this object.
  if (OnCloseClickedAction) OnCloseClickedAction();
  WindowController::CommandClose();
}

void ZorbitFlightViewController::CommandWin() {
  if (OnWinAction) OnWinAction();
}

void ZorbitFlightViewController::CommandLeft() {
  if (OnLeftAction) OnLeftAction();
}

void ZorbitFlightViewController::CommandRight() {
  if (OnRightAction) OnRightAction();
}

void ZorbitFlightViewController::CommandChangeLine(std::int32_t line) {
  if (OnChangeLine) OnChangeLine(line);
}

}  // namespace Velmoor::App::Zorbit
