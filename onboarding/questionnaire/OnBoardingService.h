#pragma once
// The onboarding service, so far only what the analytics layer reads of it (its
// IOnboardingAnalytics face): the name part of the account's "Onboarding" A/B option, and whether
// the onboarding was started again. The decision whether and how the questionnaire runs is not
// part of the app yet; until it is, the onboarding counts as not restarted.

#include <optional>
#include <string>

#include "framework/core/services/ServiceBase.h"
#include "shell/analytics/AnalyticsNeighbours.h"

namespace Velmoor::Onboarding {

class OnBoardingService final : public Quarn::Service::ServiceBase,
                                public Brisola::Analytics::IOnboardingAnalytics {
 public:
  OnBoardingService() = default;

  // The text before the first "_" of the account's "Onboarding" option (all of it without one);
  // none when there is no option or it is empty.
  std::optional<std::string> GetAbTestName() override;
  bool WasRestarted() const override { return wasRestarted_; }
  // The onboarding decision's: the server already held an onboarding type for the user.
  void SetWasRestarted(bool restarted) { wasRestarted_ = restarted; }

  std::optional<std::string> LogName() const override;
  std::optional<Platform::Color> LogColor() const override {
    return Platform::Color(0.0f, 0.6f, 0.6f, 1.0f);
  }

 private:
  bool wasRestarted_ = false;
};

}  // namespace Velmoor::Onboarding
