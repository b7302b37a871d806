/*
 * Passes the window's button clicks on to its controller and drops a click that arrives while
 * there is none. No rules are kept here: whether a click still counts after the tutorial has ended
 * is decided in the controller, by its done_ flag.
 */
#include "onboarding/tutorial/OnBoardingTutorialViewInformer.h"

#include "onboarding/tutorial/OnBoardingTutorialViewController.h"

namespace Velmoor::Onboarding {

void OnBoardingTutorialViewInformer::OnNextClickedHandler() {
  if (const auto controller = Controller()) controller->NextClicked();
}

void OnBoardingTutorialViewInformer::OnBackClickedHandler() {
  if (const auto controller = Controller()) controller->BackClicked();
}

void OnBoardingTutorialViewInformer::OnSkipClickedHandler() {
  if (const auto controller = Controller()) controller->SkipClicked();
}

void OnBoardingTutorialViewInformer::OnCompleteClickedHandler() {
  if (const auto controller = Controller()) controller->CompleteClicked();
}

void OnBoardingTutorialViewInformer::OnLogInClickedHandler() {
  if (const auto controller = Controller()) controller->LoginClicked();
}

}  // namespace Velmoor::Onboarding
