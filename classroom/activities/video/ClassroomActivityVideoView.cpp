/*
 * Runs a lesson that consists of watching a video and needs no answer. OnShow sets the result to
 * Passed, replaces any earlier player and subscribes to it before starting it. The player's back
 * and next events both lead to EndReached, which uses the result itself as its guard: the first
 * event changes it to Completed and presses accept, later ones find it changed. ReleasePlayer is
 * the common teardown for a new showing and for closing.
 */
#include "classroom/activities/video/ClassroomActivityVideoView.h"

#include <utility>

#include "classroom/activities/video/ClassroomVideoPlayer.h"
#include "classroom/level/ClassroomLevelViewController.h"
#include "platform/engine/GameObject.h"
#include "shell/app/services/IClassroomService.h"

namespace Velmoor::App::Classroom {

ClassroomActivityVideoView::ClassroomActivityVideoView() = default;

ClassroomActivityVideoView::~ClassroomActivityVideoView() {
  for (Base::Subscription& subscription : _playerEvents) subscription.Dispose();
}

void ClassroomActivityVideoView::OnShow(
    const std::shared_ptr<ClassroomLevelViewController>& viewController,
    const Platform::Ref<ClassroomActivityDescriptor>& config, const ClassroomActivityData& data) {
  ClassroomActivityBase::OnShow(viewController, config, data);
  // Setting Passed again also re-arms EndReached, which would otherwise ignore the end of a second
  // showing.
  Result().Result = ResultType::Passed;
  GameObject()->SetActive(true);

  ReleasePlayer();
  _classroomVideoPlayer = std::make_shared<ClassroomVideoPlayer>();
  const Platform::Ref<ClassroomActivityVideoView> self(this);
  const auto endReached = [self] {
    if (self) self->EndReached();
  };
  _playerEvents.push_back(_classroomVideoPlayer->OnBackClicked().Subscribe(endReached));
  _playerEvents.push_back(_classroomVideoPlayer->OnNextVideoClicked().Subscribe(endReached));
  // The screen's video layout first: a lesson without a video gets its content back from the
  // player and keeps it.
  if (viewController) {
    viewController->SetMode(ClassroomLevelViewController::Mode::Video);
    viewController->SetContentActive(false);
  }
  const auto service = Service();
  // Without a classroom service the video root is an empty string, and the player is shown all the
  // same.
  _classroomVideoPlayer->Show(Platform::Ref<ClassroomActivityBase>(this),
                              service ? service->VideoServerUrl() : std::string(),
                              ClassroomVideoPlayer::PropertyNames::VideoActivity());
}

void ClassroomActivityVideoView::EndReached() {
  // The end of the video, the back button and a closed connection window may follow each
  // other: the lesson is accepted once.
  if (Result().Result == ResultType::Completed) return;
  // Changed before the command runs, so an event raised during CommandAccept already meets the
  // guard above.
  Result().Result = ResultType::Completed;
  if (const auto& screen = ViewController()) screen->CommandAccept();
}

void ClassroomActivityVideoView::UpdateResult(Base::Action<> onComplete) {
  // EndReached has set the result by the time the lesson is accepted, so there is nothing to wait
  // for.
  if (onComplete) onComplete();
}

void ClassroomActivityVideoView::Hide(Base::Action<> onComplete) {
  // The player is hidden but kept; it is released at the next OnShow or in OnCloseAndDestroy.
  if (_classroomVideoPlayer) _classroomVideoPlayer->Hide();
  ClassroomActivityBase::Hide(std::move(onComplete));
  GameObject()->SetActive(false);
}

void ClassroomActivityVideoView::OnCloseAndDestroy() { ReleasePlayer(); }

void ClassroomActivityVideoView::ReleasePlayer() {
  // The subscriptions go before the player is hidden, so nothing raised while it shuts down can be
  // taken for the end of the lesson.
  for (Base::Subscription& subscription : _playerEvents) subscription.Dispose();
  _playerEvents.clear();
  if (_classroomVideoPlayer) _classroomVideoPlayer->Hide();
  _classroomVideoPlayer.reset();
}

}  // namespace Velmoor::App::Classroom
