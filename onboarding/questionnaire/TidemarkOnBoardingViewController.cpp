/*
 * Runs the questionnaire as a chain in which ShowNextPage is the only step that moves pageIndex_.
 * Init builds the view, wires its buttons and shows the first page. Each page receives a
 * completion callback that leads back into ShowNextPage, so the button handlers only complete the
 * current page and never change the index themselves. Bound values in steps_ carry the continue
 * state, button style and step bar to the view. Tweens are collected in tweens_ so that Dispose
 * and the destructor can stop them.
 */
#include "onboarding/questionnaire/TidemarkOnBoardingViewController.h"

#include <cmath>

#include "framework/core/services/IService.h"
#include "onboarding/questionnaire/TidemarkOnBoardingViewHierarchy.h"
#include "platform/device/Vibration.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"
#include "shell/analytics/AnalyticTracker.h"
#include "shell/analytics/StandardAnalyticTracker.h"

namespace Velmoor::Onboarding {

namespace {

using Brisola::Analytics::AnalyticTracker;
using Brisola::Analytics::StandardAnalyticTracker;

constexpr const char* kTidemarkLogName = "[TidemarkOnBoardingViewController] ";

}  // namespace

// The pointer is borrowed from this source. UpdateStepBar's fill tween captures it, so such a
// tween must not outlive the source.
UIBinding::Base::Property<float>* TidemarkOnBoardingViewController::StepsBindingSource::Segment(
    std::int32_t index) const {
  switch (index) {
    case 0:
      return ProgressStepAboutYou.get();
    case 1:
      return ProgressStepGoals.get();
    case 2:
      return ProgressStepPreferences.get();
    default:
      return nullptr;
  }
}

TidemarkOnBoardingViewController::TidemarkOnBoardingViewController()
    : steps_(UIBinding::Base::Bindit::Create<StepsBindingSource>()) {}

// The body runs before the members are released, so running tweens stop while steps_ and the
// hierarchy are still held.
TidemarkOnBoardingViewController::~TidemarkOnBoardingViewController() { KillTweens(); }

// The object must already be owned by a shared_ptr: otherwise weak_from_this gives an empty
// pointer and the callbacks below do nothing.
void TidemarkOnBoardingViewController::Init(const App::OnBoardingViewInitArgs& args) {
  isCompleted_ = false;
  collectedData_.clear();
  initArgs_ = args;
  onBoardingService_ = Quarn::Service::IService::GetOrNull<App::IOnboardingFlow>();
  hierarchy_ = BuildQuestionnaireView<TidemarkOnBoardingViewHierarchy>(
      args, &App::OnBoardingConfig::OnboardingViewTidemarkPortrait, kTidemarkLogName, steps_,
      viewObject_);
  if (!hierarchy_) return;
  // The bar stays hidden until UpdateStepBar meets a page with a positive StepBarCoef.
  if (hierarchy_->ProgressBarTransform)
    hierarchy_->ProgressBarTransform->GameObject()->SetActive(false);
  // The controller holds the hierarchy, which holds these callbacks. A strong capture would close
  // an ownership cycle.
  const std::weak_ptr<TidemarkOnBoardingViewController> weak = weak_from_this();
  hierarchy_->OnSkip = [weak] {
    if (auto self = weak.lock()) self->SkipClicked();
  };
  hierarchy_->OnContinue = [weak] {
    if (auto self = weak.lock()) self->ContinueClicked();
  };
  hierarchy_->OnYesNo = [weak](bool yes) {
    if (auto self = weak.lock()) self->YesNoClicked(yes);
  };
  // ShowNextPage leaves this value alone for the first page, and it starts out false, so without
  // this line the welcome page could not be continued.
  steps_->IsContinueAllowed->SetValue(true);
  for (const auto& page : hierarchy_->Pages)
    if (page) page->GameObject()->SetActive(false);
  ShowNextPage();
}

void TidemarkOnBoardingViewController::Show() {
  if (!viewObject_) return;
  viewObject_->SetActive(true);
  // The events are dropped, not queued, when analytics is not initialized at this moment.
  if (const auto page = CurrentPage(); page && AnalyticTracker::Initialized()) {
    StandardAnalyticTracker::TrackOnBoardingStarted(page->AnaliticsName);
    StandardAnalyticTracker::TrackOnBoardingStageShown(page->AnaliticsName);
  }
}

void TidemarkOnBoardingViewController::Hide() {
  if (viewObject_) viewObject_->SetActive(false);
}

void TidemarkOnBoardingViewController::Dispose() {
  // Tweens stop first because they move transforms inside the object destroyed next.
  KillTweens();
  if (viewObject_) Platform::Object::Destroy(viewObject_);
  viewObject_ = nullptr;
}

void TidemarkOnBoardingViewController::KillTweens() {
  for (const Platform::Tween& tween : tweens_) tween.Kill();
  tweens_.clear();
}

// Both ends of the range matter to ShowNextPage: index -1 means that there is no page to slide out
// yet, and an index equal to the page count means the questionnaire is over.
TidemarkOnBoardingViewController::PageRef TidemarkOnBoardingViewController::CurrentPage() const {
  if (!hierarchy_ || pageIndex_ < 0 || pageIndex_ >= static_cast<int>(hierarchy_->Pages.size()))
    return nullptr;
  return hierarchy_->Pages[static_cast<std::size_t>(pageIndex_)];
}

void TidemarkOnBoardingViewController::ShowNextPage() {
  // A completion callback that arrives after the end must not raise the final events a second
  // time.
  if (isCompleted_) return;
  const float duration = hierarchy_->PageTransitionDuration;
  if (const PageRef previous = CurrentPage()) {
    // The old page slides left by its own width, say from x 0 to -1080, and is deactivated only at
    // the end so that both pages are visible during the change.
    tweens_.push_back(
        SlideLocalX(previous->Transform(), -previous->RectWidth(), duration).OnComplete([previous] {
          if (previous) previous->GameObject()->SetActive(false);
        }));
    // Answers are collected before the index moves, so after the last page collectedData_ is
    // filled by the time LastPageHidden is raised.
    analytics_.PageLeft(*previous, collectedData_);
  }
  ++pageIndex_;
  const PageRef page = CurrentPage();
  if (!page) {
    // The flag is set last, so handlers of the event and of ReportCompleted still read IsCompleted
    // as false.
    lastPageHidden_.Raise();
    if (onBoardingService_) onBoardingService_->ReportCompleted();
    isCompleted_ = true;
    return;
  }
  steps_->ContinueStyle->SetValue(page->ButtonStyle);
  steps_->ProgressBarWidth->SetValue(page->RectWidth() * 0.5f);
  page->GameObject()->SetActive(true);
  const std::weak_ptr<TidemarkOnBoardingViewController> weak = weak_from_this();
  // Every page gets the same option list and picks out what concerns it.
  page->Init(initArgs_.PageIdsOrSettings, [weak] {
    if (auto self = weak.lock()) self->ShowNextPage();
  });
  // The first page appears in place. It gets no slide, no OnShowedFully call and no step bar
  // update.
  if (pageIndex_ == 0) return;

  steps_->IsContinueAllowed->SetValue(false);
  const Platform::Ref<Platform::Transform> transform = page->Transform();
  // The resting position is read before the shift, so the page ends where the template put it.
  // With home x 0 and width 1080 it starts at 1080 and slides back to 0.
  const Platform::Vector3 home = transform->LocalPosition();
  transform->SetLocalPosition(home + Platform::Vector3(page->RectWidth(), 0.0f, 0.0f));
  tweens_.push_back(SlideLocalX(transform, home.x, duration).OnComplete([weak, page] {
    if (auto self = weak.lock()) self->steps_->IsContinueAllowed->SetValue(true);
    if (page) page->OnShowedFully();
  }));
  UpdateStepBar(page);
}

// A coefficient of 1.4 means segment 1 filled to 0.4. Within a segment already reached the fill is
// animated; on entering a later one, the segments below are set full and the new fill is set at
// once. As stepBarCoef_ starts at -1, the first coefficient always counts as entering a segment.
void TidemarkOnBoardingViewController::UpdateStepBar(const PageRef& page) {
  if (page->StepBarCoef <= 0.0f) return;
  const float duration = hierarchy_->PageTransitionDuration;
  const Platform::Ref<Platform::RectTransform> bar = hierarchy_->ProgressBarTransform;
  if (bar) bar->GameObject()->SetActive(true);
  const auto step = static_cast<std::int32_t>(std::floor(page->StepBarCoef));
  const auto current = static_cast<std::int32_t>(std::floor(stepBarCoef_));
  UIBinding::Base::Property<float>* segment = steps_->Segment(step);
  stepBarCoef_ = page->StepBarCoef;
  // Three segments only; a coefficient of 3 or more has no segment to fill.
  if (!segment) return;
  const float fill = page->StepBarCoef - static_cast<float>(step);
  if (step <= current) {
    tweens_.push_back(Platform::Tweens::To([segment] { return segment->Value(); },
                                           [segment](float value) { segment->SetValue(value); },
                                           fill, duration)
                          .SetEase(Platform::Ease::InOutCubic));
    return;
  }
  for (std::int32_t below = 0; below < step; ++below)
    if (auto* full = steps_->Segment(below)) full->SetValue(1.0f);
  segment->SetValue(fill);
  // Segment 0 is visible without a shift. Entering a later one moves the bar left by half the page
  // width, the same measure as ProgressBarWidth, counted from where the bar is now.
  if (step >= 1 && bar)
    tweens_.push_back(
        SlideLocalX(bar, bar->LocalPosition().x - page->RectWidth() * 0.5f, duration));
}

void TidemarkOnBoardingViewController::ContinueClicked() {
  // The view's buttons are off while a page slides in; a press that still arrives waits too.
  if (!steps_->IsContinueAllowed->Value()) return;
  Platform::Device::Vibration::Vibrate();
  if (const auto page = CurrentPage()) page->CompletePage();
}

void TidemarkOnBoardingViewController::SkipClicked() {
  // The flag is set before continuing because the welcome page's answers are read as it is left.
  // Skip then acts as continue and passes one page, not the whole questionnaire.
  if (hierarchy_ && !hierarchy_->Pages.empty())
    if (const auto welcome = hierarchy_->Pages.front().As<TidemarkOnBoardingWelcomePageView>())
      welcome->IsSkipPressed = true;
  ContinueClicked();
}

void TidemarkOnBoardingViewController::YesNoClicked(bool yes) {
  if (answerPending_) return;
  answerPending_ = true;
  Platform::Device::Vibration::Vibrate();
  const std::weak_ptr<TidemarkOnBoardingViewController> weak = weak_from_this();
  tweens_.push_back(Platform::Tweens::DelayedCall(AnswerDelay, [weak, yes] {
    const auto self = weak.lock();
    if (!self) return;
    // Cleared before the page check, so buttons work again even if the current page is no question
    // page by now. The answer goes to the page that is current when the delay ends.
    self->answerPending_ = false;
    if (const auto question = self->CurrentPage().As<TidemarkOnboardingQuestionPage>()) {
      question->YesAnswered = yes;
      question->CompletePage();
    }
  }));
}

}  // namespace Velmoor::Onboarding
