#pragma once
// The Tidemark questionnaire's view template parts: the root's hierarchy (its pages in running
// order, the welcome page first; the step bar; the slide time; the buttons' callbacks) and the
// page kinds, one question each:
//
//   welcome    its own continue shows the login offer and skip; the policy links open behind the
//              parental gate; answers "skip_clicked", "continue_clicked", "login_clicked"
//   age        "ChildAge" = the chosen index + 2 (4 untouched)
//   name       "ChildName"; warns about nicknames with the option "Nickname"
//   areas, cases, goals   named choices, answers "chosen_areas" / "chosen_cases" / "chosen_goals"
//              (the names in list order joined with ", "); goals are capped by a toggle limit
//   question   a yes/no question answered by the view's yes/no buttons: "chosen_answer "
//   time       minutes 1..120 on an endless snapping list: "chosen_time", with its effectiveness
//   bell       the reminder topics, all on
//   creating   the program filling up item by item, each stopping halfway for a yes/no question
//
// A page's StepBarCoef places it on the three-segment step bar: the integer part is the segment,
// the fraction its fill; 0 or less leaves the bar alone.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Delegate.h"
#include "onboarding/questionnaire/QuestionnairePageView.h"
#include "platform/engine/MonoBehaviour.h"

namespace Platform {
class LayoutGroup;
class ScrollRect;
}  // namespace Platform

class InfiniteScrollLayoutGroup;

namespace Quarn::Engine::UI {
class ScrollViewElementSnapper;
class ToggleLimit;
}  // namespace Quarn::Engine::UI

namespace Velmoor::Onboarding {

class TidemarkOnBoardingBasePageView;

class TidemarkOnBoardingViewHierarchy final : public Platform::MonoBehaviour {
 public:
  TidemarkOnBoardingViewHierarchy() = default;

  // Bound to the view's buttons.
  void OnContinuePressed();
  void OnSkipPressed();
  void OnAnswered(bool yes);

  // The document's fields.
  float PageTransitionDuration = 0.33f;
  std::vector<Platform::Ref<TidemarkOnBoardingBasePageView>> Pages;
  Platform::Ref<Platform::RectTransform> ProgressBarTransform;

  Base::Action<> OnContinue;
  Base::Action<> OnSkip;
  Base::Action<bool> OnYesNo;
};

class TidemarkOnBoardingBasePageView : public QuestionnairePageView {
 public:
  TidemarkOnBoardingBasePageView() = default;

  virtual void Init(const std::vector<std::string>& options, Base::Action<> completed) {
    StartPage(options, std::move(completed));
  }

  float StepBarCoef = 0.0f;
};

class TidemarkOnBoardingWelcomePageView final : public TidemarkOnBoardingBasePageView {
 public:
  static constexpr const char* LoginReference = "TidemarkOnBoarding";

  void Init(const std::vector<std::string>& options, Base::Action<> completed) override;
  OnboardingAnswers GetAnalyticData() const override;

  void OnContinuePressed();
  void OnLoginPressed();
  void OnPrivacyPolicyClicked();
  void OnTermsOfUseClicked();

  const QuestionnaireProp<bool> CanSkip = MakeQuestionnaireProp<bool>(false);
  const QuestionnaireProp<bool> IsLoginShow = MakeQuestionnaireProp<bool>(false);
  const QuestionnaireProp<bool> IsExplicitLoginVariant = MakeQuestionnaireProp<bool>(false);
  bool IsLoginPressed = false;
  bool IsSkipPressed = false;

 protected:
  void OnDisable() override;
};

class TidemarkOnboardingAgeSelectPage final : public TidemarkOnBoardingBasePageView {
 public:
  OnboardingAnswers GetAnalyticData() const override;
  void SetSelectedAgeIndex(std::int32_t index) { SelectedAgeIndex->SetValue(index); }

  const QuestionnaireProp<std::int32_t> SelectedAgeIndex = MakeQuestionnaireProp<std::int32_t>(2);
};

class TidemarkOnboardingNameSelectPage final : public TidemarkOnBoardingBasePageView {
 public:
  void Init(const std::vector<std::string>& options, Base::Action<> completed) override;
  OnboardingAnswers GetAnalyticData() const override;
  // Bound to the view's name field.
  void SetSelectedName(const std::string& name) { SelectedName->SetValue(name); }

  const QuestionnaireProp<bool> IsWithLockWarning = MakeQuestionnaireProp<bool>(false);
  const QuestionnaireProp<std::optional<std::string>> SelectedName =
      MakeQuestionnaireProp<std::optional<std::string>>();
};

// Areas, cases and goals: named choices answered under one key.
class TidemarkOnboardingChoicePage : public TidemarkOnBoardingBasePageView {
 public:
  void Init(const std::vector<std::string>& options, Base::Action<> completed) override;
  OnboardingAnswers GetAnalyticData() const override;

 protected:
  virtual const std::vector<std::string>& ChoiceNames() const = 0;
  virtual const char* AnswerKey() const = 0;
  virtual SelectableNames::List& Choices() const = 0;
};

class TidemarkOnboardingAreasPage final : public TidemarkOnboardingChoicePage {
 public:
  void Init(const std::vector<std::string>& options, Base::Action<> completed) override;
  void OnShowedFully() override { RebuildLayoutSoon(); }
  const std::shared_ptr<SelectableNames::List> Areas = std::make_shared<SelectableNames::List>();

 protected:
  const std::vector<std::string>& ChoiceNames() const override { return _areasNames; }
  const char* AnswerKey() const override { return "chosen_areas"; }
  SelectableNames::List& Choices() const override { return *Areas; }
  void OnDestroy() override { rebuild_.Kill(); }

 private:
  friend void RegisterPortraitQuestionnaireTypes(Base::Reflection::ModuleBuilder& m);
  // The names' lengths change the rows: lay them out again once they have their texts.
  void RebuildLayoutSoon();

  Platform::Ref<Platform::LayoutGroup> _layoutGroup;
  std::vector<std::string> _areasNames;
  Platform::Tween rebuild_;
};

class TidemarkOnboardingCasesPage final : public TidemarkOnboardingChoicePage {
 public:
  const std::shared_ptr<SelectableNames::List> Cases = std::make_shared<SelectableNames::List>();

 protected:
  const std::vector<std::string>& ChoiceNames() const override { return _casesNames; }
  const char* AnswerKey() const override { return "chosen_cases"; }
  SelectableNames::List& Choices() const override { return *Cases; }

 private:
  friend void RegisterPortraitQuestionnaireTypes(Base::Reflection::ModuleBuilder& m);
  std::vector<std::string> _casesNames;
};

class TidemarkOnboardingGoalsPage final : public TidemarkOnboardingChoicePage {
 public:
  void Init(const std::vector<std::string>& options, Base::Action<> completed) override;
  const std::shared_ptr<SelectableNames::List> Goals = std::make_shared<SelectableNames::List>();

 protected:
  const std::vector<std::string>& ChoiceNames() const override { return _goalNames; }
  const char* AnswerKey() const override { return "chosen_goals"; }
  SelectableNames::List& Choices() const override { return *Goals; }

 private:
  friend void RegisterPortraitQuestionnaireTypes(Base::Reflection::ModuleBuilder& m);
  std::vector<std::string> _goalNames;
};

class TidemarkOnboardingQuestionPage final : public TidemarkOnBoardingBasePageView {
 public:
  OnboardingAnswers GetAnalyticData() const override;

  bool YesAnswered = false;
};

class TidemarkOnBoardingTimePage final : public TidemarkOnBoardingBasePageView {
 public:
  static constexpr std::int32_t LowestMinute = 1;
  static constexpr std::int32_t HighestMinute = 120;
  static constexpr std::int32_t StartMinute = 15;

  // One minute on the list.
  class NumberBindingSource final : public UIBinding::Base::Bindit {
   public:
    const QuestionnaireProp<std::int32_t> Minute = MakeQuestionnaireProp<std::int32_t>(0);
  };

  // The effectiveness shown for a daily time; 0 (not recommended) from an hour on.
  static std::int32_t EffectivenessOf(std::int32_t minutes);

  void Init(const std::vector<std::string>& options, Base::Action<> completed) override;
  OnboardingAnswers GetAnalyticData() const override;
  void SetMinutes(std::int32_t minutes);
  // The list's events (the snapper's candidate and centred item, the list's moves).
  void OnItemUnderSnap(const Platform::Ref<Platform::RectTransform>& item);
  void OnRepositionBefore(const Platform::Ref<Platform::RectTransform>& item);
  void OnRepositionAfter(const Platform::Ref<Platform::RectTransform>& item);

  std::int32_t SelectedMinutes() const noexcept { return selectedMinutes_; }
  std::int32_t Lowest() const noexcept { return lowest_; }
  std::int32_t Highest() const noexcept { return highest_; }
  // The minute an item of the list shows (0 for none).
  std::int32_t MinuteOf(const Platform::Ref<Platform::RectTransform>& item) const;

  const QuestionnaireProp<bool> IsNotRecommended = MakeQuestionnaireProp<bool>(false);
  const QuestionnaireProp<std::int32_t> Effectiveness = MakeQuestionnaireProp<std::int32_t>(0);

 protected:
  void Update() override;

 private:
  friend void RegisterPortraitQuestionnaireTypes(Base::Reflection::ModuleBuilder& m);
  std::shared_ptr<NumberBindingSource> SourceOf(const Platform::Ref<Platform::RectTransform>& item);
  void Subscribe();

  Platform::Ref<::InfiniteScrollLayoutGroup> _infiniteScroll;
  Platform::Ref<Quarn::Engine::UI::ScrollViewElementSnapper> _scrollViewElementSnapper;

  Platform::Ref<Platform::ScrollRect> scroll_;
  std::vector<
      std::pair<Platform::Ref<Platform::RectTransform>, std::shared_ptr<NumberBindingSource>>>
      sources_;
  std::int32_t selectedMinutes_ = StartMinute;
  std::int32_t lowest_ = 10;
  std::int32_t highest_ = 20;
  Platform::Ref<Platform::RectTransform> lastPointerItem_;
  bool subscribed_ = false;
};

class TidemarkOnboardingBellPage final : public TidemarkOnBoardingBasePageView {
 public:
  void Init(const std::vector<std::string>& options, Base::Action<> completed) override;

  const QuestionnaireProp<bool> IsRegularityOfEducation = MakeQuestionnaireProp<bool>(false);
  const QuestionnaireProp<bool> IsStayingMotivated = MakeQuestionnaireProp<bool>(false);
  const QuestionnaireProp<bool> IsAppUpdates = MakeQuestionnaireProp<bool>(false);
};

class TidemarkOnboardingCreatingProgramPage final : public TidemarkOnBoardingBasePageView {
 public:
  void Init(const std::vector<std::string>& options, Base::Action<> completed) override;
  void OnShowedFully() override { AddNewItem(); }
  OnboardingAnswers GetAnalyticData() const override;
  // Bound to the page's yes/no buttons.
  void OnAnswered(bool yes);

  const std::shared_ptr<CreatingProgramSteps::List> CreatingItems =
      std::make_shared<CreatingProgramSteps::List>();
  const QuestionnaireProp<std::shared_ptr<CreatingItem>> CurrentItem =
      MakeQuestionnaireProp<std::shared_ptr<CreatingItem>>();
  const QuestionnaireProp<bool> IsQuestionShowed = MakeQuestionnaireProp<bool>(false);

 protected:
  void OnDestroy() override;

 private:
  friend void RegisterPortraitQuestionnaireTypes(Base::Reflection::ModuleBuilder& m);
  void AddNewItem();

  std::vector<CreateItemInfo> _items;
  float _progressSpeed = 1.0f;
  std::vector<Platform::Tween> tweens_;
};

}  // namespace Velmoor::Onboarding
