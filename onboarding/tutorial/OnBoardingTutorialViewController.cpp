/*
 * Walks the player through the tutorial by an index into a page list that Init builds. Moves go
 * through ShowPage: it takes the answers of the page being left, shifts the index, shows the new
 * dialog and then brings the mascot, login button, masks and train in line with it. Clicks are
 * logged before the move, so the log names the page on which the button was pressed. Running off
 * the end and skipping both finish in Done, which hands control to the completion callback. Init
 * must come before any click, as the list is empty until then.
 */
#include "onboarding/tutorial/OnBoardingTutorialViewController.h"

#include <utility>

#include "base/Text.h"
#include "framework/core/services/IService.h"
#include "onboarding/tutorial/OnBoardingTutorialMaskItem.h"
#include "onboarding/tutorial/OnBoardingTutorialPageBase.h"
#include "onboarding/tutorial/TutorialService.h"
#include "platform/animation/SkeletonGraphic.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "shell/analytics/NewBrisolaAnalyticTracker.h"
#include "shell/analytics/StandardAnalyticTracker.h"
#include "shell/analytics/push/PushRequestABTestService.h"
#include "shell/backend/account/AccountBase.h"
#include "shell/backend/account/AccountV3.h"
#include "shell/backend/account/AuthInfoProvider.h"
#include "shell/backend/login/LoginViewPresenter.h"

namespace Velmoor::Onboarding {

namespace {

using Quarn::Service::IService;
using Tracker = Brisola::Analytics::NewBrisolaAnalyticTracker;

// The lambdas hold their own copies of the reference, since the tween goes on running after this
// call has returned.
Platform::Tween FadeGroup(const Platform::Ref<Platform::CanvasGroup>& group, float alpha) {
  return Platform::Tweens::ToTarget(
      group, [group] { return group->Alpha(); }, [group](float a) { group->SetAlpha(a); }, alpha,
      OnBoardingTutorialViewController::FadeDuration);
}

// Looks at the object's own active flag and not at its alpha, so a group that is still fading out
// counts as shown. A null component counts as hidden.
bool IsShown(const Platform::Ref<Platform::Component>& component) {
  return component && component->GameObject()->ActiveSelf();
}

// Without an auth service the player counts as signed out, so pages can still offer the login
// button.
bool SignedIn() {
  const auto auth = IService::GetOrNull<Rarerar::Account::AuthInfoProvider>();
  return auth && auth->LoggedIn();
}

bool Contains(const std::vector<Platform::Ref<OnBoardingTutorialMaskItem>>& masks,
              const Platform::Ref<OnBoardingTutorialMaskItem>& mask) {
  for (const auto& m : masks)
    if (m == mask) return true;
  return false;
}

}  // namespace

// The callbacks are stored before ShowPage runs, because the first page may already scroll the
// train, and an empty page list finishes the tutorial at once. The index starts at -1, so the step
// of 1 lands on page 0.
void OnBoardingTutorialViewController::Init(
    App::MainMenu::IMenuTutorial::MaskRects maskRects, Base::Action<> complete,
    App::MainMenu::IMenuTutorial::MoveTrainAction moveTrain) {
  maskRects_ = std::move(maskRects);
  complete_ = std::move(complete);
  moveTrain_ = std::move(moveTrain);
  pageIndex_ = -1;
  BuildPages();
  ShowPage(1);
}

void OnBoardingTutorialViewController::BuildPages() {
  using RareRar::Code::Notification::PushRequestABTestService;
  pages_.clear();
  std::optional<Page> push;
  if (const auto pushTest = IService::GetOrNull<PushRequestABTestService>();
      pushTest && pushTest->CurrentState() == PushRequestABTestService::State::ShowOnBoarding) {
    const auto variant = static_cast<std::size_t>(pushTest->CurrentVariant());
    // Variants count from 1: with two test pages, variant 2 takes index 1, while 0 and 3 insert
    // nothing. A negative value becomes huge in the cast to size_t and fails the upper bound.
    if (variant >= 1 && variant <= informer_->PushTestPages.size())
      push = informer_->PushTestPages[variant - 1];
  }
  for (const Page& page : informer_->Pages) {
    pages_.push_back(page);
    // Pages Start, A, B with a push page P become Start, P, A, B. The reset keeps P from being
    // inserted again should another dialog have the same name.
    if (push && page.Dialog && page.Dialog->GameObject()->Name() == StartPageName) {
      pages_.push_back(*push);
      push.reset();
    }
  }
}

std::string OnBoardingTutorialViewController::PageName() const {
  // The index is out of range before the first page and after the last one. The name is then just
  // "page_", as it also is for a page without Data.
  const bool valid = pageIndex_ >= 0 && pageIndex_ < static_cast<int>(pages_.size());
  const auto& data = valid ? pages_[static_cast<std::size_t>(pageIndex_)].Data
                           : Platform::Ref<OnBoardingTutorialPageBase>();
  return "page_" + (data ? data->AnalyticsName : std::string());
}

// Callbacks handed to pages and to the login view capture this instead of a shared pointer, so
// they don't keep the controller alive. The controller must already be owned by a shared_ptr when
// this is called.
std::weak_ptr<OnBoardingTutorialViewController> OnBoardingTutorialViewController::Weak() {
  return std::static_pointer_cast<OnBoardingTutorialViewController>(shared_from_this());
}

std::shared_ptr<TutorialService> OnBoardingTutorialViewController::Service() const {
  return IService::GetOrNull<TutorialService>();
}

void OnBoardingTutorialViewController::ShowPage(int step) {
  if (done_) return;
  // The first page offers no way back; a back press there stays on it.
  if (step < 0 && pageIndex_ <= 0) return;
  const int previousIndex = pageIndex_;
  // Has to run before the index moves, as it works on the page at pageIndex_. It also takes the
  // last page's answers, which Complete needs a few lines below.
  HideCurrentPage(step > 0);
  pageIndex_ += step;
  // With three pages, a step from index 2 gives 3 and ends the tutorial. The index stays past the
  // end, which PageName and HideCurrentPage allow for.
  if (pageIndex_ >= static_cast<int>(pages_.size())) {
    Complete();
    return;
  }
  // Counts positions in the built list: if "Start" comes first and a push page was inserted,
  // reaching that push page is what reports completion.
  if (pageIndex_ == 1)
    if (const auto service = Service()) service->ReportCompleted();

  const Page& page = pages_[static_cast<std::size_t>(pageIndex_)];
  if (page.Dialog) {
    // Alpha goes to 0 before the object is activated, so the dialog doesn't flash at full strength
    // before its fade-in.
    page.Dialog->SetAlpha(0.0f);
    page.Dialog->GameObject()->SetActive(true);
  }
  if (page.Data) {
    page.Data->Show([weak = Weak()] {
      if (const auto self = weak.lock()) self->NextClicked();
    });
  }
  Tracker::TrackTutorial_PageShow(PageName());
  if (page.Dialog) pageTweens_.push_back(FadeGroup(page.Dialog, 1.0f));

  UpdateCat(page);
  UpdateLoginButton(page);
  // Null on the first page, where no earlier masks need comparing. The pointer stays valid because
  // pages_ is not changed after BuildPages.
  const Page* previous = previousIndex >= 0 && previousIndex < static_cast<int>(pages_.size())
                             ? &pages_[static_cast<std::size_t>(previousIndex)]
                             : nullptr;
  ChangeMasks(previous, page);
  if (page.MoveTrain && moveTrain_) moveTrain_(page.ContentId, page.TrainDelta);
}

void OnBoardingTutorialViewController::HideCurrentPage(bool forward) {
  if (pageIndex_ < 0 || pageIndex_ >= static_cast<int>(pages_.size())) return;
  const Page& page = pages_[static_cast<std::size_t>(pageIndex_)];
  // Answers are taken on forward steps alone; going back leaves the values collected so far as
  // they are.
  if (forward && page.Data) {
    if (const auto answers = page.Data->ClaimAnalytics()) {
      if (const auto name = answers->find(OnBoardingTutorialPageBase::ChildNameKey);
          name != answers->end()) {
        const std::string* text = name->second.TryGet<std::string>();
        // A name entry that holds no string clears the collected name, whereas an age entry of
        // another type leaves the earlier age in place.
        collectedName_ = text ? std::optional<std::string>(*text) : std::nullopt;
      }
      if (const auto age = answers->find(OnBoardingTutorialPageBase::ChildAgeKey);
          age != answers->end())
        if (const std::int32_t* value = age->second.TryGet<std::int32_t>()) collectedAge_ = *value;
    }
  }
  const Platform::Ref<Platform::CanvasGroup> dialog = page.Dialog;
  const Platform::Ref<OnBoardingTutorialPageBase> data = page.Data;
  // Captures copies because it may run after the fade, long after this call has ended. A page
  // without a dialog has nothing to fade, so its Data is disposed of at once.
  auto hidden = [dialog, data] {
    if (dialog) dialog->GameObject()->SetActive(false);
    if (data) data->Dispose();
  };
  if (dialog)
    pageTweens_.push_back(FadeGroup(dialog, 0.0f).OnComplete(hidden));
  else
    hidden();
}

void OnBoardingTutorialViewController::UpdateCat(const Page& page) {
  const Platform::Ref<Platform::SkeletonGraphic> cat = informer_->Cat;
  if (!cat) return;
  const Platform::Ref<Platform::GameObject> object = cat->GameObject();
  const auto group = object->GetComponent<Platform::CanvasGroup>();
  const bool shown = object->ActiveSelf();
  if (page.ShowCat && !shown) {
    object->SetActive(true);
    catTween_.Kill();
    // Without a CanvasGroup the mascot is switched on and off with no fade.
    if (group) {
      group->SetAlpha(0.0f);
      catTween_ = FadeGroup(group, 1.0f);
    }
  } else if (!page.ShowCat && shown) {
    // Ends a fade-in that may still be running, so that two tweens don't write the same alpha.
    catTween_.Kill();
    if (group)
      catTween_ = FadeGroup(group, 0.0f).OnComplete([object] {
        if (object) object->SetActive(false);
      });
    else
      object->SetActive(false);
  }
}

void OnBoardingTutorialViewController::UpdateLoginButton(const Page& page) {
  const Platform::Ref<Platform::CanvasGroup> login = informer_->LoginButton;
  if (!login) return;
  const Platform::Ref<Platform::GameObject> object = login->GameObject();
  // Being signed in overrides the page's wish: the button goes at once, without a fade, and its
  // tween is stopped first.
  if (SignedIn()) {
    loginTween_.Kill();
    object->SetActive(false);
    return;
  }
  if (page.ShowLoginButton && !IsShown(login)) {
    loginTween_.Kill();
    login->SetAlpha(0.0f);
    object->SetActive(true);
    loginTween_ = FadeGroup(login, 1.0f);
  } else if (!page.ShowLoginButton && IsShown(login)) {
    loginTween_.Kill();
    loginTween_ = FadeGroup(login, 0.0f).OnComplete([object] {
      if (object) object->SetActive(false);
    });
  }
}

// With masks A and B before and B and C next, A is hidden, B is left untouched and C is sized and
// shown. On the first page there is no previous one, so each mask of the page is shown.
void OnBoardingTutorialViewController::ChangeMasks(const Page* previous, const Page& next) {
  if (previous)
    for (const auto& mask : previous->Masks)
      if (mask && !Contains(next.Masks, mask)) mask->Hide();
  for (const auto& mask : next.Masks) {
    if (!mask || (previous && Contains(previous->Masks, mask))) continue;
    const auto own = mask->GameObject()->GetComponent<Platform::RectTransform>();
    // The menu's rectangles are looked up by the mask object's name. The mask takes the size
    // alone, before it is shown; with no match it keeps its own size.
    const auto found = maskRects_.find(mask->GameObject()->Name());
    if (own && found != maskRects_.end() && found->second)
      own->SetSizeDelta(found->second->Rect().Size());
    mask->Show();
  }
}

void OnBoardingTutorialViewController::NextClicked() {
  Tracker::TrackTutorial_NextClicked(PageName());
  ShowPage(1);
}

void OnBoardingTutorialViewController::BackClicked() {
  Tracker::TrackTutorial_BackClicked(PageName());
  ShowPage(-1);
}

// Differs from NextClicked in the logged event alone. It ends the tutorial just when the current
// page is the last one, since ShowPage decides that.
void OnBoardingTutorialViewController::CompleteClicked() {
  Tracker::TrackTutorial_CompleteClicked(PageName());
  ShowPage(1);
}

void OnBoardingTutorialViewController::SkipClicked() {
  // A second skip, or one after the end, must not log or report again.
  if (done_) return;
  Tracker::TrackPushRequestTry();
  Tracker::TrackTutorial_SkipClicked(PageName());
  if (const auto service = Service()) service->ReportCompleted();
  Done();
}

// Reached from ShowPage past the last page. The profile is written before Done, whose callback
// closes the window; without an account service the answers are dropped but the completion is
// still reported.
void OnBoardingTutorialViewController::Complete() {
  if (const auto account = IService::GetOrNull<Rarerar::Account::AccountBase>()) {
    // 0 is the starting value and means that no age was collected.
    if (collectedAge_ > 0) account->SetChildsAge(static_cast<float>(collectedAge_));
    // Spaces alone are no name (the name page left blank).
    if (collectedName_ && !Base::Text::Trim(*collectedName_).empty())
      account->SetChildsName(collectedName_);
  }
  Tracker::TrackPushRequestTry();
  if (const auto service = Service()) service->ReportCompleted();
  Done();
}

void OnBoardingTutorialViewController::Done() {
  // Set before the callback runs, so that a click arriving meanwhile can't move the pages or
  // finish a second time.
  done_ = true;
  if (complete_) {
    // The callback closes the window, which may drop the last reference to this controller.
    auto keep = shared_from_this();
    Base::Action<> complete = std::move(complete_);
    complete();
  }
}

void OnBoardingTutorialViewController::LoginClicked() {
  Brisola::Analytics::StandardAnalyticTracker::TrackOnBoardingLoginClicked(PageName(), 1);
  const auto accountV3 = IService::GetOrNull<Rarerar::Account::AccountV3>();
  const auto presenter = accountV3 ? accountV3->LoginViewPresenter() : nullptr;
  if (!presenter) return;
  // The controller may be gone or closed by the time this callback runs, so everything is checked
  // again. The button fades here directly because signing in doesn't change the page.
  presenter->Show("Tutorial", "FullScreen", [weak = Weak()] {
    const auto self = weak.lock();
    if (!self || self->IsClosed() || !SignedIn() || !self->informer_) return;
    const Platform::Ref<Platform::CanvasGroup> login = self->informer_->LoginButton;
    if (!login) return;
    const Platform::Ref<Platform::GameObject> object = login->GameObject();
    self->loginTween_.Kill();
    self->loginTween_ = FadeGroup(login, 0.0f).OnComplete([object] {
      if (object) object->SetActive(false);
    });
  });
}

void OnBoardingTutorialViewController::Close() {
  // Tweens are killed first so that no fade goes on working on objects of a window that is
  // closing.
  catTween_.Kill();
  loginTween_.Kill();
  for (const Platform::Tween& tween : pageTweens_) tween.Kill();
  pageTweens_.clear();
  if (informer_) {
    // Goes through the informer's own lists and not pages_, so that masks of push variants that
    // were not chosen are disposed of too. A mask listed on several pages gets one Dispose call
    // per listing.
    for (const std::vector<Page>* list : {&informer_->Pages, &informer_->PushTestPages})
      for (const Page& page : *list)
        for (const auto& mask : page.Masks)
          if (mask) mask->Dispose();
  }
  WindowController::Close();
}

}  // namespace Velmoor::Onboarding
