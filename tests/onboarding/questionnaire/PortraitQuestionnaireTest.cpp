/*
 * Sets up what the portrait questionnaire tests share: registered services, a panel for the view
 * and recorded link openings. The services are added in AddModuleServices, and SetUp then checks
 * that the account and the push test are there. Tests choose a push option first and build the
 * view's arguments with Args afterwards. TearDown undoes the hooks before the base class takes
 * down the rest.
 */
#include "tests/onboarding/questionnaire/PortraitQuestionnaireTest.h"

#include "framework/core/services/IService.h"
#include "platform/assets/Resources.h"
#include "platform/engine/GameObject.h"
#include "shell/app/entry/PermanentServicesCreator.h"
#include "shell/app/loading/OnBoardingConfig.h"
#include "shell/app/services/ExternalLinks.h"

namespace Velmoor::Onboarding::Testing {

void PortraitQuestionnaireTest::SetUp() {
  QuestionnaireTest::SetUp();
  account = Quarn::Service::IService::GetOrNull<Rarerar::Account::AccountBase>();
  ASSERT_TRUE(account && pushTest);
  panel = CreateObject("Panel", {}, true)->Transform();
  // The opener is shared by the whole program and captures this fixture, so TearDown has to clear
  // it before the fixture is gone.
  App::ExternalLinks::Opener = [this](const std::string& url) { opened.push_back(url); };
}

void PortraitQuestionnaireTest::TearDown() {
  // Subscription callbacks write into the fixture's lists, so they are cut before the base
  // tear-down.
  for (auto& subscription : subscriptions) subscription.Dispose();
  App::ExternalLinks::Opener = {};
  QuestionnaireTest::TearDown();
}

void PortraitQuestionnaireTest::AddModuleServices() {
  pushTest = App::PermanentServicesCreator::Add(
      std::make_shared<RareRar::Code::Notification::PushRequestABTestService>());
  App::PermanentServicesCreator::Add<Brisola::Analytics::IAnalyticsAccount>(analyticsAccount);
  App::PermanentServicesCreator::Add<App::IParentalGate>(gate);
}

void PortraitQuestionnaireTest::SetPushOption(const std::string& option) {
  analyticsAccount->options["PushRequest"] = option;
  // The service takes up the new option only through this update, so the option must be written
  // first.
  pushTest->UpdateStatusAfterUserLoad();
}

App::OnBoardingViewInitArgs PortraitQuestionnaireTest::Args(std::vector<std::string> pages) const {
  App::OnBoardingViewInitArgs args;
  args.OnBoardingConfig =
      Platform::Resources::Load<App::OnBoardingConfig>("Configs/OnBoardingConfig");
  args.OnBoardingViewPanel = panel;
  args.PageIdsOrSettings = std::move(pages);
  args.UsePortrait = true;
  return args;
}

std::string PortraitQuestionnaireTest::AnswerText(const std::map<std::string, Base::Any>& answers,
                                                  const std::string& key) {
  const auto found = answers.find(key);
  if (found == answers.end()) return "<none>";
  // The types are tried in turn and text comes last, so an answer that is neither int nor bool has
  // to be a string.
  if (found->second.Is<int>()) return std::to_string(found->second.Cast<int>());
  if (found->second.Is<bool>()) return found->second.Cast<bool>() ? "true" : "false";
  return found->second.Cast<std::string>();
}

}  // namespace Velmoor::Onboarding::Testing
