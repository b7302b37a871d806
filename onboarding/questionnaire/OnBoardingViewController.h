#pragma once
// The standard onboarding view: a paged view built from the config's template (portrait or
// landscape) under the loading screen's panel, whose pages are the template's page informers
// named by the flow's page list (every page, in template order, for an empty list; a name the
// template lacks is skipped). Continue, skip, back and close move between pages; each page gets
// the answers so far and, when left, adds its own to CollectedData; each page is timed for
// analytics; a page counter and a copy of the loading bar show over the pages; a welcome sound
// plays with the background music at half volume.
//
// Life: constructed -> Init (built, hidden, no current page) -> Show (page 0) -> pages forward
// and back -> the last page left with its answer complete (LastPageHidden, the flow's
// ReportCompleted) or Closed (ReportClosed) -> Hide / Dispose. Disposing on a complete last page
// also reports completion, unless the user closed the questionnaire. Moves asked while a page still
// fades are ignored. A view that could not be built, or has no page to show, counts as completed
// so that loading is never held by it; nothing is reported to the flow then.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"
#include "framework/engine/sound/AudioInfo.h"
#include "onboarding/questionnaire/OnboardingPageInformerBase.h"
#include "shell/app/loading/IOnboardingFlow.h"

namespace Velmoor::App {
class ProgressBarController;
}

namespace Velmoor::Onboarding {

class OnBoardingViewHierarchy;

class OnBoardingViewController final
    : public App::IOnBoardingViewController,
      public std::enable_shared_from_this<OnBoardingViewController> {
 public:
  OnBoardingViewController();
  ~OnBoardingViewController() override;

  std::map<std::string, Base::Any> CollectedData() const override { return collectedData_; }
  bool IsCompleted() const override;
  Base::Event<float>& LastPageShown() override { return lastPageShown_; }
  Base::Event<bool>& PageShown() override { return pageShown_; }
  Base::Event<>& OnHideAdditionalCanvas() override { return hideAdditionalCanvas_; }
  Base::Event<>& LastPageHidden() override { return lastPageHidden_; }
  Base::Event<>& Closed() override { return closedEvent_; }
  void Init(const App::OnBoardingViewInitArgs& args) override;
  void SetProgress(float progress) override;
  void Show() override;
  void Hide() override;
  void Dispose() override;

  // None outside the page range.
  Platform::Ref<OnboardingPageInformerBase> CurrentPage() const;
  int CurrentPageIndex() const noexcept { return currentPageIndex_; }
  const std::vector<Platform::Ref<OnboardingPageInformerBase>>& SelectedPages() const noexcept {
    return selectedPages_;
  }
  const Platform::Ref<OnBoardingViewHierarchy>& Hierarchy() const noexcept { return hierarchy_; }
  const Platform::Ref<Platform::GameObject>& ViewObject() const noexcept { return viewObject_; }

  void HandleContinue();
  void HandleSkip();
  void HandleBack();
  void HandleClose();

 private:
  void HandleUpdated();
  void FillSelectedPages();
  void SetPageVisible(int index, bool visible);
  void NextPage(bool skip);
  void GoToPage(int index);
  void SendPendingStageTimes();
  void RefreshContinueButton(bool withSound);
  void UpdatePageCounter(const OnboardingPageInformerBase& page);
  void PlayWelcomeSound();
  void PlayClip(const Platform::Ref<Platform::AudioClip>& clip) const;
  OnboardingPageShowParams MakeShowParams();

  Base::Event<float> lastPageShown_;
  Base::Event<bool> pageShown_;
  Base::Event<> hideAdditionalCanvas_;
  Base::Event<> lastPageHidden_;
  Base::Event<> closedEvent_;
  OnboardingAnswers collectedData_;
  std::map<std::string, std::int32_t> pendingStageTimes_;
  std::vector<Platform::Ref<OnboardingPageInformerBase>> selectedPages_;
  Platform::Ref<OnBoardingViewHierarchy> hierarchy_;
  Platform::Ref<Platform::GameObject> viewObject_;
  Quarn::Sound::AudioInfo welcomeSound_;
  int currentPageIndex_ = -1;
  bool shown_ = false;
  bool disposed_ = false;
  bool leavingBack_ = false;
  // Closed by the user: disposing it later reports no completion.
  bool closed_ = false;
  App::OnBoardingViewInitArgs initArgs_;
  std::vector<Base::Subscription> subscriptions_;
  std::shared_ptr<App::IOnboardingFlow> onBoardingService_;
  std::unique_ptr<App::ProgressBarController> progressBarController_;
};

}  // namespace Velmoor::Onboarding
