#pragma once
// The onboarding module's view controllers by style, for the loading screen: Standard has the
// paged standard view; the other styles have no view of their own here yet (none).

#include "framework/core/services/ServiceBase.h"
#include "shell/app/loading/IOnboardingFlow.h"

namespace Velmoor::Onboarding {

class OnBoardingViewFactory final : public Quarn::Service::ServiceBase,
                                    public App::IOnBoardingViewFactory {
 public:
  OnBoardingViewFactory() = default;

  std::shared_ptr<App::IOnBoardingViewController> CreateViewController(
      App::OnBoardingStyle style) override;
};

}  // namespace Velmoor::Onboarding
