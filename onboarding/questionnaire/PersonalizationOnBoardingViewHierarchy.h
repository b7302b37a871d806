#pragma once
// The personalization questionnaire's view template parts: the root's hierarchy (its pages in
// template order, the slide time and the three bottom buttons' callbacks) and the page kinds.
//
//   welcome          login offer (while signed out) and the policy links behind the parental
//                    gate; answers "skip_clicked", "continue_clicked", "login_clicked"
//   items            its names shuffled once per run, several can be chosen; answers the chosen
//                    names joined with ", " under its attribute name
//   variant select   one choice (SelectedIndex, -1 for none); answers the index + 2 under its
//                    name (the age page: index 0 is 2 years); may ask for push permission first
//   variant push     the same, answering the index itself
//   creating program the child's program filling up item by item: the first item stops halfway
//                    for a yes/no question; beside it the reviews for the chosen age (one of
//                    each age without a choice) on its paged slider, one slide each
//
// Every page is started again when it is shown again (after Back); the items page keeps its
// order and choices then.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Delegate.h"
#include "onboarding/questionnaire/QuestionnairePageView.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/math/Color.h"

namespace Velmoor::Onboarding {

class OnboardingReviewsSlider;
class PersonalizationOnBoardingViewController;
class PersonalizationOnBoardingBasePageView;

class PersonalizationOnBoardingViewHierarchy final : public Platform::MonoBehaviour {
 public:
  PersonalizationOnBoardingViewHierarchy() = default;

  // Bound to the view's buttons.
  void OnBackPressed();
  void OnContinuePressed();
  void OnSkipPressed();

  // The document's fields.
  float PageTransitionDuration = 0.33f;
  std::vector<Platform::Ref<PersonalizationOnBoardingBasePageView>> Pages;

  Base::Action<> OnBack;
  Base::Action<> OnContinue;
  Base::Action<> OnSkip;
};

class PersonalizationOnBoardingBasePageView : public QuestionnairePageView {
 public:
  using ControllerRef = std::weak_ptr<PersonalizationOnBoardingViewController>;

  PersonalizationOnBoardingBasePageView() = default;

  virtual void Init(ControllerRef controller, const std::vector<std::string>& options,
                    Base::Action<> completed);
  std::shared_ptr<PersonalizationOnBoardingViewController> Controller() const {
    return controller_.lock();
  }

 private:
  ControllerRef controller_;
};

class PersonalizationOnBoardingWelcomePageView final
    : public PersonalizationOnBoardingBasePageView {
 public:
  static constexpr const char* LoginReference = "PersonalizationOnBoarding";

  void Init(ControllerRef controller, const std::vector<std::string>& options,
            Base::Action<> completed) override;
  OnboardingAnswers GetAnalyticData() const override;

  void OnLoginPressed();
  void OnPrivacyPolicyClicked();
  void OnTermsOfUseClicked();

  const QuestionnaireProp<bool> CanSkip = MakeQuestionnaireProp<bool>(false);
  const QuestionnaireProp<bool> IsLoginShow = MakeQuestionnaireProp<bool>(false);
  bool IsLoginPressed = false;
  bool IsSkipPressed = false;

 protected:
  void OnDisable() override;
};

class PersonalizationOnboardingItemsPage final : public PersonalizationOnBoardingBasePageView {
 public:
  void Init(ControllerRef controller, const std::vector<std::string>& options,
            Base::Action<> completed) override;
  OnboardingAnswers GetAnalyticData() const override;

  const std::shared_ptr<SelectableNames::List> Items = std::make_shared<SelectableNames::List>();

 private:
  friend void RegisterPortraitQuestionnaireTypes(Base::Reflection::ModuleBuilder& m);

  std::string _itemsAnalyticAttributeName;
  std::vector<std::string> _itemNames;
  bool initialised_ = false;
};

class PersonalizationOnboardingVariantSelectPage : public PersonalizationOnBoardingBasePageView {
 public:
  void CompletePage() override;
  OnboardingAnswers GetAnalyticData() const override;
  // Bound to the view's choice buttons.
  void SetSelectedIndex(std::int32_t index) { SelectedIndex->SetValue(index); }

  const QuestionnaireProp<std::int32_t> SelectedIndex = MakeQuestionnaireProp<std::int32_t>(-1);
  bool ShowPushRequest = false;

 protected:
  const std::string& AnalyticName() const noexcept { return _analyticName; }

 private:
  friend void RegisterPortraitQuestionnaireTypes(Base::Reflection::ModuleBuilder& m);

  std::string _analyticName;
};

class PersonalizationOnboardingVariantPushPage final
    : public PersonalizationOnboardingVariantSelectPage {
 public:
  OnboardingAnswers GetAnalyticData() const override;
};

class ReviewItem final : public UIBinding::Base::Bindit {
 public:
  const QuestionnaireProp<std::optional<std::string>> AuthorTid =
      MakeQuestionnaireProp<std::optional<std::string>>();
  const QuestionnaireProp<std::optional<std::string>> MessageTid =
      MakeQuestionnaireProp<std::optional<std::string>>();
};

struct ReviewItemDescriptor {
  std::int32_t ageIndex = 0;
  std::string _authorTid;
  std::string _messageTid;

  std::int32_t AgeIndex() const noexcept { return ageIndex; }
  const std::string& AuthorId() const noexcept { return _authorTid; }
  const std::string& MessageTid() const noexcept { return _messageTid; }
};

class PersonalizationOnboardingCreatingProgramPage final
    : public PersonalizationOnBoardingBasePageView {
 public:
  using ReviewList = UIBinding::Lists::ListProperty<ReviewItem>;

  void Init(ControllerRef controller, const std::vector<std::string>& options,
            Base::Action<> completed) override;
  void OnShowedFully() override { AddNewItem(); }
  OnboardingAnswers GetAnalyticData() const override;
  // Bound to the page's yes/no buttons.
  void OnAnswered(bool yes);

  const std::shared_ptr<CreatingProgramSteps::List> CreatingItems =
      std::make_shared<CreatingProgramSteps::List>();
  const QuestionnaireProp<std::shared_ptr<CreatingItem>> CurrentItem =
      MakeQuestionnaireProp<std::shared_ptr<CreatingItem>>();
  const QuestionnaireProp<bool> IsQuestionShowed = MakeQuestionnaireProp<bool>(false);
  const std::shared_ptr<ReviewList> ReviewItems = std::make_shared<ReviewList>();

 protected:
  void OnDestroy() override;

 private:
  friend void RegisterPortraitQuestionnaireTypes(Base::Reflection::ModuleBuilder& m);

  void AddNewItem();
  void GoOn();
  void FillReviews();

  std::vector<CreateItemInfo> _items;
  float _progressSpeed = 1.0f;
  std::vector<ReviewItemDescriptor> _reviewItems;
  // The paged slider's content: one slide per review taken.
  Platform::Ref<OnboardingReviewsSlider> _reviewsSlider;
  std::vector<Platform::Tween> tweens_;
};

}  // namespace Velmoor::Onboarding
