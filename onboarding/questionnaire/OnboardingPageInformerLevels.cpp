/*
 * Turns toggle and option events into one stored choice per page and writes it out when answers
 * are collected. The pages differ in how they treat a deselect event: some ignore it, the
 * curriculum page clears its choice. The level and curriculum pages start afresh on each Show and
 * report every event to the view, while the device and games pages keep their choice between
 * showings.
 */
#include "onboarding/questionnaire/OnboardingPageInformerLevels.h"

#include "onboarding/questionnaire/OnboardingPageInformerAges.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/controls/InputFieldBase.h"

namespace Velmoor::Onboarding {

void OnboardingPageInformerLevels::Show(const OnboardingPageShowParams& params) {
  OnboardingPageInformerBase::Show(params);
  level_ = -1;
}

void OnboardingPageInformerLevels::Choose(bool selected, std::int32_t index) {
  // The index is checked because four handlers exist whatever the number of configured levels:
  // with levels {2, 5, 9}, index 1 stores 5 and index 3 changes nothing. The view is notified in
  // either case.
  if (selected && index >= 0 && index < static_cast<std::int32_t>(_levels.size()))
    level_ = _levels[static_cast<std::size_t>(index)];
  UserDoneSomething();
}

void OnboardingPageInformerLevels::CollectData(OnboardingAnswers& answers) const {
  // -1 marks no choice, so it cannot serve as a configured level.
  if (level_ != -1) answers["ChildLevel"] = Base::Any::From(static_cast<int>(level_));
}

void OnboardingPageInformerDeviceBelong::OnChildDeviceSelected(bool selected) {
  // Only the toggle being switched on decides, so the order of the on and off events does not
  // matter.
  if (selected) childDevice_ = true;
}

void OnboardingPageInformerDeviceBelong::OnOtherDeviceSelected(bool selected) {
  if (selected) childDevice_ = false;
}

void OnboardingPageInformerDeviceBelong::CollectData(OnboardingAnswers& answers) const {
  answers["ChildDevice"] = Base::Any::From(childDevice_ ? 1 : 0);
}

void OnboardingPageInformerGamesDesire::OnOptionSelected(std::int32_t option) { option_ = option; }

void OnboardingPageInformerGamesDesire::CollectData(OnboardingAnswers& answers) const {
  answers["GamesDesire"] = Base::Any::From(static_cast<int>(option_));
}

void OnboardingPageInformerClassroomCurriculum::Show(const OnboardingPageShowParams& params) {
  OnboardingPageInformerBase::Show(params);
  curriculum_ = CurriculumType::None;
}

void OnboardingPageInformerClassroomCurriculum::OnCurriculumSelected(bool selected,
                                                                     CurriculumType curriculum) {
  // Any deselect clears the choice, whichever curriculum it names. When switching, the off event
  // must therefore arrive before the on event.
  curriculum_ = selected ? curriculum : CurriculumType::None;
  UserDoneSomething();
}

void OnboardingPageInformerClassroomCurriculum::CollectData(OnboardingAnswers& answers) const {
  // Without an input field the name key is left out, whereas the curriculum is written regardless
  // of the choice.
  if (_nameInput)
    answers["ChildName"] = Base::Any::From(WithoutZeroWidthSpaces(_nameInput->Text()));
  answers["Curriculum"] = Base::Any::From(CurriculumTypeName(curriculum_));
}

void OnboardingPageInformerCurriculumInfoAges::Show(const OnboardingPageShowParams& params) {
  OnboardingPageInformerWithPolicy::Show(params);
  for (const auto& page : _pages)
    if (page) page->SetActive(false);
  // Age 4 picks the second object and age 3 the first, but age 3 in Reception picks the second. An
  // unknown age (-1) without a curriculum falls to the first.
  const bool older = params.ChildAge > 3 || params.Curriculum == CurriculumType::Reception ||
                     params.Curriculum == CurriculumType::FirstGrade;
  const std::size_t shown = older ? 1 : 0;
  if (shown < _pages.size() && _pages[shown]) _pages[shown]->SetActive(true);
}

}  // namespace Velmoor::Onboarding
