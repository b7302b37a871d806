#pragma once
// The onboarding's fixture: the analytics fixture's started hub with a recording logger and the
// app's account (A/B choices, the server's user record), and the onboarding service with the
// app's page-id table in the "Permanent" layer. Each Decide is one run's decision on a fresh
// service over the same preferences.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "onboarding/questionnaire/OnBoardingService.h"
#include "shell/backend/account/FunvaleAccount.h"
#include "tests/shell/analytics/AnalyticsFixture.h"

namespace Velmoor::Onboarding::Testing {

class OnBoardingTest : public Brisola::Analytics::Testing::AnalyticsTest {
 protected:
  void SetUp() override;
  void AddServices() override;

  // The app's account of this run.
  std::shared_ptr<App::FunvaleAccount> Account() const;
  // The account's choice for the set (none: removed).
  void Choose(const std::string& set, const std::optional<std::string>& option);
  // The server's user record: its "OnBoardingType" property (none: no property) and the
  // install's internal campaign id.
  void ServerUser(const std::optional<std::string>& onBoardingType,
                  const std::string& campaign = "");
  // A new run's service, initialised, then the user-load decision.
  std::shared_ptr<OnBoardingService> Decide();
  OnBoardingType StoredType() const;

  Platform::Ref<Brisola::Analytics::Testing::RecordingLogger> all;
  std::shared_ptr<OnBoardingService> service;
};

}  // namespace Velmoor::Onboarding::Testing
