/*
 * Drives the questionnaire as an index into a list of template pages. Init builds the view, picks
 * the pages and shows the first; a page's completion callback leads through PageCompleted to
 * ShowNextPage, which stores the answers, moves the index and starts the next page or calls
 * Complete. inTransition_ guards both directions, and after the first page ProgressStep changes
 * together with pageIndex_. The callbacks made here hold the controller weakly, so a shared_ptr
 * must own it before Init runs.
 */
#include "onboarding/questionnaire/PersonalizationOnBoardingViewController.h"

#include "base/Format.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/IService.h"
#include "onboarding/questionnaire/PersonalizationOnBoardingViewHierarchy.h"
#include "platform/device/Vibration.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "shell/analytics/AnalyticTracker.h"
#include "shell/analytics/NewBrisolaAnalyticTracker.h"
#include "shell/analytics/StandardAnalyticTracker.h"
#include "shell/analytics/push/PushRequestABTestService.h"
#include "shell/app/loading/OnBoardingConfig.h"
#include "shell/backend/account/AccountBase.h"

namespace Velmoor::Onboarding {

namespace {

using Brisola::Analytics::AnalyticTracker;
using Brisola::Analytics::StandardAnalyticTracker;

constexpr const char* kPersonalizationLogName = "[PersonalizationOnBoardingViewController] ";

std::string UpperPageName(const Platform::Ref<PersonalizationOnBoardingBasePageView>& page) {
  std::string name = page->GameObject()->Name();
  // toupper is undefined for negative char values, hence the cast through unsigned char.
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return name;
}

void PlacePageAtX(const Platform::Ref<Platform::Transform>& transform, float x) {
  Platform::Vector3 position = transform->LocalPosition();
  position.x = x;
  transform->SetLocalPosition(position);
}

}  // namespace

PersonalizationOnBoardingViewController::PersonalizationOnBoardingViewController()
    : steps_(UIBinding::Base::Bindit::Create<StepsBindingSource>()) {}

PersonalizationOnBoardingViewController::~PersonalizationOnBoardingViewController() {
  for (auto& subscription : subscriptions_) subscription.Dispose();
  KillTweens();
}

void PersonalizationOnBoardingViewController::Init(const App::OnBoardingViewInitArgs& args) {
  isCompleted_ = false;
  collectedData_.clear();
  initArgs_ = args;
  onBoardingService_ = Quarn::Service::IService::GetOrNull<App::IOnboardingFlow>();
  hierarchy_ = BuildQuestionnaireView<PersonalizationOnBoardingViewHierarchy>(
      args, &App::OnBoardingConfig::OnboardingViewPersonalizationPortrait, kPersonalizationLogName,
      steps_, viewObject_);
  // Without a hierarchy IsCompleted answers true, and the steps below, which use hierarchy_
  // unchecked, must not run.
  if (!hierarchy_) return;
  // A button pressed after the controller is gone finds the weak pointer empty and does nothing.
  const std::weak_ptr<PersonalizationOnBoardingViewController> weak = weak_from_this();
  const auto call = [weak](void (PersonalizationOnBoardingViewController::*handler)()) {
    return [weak, handler] {
      if (auto self = weak.lock()) ((*self).*handler)();
    };
  };
  hierarchy_->OnSkip = call(&PersonalizationOnBoardingViewController::SkipClicked);
  hierarchy_->OnContinue = call(&PersonalizationOnBoardingViewController::ContinueClicked);
  hierarchy_->OnBack = call(&PersonalizationOnBoardingViewController::OnBackClicked);
  for (const auto& page : hierarchy_->Pages)
    if (page) page->GameObject()->SetActive(false);
  FillSelectedPages();
  PlayOnBoardingSoundIfRequired();
  // Runs last, as it needs the selected pages; with none picked it completes the questionnaire at
  // once.
  ShowNextPage();
}

void PersonalizationOnBoardingViewController::Show() {
  if (!viewObject_) return;
  viewObject_->SetActive(true);
  if (const auto page = CurrentPage(); page && AnalyticTracker::Initialized()) {
    StandardAnalyticTracker::TrackOnBoardingStarted(page->AnaliticsName);
    StandardAnalyticTracker::TrackOnBoardingStageShown(page->AnaliticsName);
  }
}

void PersonalizationOnBoardingViewController::Hide() {
  if (viewObject_) viewObject_->SetActive(false);
}

// Subscriptions and slides stop before the object they work on is destroyed. A second call finds
// nothing left to release.
void PersonalizationOnBoardingViewController::Dispose() {
  for (auto& subscription : subscriptions_) subscription.Dispose();
  subscriptions_.clear();
  KillTweens();
  if (viewObject_) Platform::Object::Destroy(viewObject_);
  viewObject_ = nullptr;
}

void PersonalizationOnBoardingViewController::KillTweens() {
  for (const Platform::Tween& tween : tweens_) tween.Kill();
  tweens_.clear();
}

PersonalizationOnBoardingViewController::PageRef
PersonalizationOnBoardingViewController::CurrentPage() const {
  return PageAt(pageIndex_);
}

PersonalizationOnBoardingViewController::PageRef PersonalizationOnBoardingViewController::PageAt(
    int index) const {
  // Callers rely on this range test: pageIndex_ is -1 before the first page and equals the page
  // count after the last one.
  if (index < 0 || index >= static_cast<int>(selectedPages_.size())) return nullptr;
  return selectedPages_[static_cast<std::size_t>(index)];
}

PersonalizationOnBoardingViewController::PageRef PersonalizationOnBoardingViewController::GetPage(
    const std::string& name) const {
  for (const auto& page : hierarchy_->Pages)
    if (page && page->GameObject()->Name() == name) return page;
  return nullptr;
}

void PersonalizationOnBoardingViewController::FillSelectedPages() {
  using RareRar::Code::Notification::PushRequestABTestService;
  selectedPages_.clear();
  if (initArgs_.PageIdsOrSettings.empty()) {
    for (const auto& page : hierarchy_->Pages)
      if (page) selectedPages_.push_back(page);
    return;
  }
  for (const std::string& name : initArgs_.PageIdsOrSettings) {
    PageRef page = GetPage(name);
    if (!page) continue;
    // Only the page shown is swapped, not the name in the list. Variant number 2 asks for
    // "PortraitPushVariant2", and if the template lacks it, the frequency page stays.
    if (name == FrequencyPageName) {
      const auto pushTest = Quarn::Service::IService::GetOrNull<PushRequestABTestService>();
      if (pushTest && pushTest->CurrentState() == PushRequestABTestService::State::ShowOnBoarding &&
          pushTest->CurrentVariant() != PushRequestABTestService::Variant::OnBoardingA)
        if (const PageRef variant = GetPage(Base::Format(
                PushVariantPageName, static_cast<std::int32_t>(pushTest->CurrentVariant()))))
          page = variant;
    }
    selectedPages_.push_back(page);
  }
}

void PersonalizationOnBoardingViewController::PlayOnBoardingSoundIfRequired() {
  if (!initArgs_.NeedPlayWelcomeSound) return;
  welcomeSound_ = PlayQuestionnaireWelcomeSound(initArgs_, kPersonalizationLogName, subscriptions_);
}

void PersonalizationOnBoardingViewController::ShowNextPage() {
  if (inTransition_) return;
  // Set before StartPage, so a completion that a page reports from within its own Init is ignored
  // rather than nested.
  inTransition_ = true;
  const PageRef previous = CurrentPage();
  const float duration = hierarchy_->PageTransitionDuration;
  // Two slides on one transform would conflict, and the end of the first would deactivate the page
  // being shown. For two different pages of width 1080, the old one goes from 0 to -1080 while the
  // new one comes from 1080 to 0.
  if (previous) {
    // A page named twice in a row stays: it only slides in again for its second turn.
    if (previous != PageAt(pageIndex_ + 1))
      tweens_.push_back(SlideLocalX(previous->Transform(), -previous->RectWidth(), duration)
                            .OnComplete([previous] {
                              if (previous) previous->GameObject()->SetActive(false);
                            }));
    // Must precede Complete, which uses the age taken from these answers.
    TryToSendAnalytic(previous);
  }
  ++pageIndex_;
  const PageRef page = CurrentPage();
  // inTransition_ stays set here, so Continue and Back no longer move anything once the last page
  // is left.
  if (!page) {
    Complete();
    return;
  }
  UpdateProgressbarVisibility(page);
  StartPage(page);
  // The first page stands in place with nothing to slide against, so the lock opens at once and
  // OnShowedFully is not called.
  if (!previous) {
    inTransition_ = false;
    return;
  }
  PlacePageAtX(page->Transform(), page->RectWidth());
  const std::weak_ptr<PersonalizationOnBoardingViewController> weak = weak_from_this();
  tweens_.push_back(
      SlideLocalX(page->Transform(), 0.0f, duration).OnComplete([weak, page, previous] {
        if (page) page->OnShowedFully();
        // The old page ended at minus its width and is put back at 0 for its next turn.
        if (previous) PlacePageAtX(previous->Transform(), 0.0f);
        if (auto self = weak.lock()) self->inTransition_ = false;
      }));
}

void PersonalizationOnBoardingViewController::StartPage(const PageRef& page) {
  page->GameObject()->SetActive(true);
  const std::weak_ptr<PersonalizationOnBoardingViewController> weak = weak_from_this();
  page->Init(weak, initArgs_.PageIdsOrSettings, [weak] {
    if (auto self = weak.lock()) self->PageCompleted();
  });
  StandardAnalyticTracker::TrackOnBoardingStageShown(page->AnaliticsName);
}

void PersonalizationOnBoardingViewController::UpdateProgressbarVisibility(const PageRef& page) {
  // Upper case makes the test ignore case: "PortraitWelcome" becomes "PORTRAITWELCOME" and hides
  // the bar.
  const std::string name = UpperPageName(page);
  steps_->IsProgressShowed->SetValue(name.find("WELCOME") == std::string::npos &&
                                     name.find("CREATING") == std::string::npos);
  steps_->ContinueStyle->SetValue(page->ButtonStyle);
}

// Mirrors ShowNextPage with the signs turned, but does not collect answers: those of the page left
// here are stored only when it is later left forward.
void PersonalizationOnBoardingViewController::OnBackClicked() {
  if (inTransition_ || pageIndex_ <= 0) return;
  const PageRef current = CurrentPage();
  if (!current) return;
  inTransition_ = true;
  const float duration = hierarchy_->PageTransitionDuration;
  if (current != PageAt(pageIndex_ - 1))
    tweens_.push_back(
        SlideLocalX(current->Transform(), current->RectWidth(), duration).OnComplete([current] {
          if (current) current->GameObject()->SetActive(false);
        }));
  --pageIndex_;
  // Takes back the step PageCompleted added, so the bar stays level with pageIndex_: going back
  // from index 2, both become 1.
  steps_->ProgressStep->SetValue(steps_->ProgressStep->Value() - 1);
  const PageRef page = CurrentPage();
  if (!page) {
    inTransition_ = false;
    return;
  }
  UpdateProgressbarVisibility(page);
  StartPage(page);
  PlacePageAtX(page->Transform(), -page->RectWidth());
  const std::weak_ptr<PersonalizationOnBoardingViewController> weak = weak_from_this();
  tweens_.push_back(SlideLocalX(page->Transform(), 0.0f, duration).OnComplete([weak, page] {
    if (page) page->OnShowedFully();
    if (auto self = weak.lock()) self->inTransition_ = false;
  }));
}

// Moves nothing itself: the move comes when the page runs the completion callback it got from
// StartPage.
void PersonalizationOnBoardingViewController::ContinueClicked() {
  Platform::Device::Vibration::Vibrate();
  if (const auto page = CurrentPage()) page->CompletePage();
}

void PersonalizationOnBoardingViewController::SkipClicked() {
  // A skip from the welcome page is its answer "skip_clicked".
  if (const auto welcome = CurrentPage().As<PersonalizationOnBoardingWelcomePageView>())
    welcome->IsSkipPressed = true;
  // Comes after the flag, as completing the page can collect its answers at once. On other pages a
  // skip acts just like Continue.
  ContinueClicked();
}

void PersonalizationOnBoardingViewController::PageCompleted() {
  // A page completed during a slide does not move, so it does not count as a step either.
  if (inTransition_) return;
  steps_->ProgressStep->SetValue(steps_->ProgressStep->Value() + 1);
  ShowNextPage();
}

void PersonalizationOnBoardingViewController::TryToSendAnalytic(const PageRef& page) {
  analytics_.PageLeft(*page, collectedData_);
  // A missing or non-int answer leaves the last age in place.
  if (const auto age = collectedData_.find("child_age");
      age != collectedData_.end() && age->second.Is<int>())
    selectedAge_ = age->second.Cast<int>();
}

// The event and the flow's report come first, so their listeners still see IsCompleted as false;
// the account gets the age before it turns true. An age of 0, the default, or 1 is not written.
void PersonalizationOnBoardingViewController::Complete() {
  Brisola::Analytics::NewBrisolaAnalyticTracker::TrackPushRequestTry();
  lastPageHidden_.Raise();
  if (onBoardingService_) onBoardingService_->ReportCompleted();
  if (selectedAge_ >= 2)
    if (const auto account = Quarn::Service::IService::GetOrNull<Rarerar::Account::AccountBase>())
      account->SetChildsAge(static_cast<float>(selectedAge_));
  isCompleted_ = true;
}

}  // namespace Velmoor::Onboarding
