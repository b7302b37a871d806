/*
 * Prepares the surroundings of an onboarding decision and lets tests repeat it run after run.
 * Choices and the server's record go into the account, a restart then puts a new service in place,
 * and the user-load step makes it decide. The preferences outlive the restart, so a later run sees
 * what an earlier one stored. Since `service` and `all` are replaced on the way, a pointer kept
 * from before belongs to the old run.
 */
#include "tests/onboarding/questionnaire/OnBoardingTest.h"

#include "base/reflection/Registry.h"
#include "framework/core/services/ServiceContainer.h"
#include "onboarding/OnboardingTypes.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/video/VideoTypes.h"
#include "shell/app/entry/PermanentServicesCreator.h"
#include "shell/backend/account/FunvaleAccount.h"
#include "shell/backend/account/UserServerData.h"

namespace Velmoor::Onboarding::Testing {

void OnBoardingTest::SetUp() {
  AnalyticsTest::SetUp();
  Platform::RegisterVideoTypes(Base::Reflection::Registry::Global());
  RegisterOnboardingTypes(Base::Reflection::Registry::Global());
  all = MakeRecordedHub();
}

void OnBoardingTest::AddServices() {
  OnBoardingService::PageIds pages;
  // Uses the app's own page table, so the page names expected by the tests change with it.
  for (const auto& [id, name] : App::PermanentServicesCreator::OnboardingPages())
    pages.emplace(id, name);
  service = std::make_shared<OnBoardingService>(std::move(pages));
  Quarn::Service::ServiceContainer::PermanentServices()->Add(service);
}

std::shared_ptr<App::FunvaleAccount> OnBoardingTest::Account() const {
  return std::dynamic_pointer_cast<App::FunvaleAccount>(
      Quarn::Service::IService::Get<Rarerar::Account::AccountBase>());
}

void OnBoardingTest::Choose(const std::string& set, const std::optional<std::string>& option) {
  if (option)
    Account()->SetAbTestSelectedOptionBySetName(set, option);
  else
    Account()->RemoveAbTest(set);
}

void OnBoardingTest::ServerUser(const std::optional<std::string>& onBoardingType,
                                const std::string& campaign) {
  auto user = std::make_shared<App::UserServerData>();
  user->UserId = "42";
  user->UserProperties = std::map<std::string, std::string>{};
  // Without a value the key is absent, while an empty text is stored as an empty property; the
  // service treats the two differently.
  if (onBoardingType) user->UserProperties->emplace("OnBoardingType", *onBoardingType);
  user->Analytics = std::make_shared<Rarerar::Account::UserDataAnalytics>();
  user->Analytics->InstallDetails =
      Rarerar::Account::JsonProperties{{"internalCampaignId", campaign}};
  Account()->UserServerData().SetValue(user);
}

std::shared_ptr<OnBoardingService> OnBoardingTest::Decide() {
  Restart();
  // Fetched after the restart and before the decision, so that the recorder belongs to the new hub
  // and catches what the decision sends.
  all = hub->GetLogger<Brisola::Analytics::Testing::RecordingLogger>(
      Brisola::Analytics::AnalyticLogger::LoggerType::Brisola);
  service->UpdateStatusAfterUserLoad(false);
  return service;
}

OnBoardingType OnBoardingTest::StoredType() const {
  // As a new run reads it: the number in the preferences.
  return static_cast<OnBoardingType>(
      std::stoi(Platform::PlayerPrefs::GetString("OnBoardingType", "0")));
}

}  // namespace Velmoor::Onboarding::Testing
