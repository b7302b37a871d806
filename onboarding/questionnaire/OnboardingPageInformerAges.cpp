/*
 * Keeps the chosen age of an age page and decides from it whether the user may go on. Toggles and
 * the drop-down all lead to Choose, which turns an index into an age and tells the view that
 * something changed. The short variant adds an age text and its own continue flag, and CollectData
 * writes what was gathered into the answers.
 */
#include "onboarding/questionnaire/OnboardingPageInformerAges.h"

#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Dropdown.h"
#include "platform/ui/controls/InputFieldBase.h"
#include "platform/ui/controls/ToggleGroup.h"

namespace Velmoor::Onboarding {

std::string WithoutZeroWidthSpaces(std::string text) {
  const std::string zeroWidthSpace = "\xE2\x80\x8B";
  // The search resumes at the erased spot, not after it, so several marks in a row are all
  // removed.
  for (std::size_t at = text.find(zeroWidthSpace); at != std::string::npos;
       at = text.find(zeroWidthSpace, at))
    text.erase(at, zeroWidthSpace.size());
  return text;
}

void OnboardingPageInformerAges::Show(const OnboardingPageShowParams& params) {
  // The base Show stores the parameters first; Choose below needs them to reach the view's
  // callback.
  OnboardingPageInformerWithPolicy::Show(params);
  chosenAge_ = -1;
  // The drop-down's current entry counts as chosen at once, without a touch by the user.
  if (_agesDropdown) Choose(true, _agesDropdown->Value());
}

void OnboardingPageInformerAges::Choose(bool selected, std::int32_t index) {
  if (!selected)
    chosenAge_ = -1;
  else if (index >= 0 && index < static_cast<std::int32_t>(_ages.size()))
    chosenAge_ = _ages[static_cast<std::size_t>(index)];
  UserDoneSomething();
}

bool OnboardingPageInformerAges::CanContinue() const { return !_ageRequired || chosenAge_ != -1; }

bool OnboardingPageInformerAges::CanCompletePage() {
  return PageMode() != Mode::Nothing || chosenAge_ != -1;
}

void OnboardingPageInformerAges::CollectData(OnboardingAnswers& answers) const {
  if (_nameInput)
    answers["ChildName"] = Base::Any::From(WithoutZeroWidthSpaces(_nameInput->Text()));
  // -1 means no age, and the key is then left untouched instead of storing -1.
  if (chosenAge_ != -1) answers["ChildAge"] = Base::Any::From(static_cast<int>(chosenAge_));
}

void OnboardingPageInformerAgesShort::Show(const OnboardingPageShowParams& params) {
  OnboardingPageInformerAges::Show(params);
  // The flag is cleared on every show, since a press from an earlier visit would let the page
  // continue at once. The age text survives, so the button is usable again on return.
  continuePressed_ = false;
  if (_continueButton) _continueButton->SetInteractable(ageText_.has_value());
}

void OnboardingPageInformerAgesShort::OnAgeSelected(const std::string& ageText) {
  if (_toggleGroup) _toggleGroup->SetAllowSwitchOff(false);
  ageText_ = ageText;
  if (_continueButton) _continueButton->SetInteractable(true);
}

void OnboardingPageInformerAgesShort::OnBackButtonClicked() {
  if (ShowParams() && ShowParams()->BackClickCallback) ShowParams()->BackClickCallback();
}

void OnboardingPageInformerAgesShort::OnContinueButtonClicked() { continuePressed_ = true; }

void OnboardingPageInformerAgesShort::CollectData(OnboardingAnswers& answers) const {
  OnboardingPageInformerAges::CollectData(answers);
  // The text is separate from chosenAge_, so this key can be present without "ChildAge".
  if (ageText_) answers["ChildAgeShort"] = Base::Any::From(*ageText_);
}

}  // namespace Velmoor::Onboarding
