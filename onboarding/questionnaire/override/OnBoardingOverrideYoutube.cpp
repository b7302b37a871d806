/*
 * Reads one A/B option text again on each query to decide whether the video onboarding is active,
 * and makes its view controller on request.
 */
#include "onboarding/questionnaire/override/OnBoardingOverrideYoutube.h"

#include <string_view>

#include "onboarding/questionnaire/OnBoardingService.h"
#include "onboarding/questionnaire/override/YoutubeOnBoardingViewController.h"
#include "shell/backend/account/AccountBase.h"

namespace Velmoor::Onboarding {

std::shared_ptr<App::IOnBoardingViewController> OnBoardingOverrideYoutube::Controller() const {
  return std::make_shared<YoutubeOnBoardingViewController>();
}

bool OnBoardingOverrideYoutube::IsActive() const {
  const std::optional<std::string> option = OnBoardingService::AbTestOption("OnboardingOverride");
  if (!option || option->empty() || *option == "Hide") return false;
  const std::string_view text = *option;
  const std::size_t bar = text.find('|');
  // Without a bar, find gives npos and substr takes the whole text, so the bare name passes here
  // and the next line accepts it with no campaign check.
  if (text.substr(0, bar) != "Youtube") return false;
  if (bar == std::string_view::npos) return true;
  const std::string_view rest = text.substr(bar + 1);
  // Text after a second bar is ignored: "Youtube|abc|x" compares "abc".
  const std::string_view campaign = rest.substr(0, rest.find('|'));
  const auto account = Quarn::Service::IService::GetOrNull<Rarerar::Account::AccountBase>();
  return account && campaign == account->InternalCampaignId();
}

}  // namespace Velmoor::Onboarding
