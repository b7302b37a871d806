#pragma once
// The onboarding module's view controllers by style, for the loading screen: the standard paged
// view, the personalization and the Tidemark portrait questionnaires; none for the others (the
// flow gives the override's, the tutorial runs in the menu).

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
