/*
 * Keeps the chosen options from two separate toggle reports and hands them over as one string.
 * OnOptionClick must come before OnOptionValueChanged, since the second carries no text and
 * applies to the option last clicked.
 */
#include "onboarding/questionnaire/OnboardingPageInformerWithPolicy.h"

#include <algorithm>

#include "shell/app/services/ExternalLinks.h"

namespace Velmoor::Onboarding {

void OnboardingPageInformerWithPolicy::OnOptionClick(const std::string& option) {
  lastClickedOption_ = option;
}

void OnboardingPageInformerWithPolicy::OnOptionValueChanged(bool selected) {
  if (!lastClickedOption_) return;
  // The text is looked up first, so a repeated report neither adds an option twice nor erases a
  // missing one.
  const auto found =
      std::find(selectedOptions_.begin(), selectedOptions_.end(), *lastClickedOption_);
  if (selected && found == selectedOptions_.end()) selectedOptions_.push_back(*lastClickedOption_);
  if (!selected && found != selectedOptions_.end()) selectedOptions_.erase(found);
}

void OnboardingPageInformerWithPolicy::CollectData(OnboardingAnswers& answers) const {
  if (_selectedOptionsTopicAnalyticsName.empty() || selectedOptions_.empty()) return;
  // Sorts a copy: picking "b" then "a" gives "a, b", while selectedOptions_ keeps its click order.
  std::vector<std::string> sorted = selectedOptions_;
  std::sort(sorted.begin(), sorted.end());
  std::string joined;
  for (const std::string& option : sorted) joined += (joined.empty() ? "" : ", ") + option;
  answers[_selectedOptionsTopicAnalyticsName] = Base::Any::From(joined);
}

void OnboardingPageInformerWithPolicy::CommandOpenPolicy() { CommandOpenUrl(PrivacyPolicyUrl); }

void OnboardingPageInformerWithPolicy::CommandOpenTermsOfUse() { CommandOpenUrl(TermsOfUseUrl); }

void OnboardingPageInformerWithPolicy::CommandOpenUrl(const std::string& url) {
  App::ExternalLinks::OpenAfterGate(url, App::CallParentsReference::Onboarding);
}

}  // namespace Velmoor::Onboarding
