/*
 * Switches the close button's object on and reports its own active flag; without a button the
 * answer is false.
 */
#include "games/rocket/hangar/ZorbitLandingViewInformer.h"

#include "games/rocket/hangar/ZorbitLandingViewController.h"

namespace Velmoor::App::Zorbit {

void ZorbitLandingViewInformer::ShowCloseBtn() {
  if (CloseBtn) CloseBtn->SetActive(true);
}

bool ZorbitLandingViewInformer::IsCloseBtnShown() const {
  return CloseBtn && CloseBtn->ActiveSelf();
}

}  // namespace Velmoor::App::Zorbit
