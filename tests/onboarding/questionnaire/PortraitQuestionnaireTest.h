#pragma once
// The portrait questionnaires' fixture: the questionnaire fixture with the push-request A/B
// service (its option set by the test), a parental gate that records and solves on demand and an
// opener that records addresses.

#include <memory>
#include <string>
#include <vector>

#include "shell/analytics/push/PushRequestABTestService.h"
#include "shell/app/services/IParentalGate.h"
#include "shell/backend/account/AccountBase.h"
#include "tests/onboarding/questionnaire/QuestionnaireTest.h"
#include "tests/shell/analytics/AnalyticsFixture.h"

namespace Velmoor::Onboarding::Testing {

class RecordingGate final : public Quarn::Service::ServiceBase, public App::IParentalGate {
 public:
  void ShowParentalGate(Base::Action<> onSolved, Base::Action<>, Base::Action<>,
                        App::CallParentsReference reference) override {
    references.push_back(reference);
    if (solve && onSolved) onSolved();
  }
  void CloseParentalGate() override {}

  std::vector<App::CallParentsReference> references;
  bool solve = false;
};

class PortraitQuestionnaireTest : public QuestionnaireTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  void AddModuleServices() override;

  // The push-request test's option, then the user load.
  void SetPushOption(const std::string& option);
  App::OnBoardingViewInitArgs Args(std::vector<std::string> pages = {}) const;
  // An answer as text ("true"/"false" for flags), "<none>" when not given.
  static std::string AnswerText(const std::map<std::string, Base::Any>& answers,
                                const std::string& key);

  std::shared_ptr<RareRar::Code::Notification::PushRequestABTestService> pushTest;
  std::shared_ptr<Brisola::Analytics::Testing::FakeAccount> analyticsAccount =
      std::make_shared<Brisola::Analytics::Testing::FakeAccount>();
  std::shared_ptr<RecordingGate> gate = std::make_shared<RecordingGate>();
  std::shared_ptr<Rarerar::Account::AccountBase> account;
  Platform::Ref<Platform::Transform> panel;
  std::vector<std::string> opened;
  std::vector<std::string> events;
  std::vector<Base::Subscription> subscriptions;
};

}  // namespace Velmoor::Onboarding::Testing
