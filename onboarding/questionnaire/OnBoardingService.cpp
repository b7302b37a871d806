#include "onboarding/questionnaire/OnBoardingService.h"

#include "framework/core/logging/LogUtil.h"
#include "framework/storage/StoredSetting.h"
#include "shell/analytics/AnalyticsAccount.h"
#include "shell/backend/account/AccountBase.h"

namespace Velmoor::Onboarding {

std::optional<std::string> OnBoardingService::LogName() const {
  static const std::string name = Quarn::LogUtil::CreateLogPrefix("OnBoardingService");
  return name;
}

std::optional<std::string> OnBoardingService::GetAbTestName() {
  const auto account = IService::GetOrNull<Brisola::Analytics::IAnalyticsAccount>();
  const std::optional<std::string> option =
      account ? account->GetAbTestSelectedOptionBySetName("Onboarding") : std::nullopt;
  if (!option || option->empty()) return std::nullopt;
  return option->substr(0, option->find('_'));
}

void OnBoardingService::UpdateStatusAfterUserLoad(bool force) {
  if (decided_ && !force) return;
  decided_ = true;
  const auto account = IService::GetOrNull<Rarerar::Account::AccountBase>();
  const std::optional<std::string> serverType =
      account ? account->GetUserPropertyStrValue("OnBoardingType", std::nullopt) : std::nullopt;
  if (serverType && !serverType->empty() && *serverType != "Installation") {
    wasRestarted_ = true;
    status_ = App::OnBoardingStatus::Pass;
  } else {
    status_ = override_ ? App::OnBoardingStatus::Show : App::OnBoardingStatus::Pass;
  }
  Quarn::LogUtil::Log(
      *this, std::string("status ") + (status_ == App::OnBoardingStatus::Show ? "Show" : "Pass"));
}

std::string OnBoardingService::OnboardingTypeName() {
  Quarn::Engine::Settings::StoredSetting<std::string> type("OnBoardingType", "Installation");
  return type.Value();
}

}  // namespace Velmoor::Onboarding
