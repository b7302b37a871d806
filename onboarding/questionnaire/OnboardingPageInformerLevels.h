#pragma once
// The small choice pages.
// Levels: level toggles over the configured levels; goes on once a level is chosen; answers
// "ChildLevel" (switching a toggle off keeps the level).
// DeviceBelong: whose device it is; answers "ChildDevice" 1 (the child's, the default) or 0.
// GamesDesire: one option of several; answers "GamesDesire" (0 until chosen).
// ClassroomCurriculum: a curriculum and the child's name; goes on once a curriculum is chosen;
// answers "ChildName" and "Curriculum" (its name).
// CurriculumInfoAges: shows the second of its two objects for a child above 3 or in Reception or
// First grade, the first one otherwise.

#include <cstdint>
#include <vector>

#include "onboarding/questionnaire/OnboardingPageInformerWithPolicy.h"

namespace Platform {
class InputFieldBase;
}

namespace Velmoor::Onboarding {

class OnboardingPageInformerLevels final : public OnboardingPageInformerBase {
 public:
  OnboardingPageInformerLevels() = default;

  void Show(const OnboardingPageShowParams& params) override;
  bool CanContinue() const override { return level_ != -1; }
  void CollectData(OnboardingAnswers& answers) const override;

  void On1Selected(bool selected) { Choose(selected, 0); }
  void On2Selected(bool selected) { Choose(selected, 1); }
  void On3Selected(bool selected) { Choose(selected, 2); }
  void On4Selected(bool selected) { Choose(selected, 3); }

 private:
  friend void RegisterQuestionnaireTypes(Base::Reflection::ModuleBuilder& m);
  void Choose(bool selected, std::int32_t index);

  std::vector<std::int32_t> _levels;
  std::int32_t level_ = -1;
};

class OnboardingPageInformerDeviceBelong final : public OnboardingPageInformerWithPolicy {
 public:
  OnboardingPageInformerDeviceBelong() = default;

  void CollectData(OnboardingAnswers& answers) const override;
  void OnChildDeviceSelected(bool selected);
  void OnOtherDeviceSelected(bool selected);

 private:
  bool childDevice_ = true;
};

class OnboardingPageInformerGamesDesire final : public OnboardingPageInformerWithPolicy {
 public:
  OnboardingPageInformerGamesDesire() = default;

  void CollectData(OnboardingAnswers& answers) const override;
  void OnOptionSelected(std::int32_t option);

 private:
  std::int32_t option_ = 0;
};

class OnboardingPageInformerClassroomCurriculum final : public OnboardingPageInformerBase {
 public:
  OnboardingPageInformerClassroomCurriculum() = default;

  void Show(const OnboardingPageShowParams& params) override;
  bool CanContinue() const override { return curriculum_ != CurriculumType::None; }
  void CollectData(OnboardingAnswers& answers) const override;

  void PreReceptionSelectedHandler(bool selected) {
    OnCurriculumSelected(selected, CurriculumType::PreReception);
  }
  void ReceptionSelectedHandler(bool selected) {
    OnCurriculumSelected(selected, CurriculumType::Reception);
  }
  void FirstGradeSelectedHandler(bool selected) {
    OnCurriculumSelected(selected, CurriculumType::FirstGrade);
  }
  void OnCurriculumSelected(bool selected, CurriculumType curriculum);

 private:
  friend void RegisterQuestionnaireTypes(Base::Reflection::ModuleBuilder& m);

  Platform::Ref<Platform::InputFieldBase> _nameInput;
  CurriculumType curriculum_ = CurriculumType::None;
};

class OnboardingPageInformerCurriculumInfoAges final : public OnboardingPageInformerWithPolicy {
 public:
  OnboardingPageInformerCurriculumInfoAges() = default;

  void Show(const OnboardingPageShowParams& params) override;

 private:
  friend void RegisterQuestionnaireTypes(Base::Reflection::ModuleBuilder& m);

  std::vector<Platform::Ref<Platform::GameObject>> _pages;
};

}  // namespace Velmoor::Onboarding
