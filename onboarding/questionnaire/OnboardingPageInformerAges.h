#pragma once
// The age pages. Ages: age toggles (or a drop-down) over the configured ages and an optional name
// input. With "age required" the continue button waits for an age; a Nothing-mode page cannot be
// left before one is chosen. Answers: "ChildName" (without zero-width spaces, when there is an
// input) and "ChildAge" (when chosen; switching the chosen toggle off unchooses it). AgesShort:
// ages by their text in a toggle group that cannot be switched off once an age is chosen, with its
// own continue and back buttons; it goes on only by its own continue button and also answers
// "ChildAgeShort".

#include <cstdint>
#include <vector>

#include "onboarding/questionnaire/OnboardingPageInformerWithPolicy.h"

namespace Platform {
class Button;
class Dropdown;
class InputFieldBase;
class ToggleGroup;
}  // namespace Platform

namespace Velmoor::Onboarding {

class OnboardingPageInformerAges : public OnboardingPageInformerWithPolicy {
 public:
  OnboardingPageInformerAges() = default;

  void Show(const OnboardingPageShowParams& params) override;
  bool CanContinue() const override;
  bool CanCompletePage() override;
  void CollectData(OnboardingAnswers& answers) const override;

  void On2PlusSelected(bool selected) { Choose(selected, 0); }
  void On3PlusSelected(bool selected) { Choose(selected, 1); }
  void On4PlusSelected(bool selected) { Choose(selected, 2); }
  void On5PlusSelected(bool selected) { Choose(selected, 3); }
  void OnAgeSelected(std::int32_t index) { Choose(true, index); }

  std::int32_t ChosenAge() const noexcept { return chosenAge_; }

 protected:
  void Choose(bool selected, std::int32_t index);

 private:
  friend void RegisterQuestionnaireTypes(Base::Reflection::ModuleBuilder& m);

  std::vector<std::int32_t> _ages;
  Platform::Ref<Platform::InputFieldBase> _nameInput;
  bool _ageRequired = false;
  Platform::Ref<Platform::Dropdown> _agesDropdown;
  std::int32_t chosenAge_ = -1;
};

class OnboardingPageInformerAgesShort final : public OnboardingPageInformerAges {
 public:
  OnboardingPageInformerAgesShort() = default;

  void Show(const OnboardingPageShowParams& params) override;
  bool CanContinue() const override { return continuePressed_; }
  void CollectData(OnboardingAnswers& answers) const override;

  using OnboardingPageInformerAges::OnAgeSelected;
  void OnAgeSelected(const std::string& ageText);
  void OnBackButtonClicked();
  void OnContinueButtonClicked();

 private:
  friend void RegisterQuestionnaireTypes(Base::Reflection::ModuleBuilder& m);

  Platform::Ref<Platform::Button> _continueButton;
  Platform::Ref<Platform::ToggleGroup> _toggleGroup;
  std::optional<std::string> ageText_;
  bool continuePressed_ = false;
};

// The text without its zero-width spaces (U+200B), as names are stored.
std::string WithoutZeroWidthSpaces(std::string text);

}  // namespace Velmoor::Onboarding
