#pragma once
// The Tidemark questionnaire: every page of the config's Tidemark portrait template in template
// order, one question each, under the loading screen's panel. The flow's entries reach the pages
// as options only. Pages go forward only (continue, skip, a yes/no answer, the login window
// closing, or a page completing itself), each sliding in from the right; a three-segment step bar
// (about you, goals, preferences) fills with the pages' coefficients. Each page left adds its
// answers to CollectedData at once ("ChildAge", "ChildName" reach the profile when loading ends);
// its stage event waits until analytics is ready. Past the last page: LastPageHidden, the flow's
// ReportCompleted, IsCompleted.
//
// Life: constructed -> Init (built, the welcome page shown in place, continue allowed) -> Show
// (active, the start events) -> pages -> completed -> Hide / Dispose. Continue is not allowed
// while a page slides in. A yes/no answer counts once per 0.3 s (real time). A template that
// cannot be loaded is logged and counts as completed, so loading goes on to the menu.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"
#include "framework/binding/Bindit.h"
#include "onboarding/questionnaire/QuestionnairePageView.h"
#include "shell/app/loading/IOnboardingFlow.h"

namespace Velmoor::Onboarding {

class TidemarkOnBoardingViewHierarchy;
class TidemarkOnBoardingBasePageView;

class TidemarkOnBoardingViewController final
    : public App::IOnBoardingViewController,
      public std::enable_shared_from_this<TidemarkOnBoardingViewController> {
 public:
  using PageRef = Platform::Ref<TidemarkOnBoardingBasePageView>;
  static constexpr float AnswerDelay = 0.3f;

  class StepsBindingSource final : public UIBinding::Base::Bindit {
   public:
    const QuestionnaireProp<ContinueButtonStyle> ContinueStyle =
        MakeQuestionnaireProp<ContinueButtonStyle>(ContinueButtonStyle::Continue);
    const QuestionnaireProp<float> ProgressBarWidth = MakeQuestionnaireProp<float>(0.0f);
    const QuestionnaireProp<bool> IsContinueAllowed = MakeQuestionnaireProp<bool>(false);
    const QuestionnaireProp<float> ProgressStepAboutYou = MakeQuestionnaireProp<float>(0.0f);
    const QuestionnaireProp<float> ProgressStepGoals = MakeQuestionnaireProp<float>(0.0f);
    const QuestionnaireProp<float> ProgressStepPreferences = MakeQuestionnaireProp<float>(0.0f);

    // Segments 0, 1, 2; none for another index.
    UIBinding::Base::Property<float>* Segment(std::int32_t index) const;
  };

  TidemarkOnBoardingViewController();
  ~TidemarkOnBoardingViewController() override;

  std::map<std::string, Base::Any> CollectedData() const override { return collectedData_; }
  bool IsCompleted() const override { return isCompleted_ || !hierarchy_; }
  Base::Event<float>& LastPageShown() override { return lastPageShown_; }
  Base::Event<bool>& PageShown() override { return pageShown_; }
  Base::Event<>& OnHideAdditionalCanvas() override { return hideAdditionalCanvas_; }
  Base::Event<>& LastPageHidden() override { return lastPageHidden_; }
  Base::Event<>& Closed() override { return closed_; }
  void Init(const App::OnBoardingViewInitArgs& args) override;
  void SetProgress(float) override {}
  void Show() override;
  void Hide() override;
  void Dispose() override;

  // The buttons.
  void ContinueClicked();
  void SkipClicked();
  void YesNoClicked(bool yes);

  // None outside the page range.
  PageRef CurrentPage() const;
  int CurrentPageIndex() const noexcept { return pageIndex_; }
  const Platform::Ref<TidemarkOnBoardingViewHierarchy>& Hierarchy() const noexcept {
    return hierarchy_;
  }
  const std::shared_ptr<StepsBindingSource>& Steps() const noexcept { return steps_; }
  const Platform::Ref<Platform::GameObject>& ViewObject() const noexcept { return viewObject_; }

 private:
  void ShowNextPage();
  void UpdateStepBar(const PageRef& page);
  void KillTweens();

  Base::Event<float> lastPageShown_;
  Base::Event<bool> pageShown_;
  Base::Event<> hideAdditionalCanvas_;
  Base::Event<> lastPageHidden_;
  Base::Event<> closed_;
  OnboardingAnswers collectedData_;
  bool isCompleted_ = false;
  App::OnBoardingViewInitArgs initArgs_;
  std::shared_ptr<App::IOnboardingFlow> onBoardingService_;
  Platform::Ref<Platform::GameObject> viewObject_;
  Platform::Ref<TidemarkOnBoardingViewHierarchy> hierarchy_;
  std::shared_ptr<StepsBindingSource> steps_;
  StageAnalyticsQueue analytics_;
  int pageIndex_ = -1;
  bool answerPending_ = false;
  float stepBarCoef_ = -1.0f;
  std::vector<Platform::Tween> tweens_;
};

}  // namespace Velmoor::Onboarding
