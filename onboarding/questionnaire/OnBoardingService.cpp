#include "onboarding/questionnaire/OnBoardingService.h"

#include "framework/core/logging/LogUtil.h"
#include "shell/analytics/AnalyticsAccount.h"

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

}  // namespace Velmoor::Onboarding
