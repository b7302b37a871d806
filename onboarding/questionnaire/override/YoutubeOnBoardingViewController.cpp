/*
 * Connects the video view to the onboarding service and to analytics. Init has to come before
 * Show, since it fetches the service and makes the view. The view's two callbacks then lead to
 * EndReached or SkipClicked, which share one flag so that a single outcome is reported. Dispose
 * cuts those callbacks before it disposes the view.
 */
#include "onboarding/questionnaire/override/YoutubeOnBoardingViewController.h"

#include <cmath>
#include <utility>

#include "framework/core/logging/LogUtil.h"
#include "onboarding/questionnaire/OnBoardingService.h"
#include "onboarding/questionnaire/override/YoutubeOnBoardingViewHierarchy.h"
#include "platform/assets/Resources.h"
#include "platform/engine/Time.h"
#include "shell/analytics/StandardAnalyticTracker.h"

namespace Velmoor::Onboarding {

using Brisola::Analytics::StandardAnalyticTracker;

YoutubeOnBoardingViewController::~YoutubeOnBoardingViewController() {
  // A controller made and dropped without Dispose leaves nothing that calls it back.
  if (hierarchy_) {
    hierarchy_->OnSkip = nullptr;
    hierarchy_->OnEndReached = nullptr;
  }
}

void YoutubeOnBoardingViewController::Init(const App::OnBoardingViewInitArgs& args) {
  const Platform::Ref<Platform::Transform>& panel = args.OnBoardingViewPanel;
  isCompleted_ = false;
  service_ = Quarn::Service::IService::GetOrNull<OnBoardingService>();
  const auto prefab = Platform::Resources::Load<Platform::GameObject>(ViewPath);
  if (!prefab) {
    Quarn::LogUtil::LogError(std::string("[YoutubeOnBoardingViewController] no video view at '") +
                             ViewPath + "'");
    return;
  }
  view_ = Platform::Object::Instantiate(prefab, panel, false);
  view_->SetActive(false);
  hierarchy_ = view_->GetComponent<YoutubeOnBoardingViewHierarchy>();
  if (!hierarchy_) {
    Quarn::LogUtil::LogError(std::string("[YoutubeOnBoardingViewController] '") + ViewPath +
                             "' has no YoutubeOnBoardingViewHierarchy");
    return;
  }
  // The view stores these callbacks, so a strong pointer in them would let the view keep its own
  // controller alive; the weak one also turns a late callback into a no-op. weak_from_this needs a
  // controller owned by a shared_ptr, as Controller() makes it.
  const std::weak_ptr<YoutubeOnBoardingViewController> weak = weak_from_this();
  hierarchy_->OnSkip = [weak] {
    if (auto self = weak.lock()) self->SkipClicked();
  };
  hierarchy_->OnEndReached = [weak] {
    if (auto self = weak.lock()) self->EndReached();
  };
  // Comes last, so both callbacks are in place before the player's events are subscribed.
  hierarchy_->Init();
}

void YoutubeOnBoardingViewController::Show() {
  startTime_ = Platform::Time::RealtimeSinceStartup();
  if (!hierarchy_) {
    // Nothing can play: the onboarding ends here rather than holding the loading screen.
    if (service_) service_->ReportClosed();
    return;
  }
  view_->SetActive(true);
  // Without a service the longer delay applies.
  hierarchy_->Play(service_ && service_->WasRestarted() ? RestartedSkipDelay : SkipDelay);
  StandardAnalyticTracker::TrackOnBoardingStarted(StageName);
}

void YoutubeOnBoardingViewController::Hide() {
  if (view_) view_->SetActive(false);
}

int YoutubeOnBoardingViewController::TimeTillStart() const {
  // Rounded down: an end 12.9 s after Show gives 12.
  return static_cast<int>(std::floor(Platform::Time::RealtimeSinceStartup() - startTime_));
}

void YoutubeOnBoardingViewController::EndReached() {
  // exchange sets the flag and returns its old value: the first caller gets false and goes on, a
  // later one from either handler returns here.
  if (std::exchange(reported_, true)) return;
  StandardAnalyticTracker::TrackOnBoardingStageCompleted(StageName, TimeTillStart(), nullptr);
  if (service_) service_->ReportCompleted();
}

void YoutubeOnBoardingViewController::SkipClicked() {
  if (std::exchange(reported_, true)) return;
  StandardAnalyticTracker::TrackOnBoardingSkipClicked();
  if (service_) service_->ReportClosed();
}

void YoutubeOnBoardingViewController::Dispose() {
  if (disposed_) return;
  disposed_ = true;
  if (!hierarchy_) return;
  hierarchy_->OnSkip = nullptr;
  hierarchy_->OnEndReached = nullptr;
  hierarchy_->Dispose();
}

}  // namespace Velmoor::Onboarding
