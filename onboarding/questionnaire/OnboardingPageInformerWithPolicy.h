#pragma once
// A multi-choice page: each option's toggle first reports its text (OnOptionClick), then its new
// state (OnOptionValueChanged); the selected options are written sorted and joined with ", "
// under the page's topic key. The policy links open behind the parental gate only.

#include <string>
#include <vector>

#include "onboarding/questionnaire/OnboardingPageInformerBase.h"

namespace Velmoor::Onboarding {

class OnboardingPageInformerWithPolicy : public OnboardingPageInformerBase {
 public:
  static constexpr const char* PrivacyPolicyUrl = "https://help.funvale.example/privacy";
  static constexpr const char* TermsOfUseUrl = "https://help.funvale.example/terms";

  OnboardingPageInformerWithPolicy() = default;

  void OnOptionClick(const std::string& option);
  void OnOptionValueChanged(bool selected);
  void CommandOpenPolicy();
  void CommandOpenTermsOfUse();
  void CommandOpenUrl(const std::string& url);

  void CollectData(OnboardingAnswers& answers) const override;
  const std::vector<std::string>& SelectedOptions() const noexcept { return selectedOptions_; }

 private:
  friend void RegisterQuestionnaireTypes(Base::Reflection::ModuleBuilder& m);

  std::string _selectedOptionsTopicAnalyticsName;
  std::vector<std::string> selectedOptions_;
  std::optional<std::string> lastClickedOption_;
};

}  // namespace Velmoor::Onboarding
