/*
 * Runs the questionnaire's view: clones the template, selects its pages, moves between them and
 * reports the result. Init comes first, on an object owned by a shared_ptr, then Show. Continue,
 * skip and back clicks and the engine's update lead to GoToPage, which hides the current page,
 * sends stage times, moves currentPageIndex_ and shows the next page. SetPageVisible does both the
 * hiding and the showing, and reports completion when the last page is left forwards. Answers
 * gather in collectedData_ as pages are hidden, and go to later pages and to analytics.
 */
#include "onboarding/questionnaire/OnBoardingViewController.h"

#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/IService.h"
#include "framework/engine/sound/AudioTask.h"
#include "framework/engine/sound/SoundUtil.h"
#include "framework/storage/localization/LocalizedRichText.h"
#include "onboarding/questionnaire/OnBoardingViewHierarchy.h"
#include "onboarding/questionnaire/QuestionnairePageView.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/text/RichTextUI.h"
#include "shell/analytics/AnalyticTracker.h"
#include "shell/analytics/StandardAnalyticTracker.h"
#include "shell/app/EngineEventProxy.h"
#include "shell/app/loading/OnBoardingConfig.h"
#include "shell/app/ui/windows/ProgressBarController.h"
#include "shell/app/widgets/audio/SoundsSet.h"
#include "shell/content/bundles/AssetBundleStorageDataEntryUtil.h"

namespace Velmoor::Onboarding {

namespace {

using Brisola::Analytics::AnalyticTracker;
using Brisola::Analytics::StandardAnalyticTracker;

constexpr const char* kLogName = "[OnBoardingViewController] ";

}  // namespace

OnBoardingViewController::OnBoardingViewController() = default;

// Ends the callbacks even if Dispose was not called. The view object is not touched here;
// destroying it belongs to Dispose.
OnBoardingViewController::~OnBoardingViewController() {
  for (auto& subscription : subscriptions_) subscription.Dispose();
}

void OnBoardingViewController::Init(const App::OnBoardingViewInitArgs& args) {
  initArgs_ = args;
  const Platform::Ref<App::OnBoardingConfig> config = args.OnBoardingConfig;
  if (config) {
    // Portrait and landscape are separate templates, so the orientation is fixed once the view is
    // cloned.
    App::OnBoardingConfig::ViewReference& view =
        args.UsePortrait ? config->OnboardingViewPortrait : config->OnboardingView;
    viewObject_ = Brisola::Funvale::AssetBundles::AssetBundleStorageDataEntryUtil::Clone(
        view, args.OnBoardingViewPanel);
  }
  if (viewObject_) hierarchy_ = viewObject_->GetComponent<OnBoardingViewHierarchy>();
  // A clone without the hierarchy component is useless and is destroyed at once. With hierarchy_
  // null, Show does nothing and IsCompleted answers true, so loading goes on.
  if (!hierarchy_) {
    Quarn::LogUtil::LogError(std::string(kLogName) + "no onboarding view template" +
                             (config ? "" : " (no OnBoardingConfig)"));
    if (viewObject_) Platform::Object::Destroy(viewObject_);
    viewObject_ = nullptr;
    return;
  }
  // Listeners hold a weak pointer so that a button does not keep the controller alive or call one
  // that is gone. Without a shared_ptr owner the pointer is empty and the clicks do nothing.
  const std::weak_ptr<OnBoardingViewController> weak = weak_from_this();
  const auto bind = [weak](const Platform::Ref<Platform::Button>& button,
                           void (OnBoardingViewController::*handler)()) {
    // A template may leave out a button.
    if (!button) return;
    button->OnClick().AddListener([weak, handler] {
      if (auto self = weak.lock()) ((*self).*handler)();
    });
  };
  bind(hierarchy_->ContinueButton, &OnBoardingViewController::HandleContinue);
  bind(hierarchy_->CloseButton, &OnBoardingViewController::HandleClose);
  bind(hierarchy_->BackButton, &OnBoardingViewController::HandleBack);
  viewObject_->SetActive(false);
  // -1 means no page yet: CurrentPage gives null and nothing is hidden on Dispose.
  currentPageIndex_ = -1;
  // The update drives pages that have no button; see HandleUpdated.
  if (const auto proxy = Quarn::Service::IService::GetOrNull<App::EngineEventProxy>())
    subscriptions_.push_back(proxy->Updated().Subscribe([weak] {
      if (auto self = weak.lock()) self->HandleUpdated();
    }));
  onBoardingService_ = Quarn::Service::IService::GetOrNull<App::IOnboardingFlow>();
  progressBarController_ =
      std::make_unique<App::ProgressBarController>(hierarchy_->ProgressBarHierarchy);
  progressBarController_->SetVisible(false);
}

void OnBoardingViewController::Show() {
  if (!viewObject_) return;
  viewObject_->SetActive(true);
  FillSelectedPages();
  if (selectedPages_.empty())
    Quarn::LogUtil::LogError(std::string(kLogName) + "none of the pages is in the template");
  // Tells an empty selection apart from one not yet filled, so that IsCompleted does not answer
  // true before Show.
  shown_ = true;
  // Set before SetPageVisible, which works on CurrentPage and uses its index argument just for
  // position checks.
  currentPageIndex_ = 0;
  SetPageVisible(0, true);
  // The first page does not pass through GoToPage, so its stage event is sent here along with the
  // start event.
  if (const auto page = CurrentPage(); page && AnalyticTracker::Initialized()) {
    StandardAnalyticTracker::TrackOnBoardingStarted(page->AnaliticsName());
    StandardAnalyticTracker::TrackOnBoardingStageShown(page->AnaliticsName());
  }
  PlayWelcomeSound();
}

void OnBoardingViewController::Hide() {
  if (viewObject_) viewObject_->SetActive(false);
}

void OnBoardingViewController::SetProgress(float progress) {
  // Progress reported before Init, or after one that failed, is dropped.
  if (progressBarController_) progressBarController_->SetProgress(progress);
}

void OnBoardingViewController::Dispose() {
  if (disposed_) return;
  disposed_ = true;
  // The subscriptions go first so that no engine update can turn a page during the teardown.
  for (auto& subscription : subscriptions_) subscription.Dispose();
  subscriptions_.clear();
  // Hiding the page collects its answers and, on a last page that can continue, reports
  // completion, so it must precede the destruction of the view. After the last page was left the
  // index equals the page count, and this call returns without a second report.
  if (currentPageIndex_ >= 0) SetPageVisible(currentPageIndex_, false);
  if (viewObject_) {
    viewObject_->SetActive(false);
    Platform::Object::Destroy(viewObject_);
  }
  viewObject_ = nullptr;
}

bool OnBoardingViewController::IsCompleted() const {
  // Nothing to answer: loading must not wait for a view that shows nothing.
  if (!hierarchy_ || (shown_ && selectedPages_.empty())) return true;
  const auto page = CurrentPage();
  // Covers a timed last page: with 3 pages the index must be 2, the duration above zero and the
  // page ready. Once that page is left, CurrentPage is null and this is false; the end is then
  // announced by lastPageHidden_.
  return page && currentPageIndex_ == static_cast<int>(selectedPages_.size()) - 1 &&
         page->PageDuration() > 0.0f && page->CanContinue();
}

Platform::Ref<OnboardingPageInformerBase> OnBoardingViewController::CurrentPage() const {
  // Both ends occur in normal use: -1 before Show, and the page count after the last page.
  if (currentPageIndex_ < 0 || currentPageIndex_ >= static_cast<int>(selectedPages_.size()))
    return nullptr;
  return selectedPages_[static_cast<std::size_t>(currentPageIndex_)];
}

void OnBoardingViewController::FillSelectedPages() {
  selectedPages_.clear();
  const auto& pages = hierarchy_->OnBoardingPages;
  // No names means the whole template in its own order.
  if (initArgs_.PageIdsOrSettings.empty()) {
    for (const auto& page : pages)
      if (page) selectedPages_.push_back(page);
    return;
  }
  // The names set the order, and the first template page of a type wins: names B, X, A over a
  // template with A and B give B, A. A repeated name adds the same page again.
  for (const std::string& name : initArgs_.PageIdsOrSettings)
    for (const auto& page : pages)
      if (page && page->PType() == name) {
        selectedPages_.push_back(page);
        break;
      }
}

// Carries earlier answers to the page about to show. An answer that is missing or of another type
// leaves its default, so a page has to cope with an age of 0 and a curriculum of None.
OnboardingPageShowParams OnBoardingViewController::MakeShowParams() {
  OnboardingPageShowParams params;
  if (const auto name = collectedData_.find("ChildName");
      name != collectedData_.end() && name->second.Is<std::string>())
    params.ChildName = name->second.Cast<std::string>();
  params.ChildAge = 0;
  if (const auto age = collectedData_.find("ChildAge");
      age != collectedData_.end() && age->second.Is<int>())
    params.ChildAge = age->second.Cast<int>();
  if (const auto curriculum = collectedData_.find("Curriculum");
      curriculum != collectedData_.end() && curriculum->second.Is<std::string>())
    params.Curriculum =
        ParseCurriculumType(curriculum->second.Cast<std::string>()).value_or(CurriculumType::None);
  // Pages keep these callbacks, so they too hold the controller weakly.
  const std::weak_ptr<OnBoardingViewController> weak = weak_from_this();
  const auto call = [weak](void (OnBoardingViewController::*handler)()) {
    return [weak, handler] {
      if (auto self = weak.lock()) ((*self).*handler)();
    };
  };
  params.SkipClickCallback = call(&OnBoardingViewController::HandleSkip);
  params.ContinueClickCallback = call(&OnBoardingViewController::HandleContinue);
  params.BackClickCallback = call(&OnBoardingViewController::HandleBack);
  // Any input on the page may change whether it can continue, so the button is refreshed, with the
  // item sound.
  params.UserDoneSomethingCallback = [weak] {
    if (auto self = weak.lock()) self->RefreshContinueButton(true);
  };
  params.InitArgs = initArgs_;
  return params;
}

void OnBoardingViewController::SetPageVisible(int index, bool visible) {
  // The index one past the last page is a normal argument here: leaving the last page forwards
  // shows nothing.
  if (index < 0 || index >= static_cast<int>(selectedPages_.size())) return;
  const int last = static_cast<int>(selectedPages_.size()) - 1;
  const Platform::Ref<OnboardingPageInformerBase> page = CurrentPage();
  if (!page) return;
  if (!visible) {
    if (index == 0) hideAdditionalCanvas_.Raise();
    // The answers first, so the stage event and whoever hears of the completion see them.
    page->CollectData(collectedData_);
    // Only a forward leave ends the questionnaire (a single page is its own last page; going
    // back from the last page ends nothing).
    if (index == last && !leavingBack_ && !closed_ && page->CanContinue()) {
      // The time is stored first because SendPendingStageTimes reads it. The stage event and
      // lastPageHidden_ then come before the service stores the completion.
      page->SetTimeToComplete(page->SecondsSinceShow());
      SendPendingStageTimes();
      lastPageHidden_.Raise();
      if (onBoardingService_) onBoardingService_->ReportCompleted();
    }
    page->Hide();
    return;
  }
  // A Welcome page keeps the additional canvas until it is left; any other first page drops it
  // straight away.
  if (index == 0 && page->PType() != "Welcome") hideAdditionalCanvas_.Raise();
  // A single page is first and last at once, so this is raised for it too. Listeners get the
  // duration.
  if (index == last) lastPageShown_.Raise(page->PageDuration());
  const bool progress = page->PageMode() == Mode::Progress;
  pageShown_.Raise(progress);
  if (progressBarController_) progressBarController_->SetVisible(progress);
  const bool button = page->PageMode() == Mode::Button;
  if (hierarchy_->ContinueButton) {
    hierarchy_->ContinueButton->GameObject()->SetActive(button);
    // A page without a key of its own leaves the label as it is.
    if (button && !page->ContinueButtonLocalizedTextKey().empty() &&
        hierarchy_->ContinueButtonLocalizedText)
      hierarchy_->ContinueButtonLocalizedText->SetKey(page->ContinueButtonLocalizedTextKey());
  }
  page->Show(MakeShowParams());
  // Follows Show because the button's state depends on what the page answers once it has its
  // parameters.
  RefreshContinueButton(false);
  UpdatePageCounter(*page);
  if (hierarchy_->CloseButton) hierarchy_->CloseButton->GameObject()->SetActive(false);
  if (hierarchy_->BackButton) {
    const auto previous = index > 0 ? selectedPages_[static_cast<std::size_t>(index - 1)] : nullptr;
    // Back is hidden on the first page, on a personalize page and on the one right after it: with
    // a personalize page at index 1, index 2 has no way back into it.
    hierarchy_->BackButton->GameObject()->SetActive(index != 0 && !page->HideBackButton() &&
                                                    !page->IsPersonalizePage() &&
                                                    !(previous && previous->IsPersonalizePage()));
  }
}

void OnBoardingViewController::UpdatePageCounter(const OnboardingPageInformerBase& page) {
  // A template without a counter is logged, and the page is shown all the same.
  if (!hierarchy_->PageCounter) {
    Quarn::LogUtil::LogError(viewObject_->Name() + " _hierarchy.PageCounter == null");
    return;
  }
  hierarchy_->PageCounter->SetVisible(!page.HidePageCounter());
  // The index counts from 0 and the display from 1: index 0 of 5 pages reads 1 of 5.
  hierarchy_->PageCounter->SetValue(currentPageIndex_ + 1,
                                    static_cast<std::int32_t>(selectedPages_.size()));
}

void OnBoardingViewController::RefreshContinueButton(bool withSound) {
  if (!hierarchy_) return;
  if (withSound) PlayClip(hierarchy_->ItemSound);
  const auto page = CurrentPage();
  // No current page counts as unable to continue, which leaves the button disabled.
  const bool canContinue = page && page->CanContinue();
  if (hierarchy_->ContinueButton) hierarchy_->ContinueButton->SetInteractable(canContinue);
  if (hierarchy_->ContinueButtonText)
    hierarchy_->ContinueButtonText->SetColor(canContinue
                                                 ? hierarchy_->ContinueButtonTextNormalColor
                                                 : hierarchy_->ContinueButtonTextDisabledColor);
}

void OnBoardingViewController::HandleUpdated() {
  const auto page = CurrentPage();
  // A page in this mode shows no continue button, so it is polled and moves on by itself once it
  // is ready.
  if (page && page->PageMode() == Mode::Nothing && page->CanContinue()) HandleContinue();
}

void OnBoardingViewController::HandleContinue() {
  if (hierarchy_) PlayClip(hierarchy_->ContinueSound);
  NextPage(false);
}

void OnBoardingViewController::HandleSkip() {
  if (hierarchy_) PlayClip(hierarchy_->ContinueSound);
  NextPage(true);
}

void OnBoardingViewController::NextPage(bool skip) {
  const auto page = CurrentPage();
  // A click during the page's animation is dropped, not kept for later.
  if (page && page->AnimationNotFinished()) return;
  // A refused click is still tracked, with the first flag false. Skip passes over this check, but
  // not over the animation check above.
  if (!skip && page && !page->CanCompletePage()) {
    if (AnalyticTracker::Initialized())
      StandardAnalyticTracker::TrackOnBoardingStageContinueClicked(
          page->AnaliticsName(), page->SecondsSinceShow(), false, false);
    return;
  }
  if (page && AnalyticTracker::Initialized())
    StandardAnalyticTracker::TrackOnBoardingStageContinueClicked(
        page->AnaliticsName(), page->SecondsSinceShow(), true, skip);
  // From the last page this gives the page count, which hides that page and shows none.
  GoToPage(currentPageIndex_ + 1);
}

void OnBoardingViewController::HandleBack() {
  const auto page = CurrentPage();
  if (!page || page->AnimationNotFinished() || currentPageIndex_ <= 0) return;
  if (AnalyticTracker::Initialized())
    StandardAnalyticTracker::TrackOnBoardingStageBackClicked(page->AnaliticsName(),
                                                             page->SecondsSinceShow());
  // SetPageVisible reads this while the old page is being hidden. Without it, going back from a
  // finished last page would report completion.
  leavingBack_ = true;
  GoToPage(currentPageIndex_ - 1);
  leavingBack_ = false;
}

void OnBoardingViewController::GoToPage(int index) {
  if (const auto page = CurrentPage(); page && page->AnimationNotFinished()) return;
  // Hiding comes first to collect the page's answers, and the times are sent while
  // currentPageIndex_ still points to the page being left.
  if (currentPageIndex_ >= 0) SetPageVisible(currentPageIndex_, false);
  SendPendingStageTimes();
  currentPageIndex_ = index;
  SetPageVisible(index, true);
  if (const auto page = CurrentPage())
    StandardAnalyticTracker::TrackOnBoardingStageShown(page->AnaliticsName());
}

void OnBoardingViewController::SendPendingStageTimes() {
  // Recorded before the tracker check, so that a page left early is not lost. If two pages are
  // left before the tracker is ready, the third leave sends all three, each with the answers known
  // by then.
  if (const auto page = CurrentPage())
    pendingStageTimes_[page->AnaliticsName()] = page->TimeToComplete();
  if (!AnalyticTracker::Initialized()) return;
  const Brisola::Analytics::PropertiesRef answers = AnswersAsProperties(collectedData_);
  for (const auto& [stage, seconds] : pendingStageTimes_)
    StandardAnalyticTracker::TrackOnBoardingStageCompleted(stage, seconds, answers);
  pendingStageTimes_.clear();
}

void OnBoardingViewController::HandleClose() {
  if (AnalyticTracker::Initialized()) StandardAnalyticTracker::TrackOnBoardingCloseClicked();
  if (onBoardingService_) onBoardingService_->ReportClosed();
  // Set before the event, since a listener may dispose the controller and so hide the page. On a
  // finished last page that would otherwise report completion and replace the type ReportClosed
  // has just stored.
  closed_ = true;
  closedEvent_.Raise();
}

void OnBoardingViewController::PlayClip(const Platform::Ref<Platform::AudioClip>& clip) const {
  // Sound goes through the caller's function; a missing clip or function means silence.
  if (clip && initArgs_.PlaySound) initArgs_.PlaySound(clip);
}

void OnBoardingViewController::PlayWelcomeSound() {
  if (!initArgs_.NeedPlayWelcomeSound) return;
  // Subscriptions that the helper adds to this list end with the controller's own.
  welcomeSound_ = PlayQuestionnaireWelcomeSound(initArgs_, kLogName, subscriptions_);
}

}  // namespace Velmoor::Onboarding
