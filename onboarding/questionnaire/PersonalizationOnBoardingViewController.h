#pragma once
// The personalization questionnaire: a portrait, page-by-page view built from the config's
// personalization template under the loading screen's panel. The flow's page list picks the
// pages by object name (every page in template order for an empty list; names the template lacks
// are skipped; "PortraitFrequency" becomes the push-request test's "PortraitPushVariant{n}" page
// while the test shows its onboarding variant B, C or D and the template has that page). A step
// bar and the bottom buttons follow the page; pages slide in from the right and, on Back, from
// the left. Each page left forward adds its answers to CollectedData at once; its stage event
// waits until analytics is ready. Past the last page: LastPageHidden, the flow's ReportCompleted,
// and an answered age ("child_age" 2 or more) goes to the child's profile.
//
// Life: constructed -> Init (built, the first page shown in place) -> Show (active, the start
// events) -> forward by each page's completion, Back from the second page on -> completed ->
// Hide / Dispose. Only one slide runs at a time; moves asked meanwhile are ignored. A template
// that cannot be loaded is logged and counts as completed, so loading goes on to the menu.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"
#include "framework/binding/Bindit.h"
#include "framework/engine/sound/AudioInfo.h"
#include "onboarding/questionnaire/QuestionnairePageView.h"
#include "shell/app/loading/IOnboardingFlow.h"

namespace Velmoor::Onboarding {

class PersonalizationOnBoardingViewHierarchy;
class PersonalizationOnBoardingBasePageView;

class PersonalizationOnBoardingViewController final
    : public App::IOnBoardingViewController,
      public std::enable_shared_from_this<PersonalizationOnBoardingViewController> {
 public:
  using PageRef = Platform::Ref<PersonalizationOnBoardingBasePageView>;
  static constexpr const char* FrequencyPageName = "PortraitFrequency";
  static constexpr const char* PushVariantPageName = "PortraitPushVariant{0}";

  class StepsBindingSource final : public UIBinding::Base::Bindit {
   public:
    const QuestionnaireProp<ContinueButtonStyle> ContinueStyle =
        MakeQuestionnaireProp<ContinueButtonStyle>(ContinueButtonStyle::Continue);
    const QuestionnaireProp<std::int32_t> ProgressStep = MakeQuestionnaireProp<std::int32_t>(0);
    const QuestionnaireProp<bool> IsProgressShowed = MakeQuestionnaireProp<bool>(false);
  };

  PersonalizationOnBoardingViewController();
  ~PersonalizationOnBoardingViewController() override;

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
  void SkipClicked();
  void ContinueClicked();
  void OnBackClicked();

  // None outside the page range.
  PageRef CurrentPage() const;
  int CurrentPageIndex() const noexcept { return pageIndex_; }
  const std::vector<PageRef>& SelectedPages() const noexcept { return selectedPages_; }
  const Platform::Ref<PersonalizationOnBoardingViewHierarchy>& Hierarchy() const noexcept {
    return hierarchy_;
  }
  const std::shared_ptr<StepsBindingSource>& Steps() const noexcept { return steps_; }
  const Platform::Ref<Platform::GameObject>& ViewObject() const noexcept { return viewObject_; }
  bool InTransition() const noexcept { return inTransition_; }
  std::int32_t SelectedAge() const noexcept { return selectedAge_; }

 private:
  void FillSelectedPages();
  PageRef GetPage(const std::string& name) const;
  // None outside the selected pages.
  PageRef PageAt(int index) const;
  void PlayOnBoardingSoundIfRequired();
  void ShowNextPage();
  void StartPage(const PageRef& page);
  void PageCompleted();
  void TryToSendAnalytic(const PageRef& page);
  void UpdateProgressbarVisibility(const PageRef& page);
  void Complete();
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
  Platform::Ref<PersonalizationOnBoardingViewHierarchy> hierarchy_;
  std::shared_ptr<StepsBindingSource> steps_;
  std::vector<PageRef> selectedPages_;
  StageAnalyticsQueue analytics_;
  int pageIndex_ = -1;
  bool inTransition_ = false;
  std::int32_t selectedAge_ = 0;
  Quarn::Sound::AudioInfo welcomeSound_;
  std::vector<Base::Subscription> subscriptions_;
  std::vector<Platform::Tween> tweens_;
};

}  // namespace Velmoor::Onboarding
