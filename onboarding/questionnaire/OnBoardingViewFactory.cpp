#include "onboarding/questionnaire/OnBoardingViewFactory.h"

#include "onboarding/questionnaire/OnBoardingViewController.h"

namespace Velmoor::Onboarding {

std::shared_ptr<App::IOnBoardingViewController> OnBoardingViewFactory::CreateViewController(
    App::OnBoardingStyle style) {
  if (style == App::OnBoardingStyle::Standard) return std::make_shared<OnBoardingViewController>();
  return nullptr;
}

}  // namespace Velmoor::Onboarding
