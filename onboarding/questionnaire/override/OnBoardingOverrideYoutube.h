#pragma once
// The video onboarding override: active while the account's "OnboardingOverride" option is
// "Youtube", or "Youtube|<campaign id>" with the account's own internal campaign id ("Hide", any
// other text, another campaign or no account: inactive). It repeats at every start, runs in
// landscape and shows a YoutubeOnBoardingViewController.

#include "onboarding/questionnaire/override/OnBoardingOverrideBase.h"

namespace Velmoor::Onboarding {

class OnBoardingOverrideYoutube final : public OnBoardingOverrideBase {
 public:
  OnBoardingOverrideType OverrideType() const override { return OnBoardingOverrideType::Youtube; }
  bool Repeated() const override { return true; }
  ScreenOrientation Orientation() const override { return ScreenOrientation::Landscape; }
  std::shared_ptr<App::IOnBoardingViewController> Controller() const override;
  bool IsActive() const override;
};

}  // namespace Velmoor::Onboarding
