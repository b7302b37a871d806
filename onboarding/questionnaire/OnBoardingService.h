#pragma once
// The onboarding service: what the analytics layer reads of it (its IOnboardingAnalytics face:
// the name part of the account's "Onboarding" A/B option, and whether the onboarding was started
// again) and the status the start-up follows (IOnboardingFlow). The status waits until the user
// is loaded (UpdateStatusAfterUserLoad, once unless forced): a user whose server record holds an
// "OnBoardingType" has passed it (restarted); otherwise the questionnaire is shown when a view
// for it is set (SetOverride, style Override), else it is passed. The stored type
// ("OnBoardingType", default "Installation") is what the backend is told.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/services/ServiceBase.h"
#include "shell/analytics/AnalyticsNeighbours.h"
#include "shell/app/loading/IOnboardingFlow.h"
#include "shell/backend/remote/BackendAnalytics.h"

namespace Velmoor::Onboarding {

class OnBoardingService final : public Quarn::Service::ServiceBase,
                                public Brisola::Analytics::IOnboardingAnalytics,
                                public Rarerar::Remote::IOnboardingStatus,
                                public App::IOnboardingFlow {
 public:
  OnBoardingService() = default;

  // The text before the first "_" of the account's "Onboarding" option (all of it without one);
  // none when there is no option or it is empty.
  std::optional<std::string> GetAbTestName() override;
  bool WasRestarted() const override { return wasRestarted_; }
  // The onboarding decision's: the server already held an onboarding type for the user.
  void SetWasRestarted(bool restarted) { wasRestarted_ = restarted; }

  // ---- the start-up's status ----
  void UpdateStatusAfterUserLoad(bool force) override;
  std::string OnboardingTypeName() override;
  App::OnBoardingStatus Status() const override { return status_; }
  void SetStatus(App::OnBoardingStatus status) { status_ = status; }
  bool UsePortrait() const override { return usePortrait_; }
  App::OnBoardingStyle Style() const override {
    return override_ ? App::OnBoardingStyle::Override : App::OnBoardingStyle::Standard;
  }
  std::vector<std::string> PagesOrSettings() const override { return {}; }
  bool PlayWelcomeSound() const override { return false; }
  std::string WelcomeSoundName() const override { return {}; }
  std::shared_ptr<App::IOnBoardingViewController> CurrentOverrideController() override {
    return override_;
  }
  void ReportCompleted() override { status_ = App::OnBoardingStatus::Pass; }
  void ReportClosed() override { status_ = App::OnBoardingStatus::Pass; }
  // The questionnaire view the next decision shows (none: no questionnaire).
  void SetOverride(std::shared_ptr<App::IOnBoardingViewController> controller, bool usePortrait) {
    override_ = std::move(controller);
    usePortrait_ = usePortrait;
  }

  std::optional<std::string> LogName() const override;
  std::optional<Platform::Color> LogColor() const override {
    return Platform::Color(0.0f, 0.6f, 0.6f, 1.0f);
  }

 private:
  bool wasRestarted_ = false;
  bool decided_ = false;
  bool usePortrait_ = false;
  App::OnBoardingStatus status_ = App::OnBoardingStatus::Wait;
  std::shared_ptr<App::IOnBoardingViewController> override_;
};

}  // namespace Velmoor::Onboarding
