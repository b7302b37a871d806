#pragma once
// The names of the A/B test sets the account library and its features check, and the per-device
// debug settings of the server ("debugSettings": device id → forced options).

#include <map>
#include <string>
#include <string_view>

namespace Velmoor::Rarerar::Account {

struct DebugSettings {
  std::string Name;                                   // "Name"
  std::map<std::string, std::string> ABTestSettings;  // "ABTestSettings": set name → option

  bool operator==(const DebugSettings&) const = default;
};

struct ServerSettingsBase {
  static constexpr std::string_view OnBoardingAbTest = "Onboarding";
  static constexpr std::string_view OnBoardingOverrideAbTest = "OnboardingOverride";
  static constexpr std::string_view MainMenuSkillsBarTest = "MainMenuSkillsBar";
  static constexpr std::string_view UserInterviewInvitationAbTest = "UserInterviewInvitation";
  static constexpr std::string_view ShowAccountLoginInMainMenuAbTest = "ShowAccountLoginInMainMenu";
  static constexpr std::string_view PushRequestAbTest = "PushRequest";
  static constexpr std::string_view CrossPromoTopBarTests = "CrossPromoTopBarTests";
  static constexpr std::string_view CrossPromoParentSectionAppsTabTests =
      "CrossPromoParentSectionAppsTabTests";
};

}  // namespace Velmoor::Rarerar::Account
