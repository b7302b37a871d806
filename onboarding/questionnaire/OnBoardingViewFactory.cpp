/*
 * Makes a fresh view controller for each call according to the style asked for, keeps no reference
 * to it, and leaves Init and Show to the caller.
 */
#include "onboarding/questionnaire/OnBoardingViewFactory.h"

#include "onboarding/questionnaire/OnBoardingViewController.h"
#include "onboarding/questionnaire/PersonalizationOnBoardingViewController.h"
#include "onboarding/questionnaire/TidemarkOnBoardingViewController.h"

namespace Velmoor::Onboarding {

std::shared_ptr<App::IOnBoardingViewController> OnBoardingViewFactory::CreateViewController(
    App::OnBoardingStyle style) {
  switch (style) {
    case App::OnBoardingStyle::Standard:
      return std::make_shared<OnBoardingViewController>();
    case App::OnBoardingStyle::Personalization:
      return std::make_shared<PersonalizationOnBoardingViewController>();
    case App::OnBoardingStyle::Tidemark:
      return std::make_shared<TidemarkOnBoardingViewController>();
    // Any style without a case above gives null, so the result must be tested before use.
    default:
      return nullptr;
  }
}

}  // namespace Velmoor::Onboarding
