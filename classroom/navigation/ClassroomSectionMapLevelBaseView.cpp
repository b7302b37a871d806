/*
 * Handles a marker's input and the polling of its level's download. Taps go to the click action
 * and drags to the map camera. StartUpdateDownloadingState raises the record's flag and calls the
 * virtual UpdateDownloadingState; a derived marker passes its display callbacks from there to
 * PollDownload, whose timer calls UpdateDownloadingState again until the bundles are cached, the
 * flag falls or polling is stopped.
 */
#include "classroom/navigation/ClassroomSectionMapLevelBaseView.h"

#include "classroom/core/ClassroomData.h"
#include "classroom/navigation/ClassroomSectionMapSubState.h"
#include "classroom/navigation/IClassroomSectionMapNeighbours.h"
#include "framework/engine/scene/DraggableCamera.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/events/PointerEventData.h"

namespace Velmoor::App::Classroom {

namespace {
constexpr float DownloadPollInterval = 1.0f;
}

void ClassroomSectionMapLevelBaseView::Init(
    const Platform::Ref<Lib::Cameras::DraggableCamera>& draggableCamera, ClickAction clickAction) {
  _draggableCamera = draggableCamera;
  _clickAction = std::move(clickAction);
}

void ClassroomSectionMapLevelBaseView::StartUpdateDownloadingState() {
  if (_data) _data->DownloadingInProgress = true;
  UpdateDownloadingState();
}

// The record's DownloadingInProgress flag is left as it is, so a later UpdateDownloadingState can
// take the polling up again.
void ClassroomSectionMapLevelBaseView::StopUpdateDownloadingState() {
  _downloadProgressTween.Kill();
  _downloadProgressTween = {};
}

bool ClassroomSectionMapLevelBaseView::IsPollingDownload() const {
  return _downloadProgressTween.IsActive();
}

void ClassroomSectionMapLevelBaseView::PollDownload(const Base::Action<bool>& showProgress,
                                                    const Base::Action<>& ready,
                                                    const Base::Action<float>& progress) {
  if (!_data || _data->Locked || !_data->DownloadBundlesChecker) {
    showProgress(false);
    StopUpdateDownloadingState();
    return;
  }
  const auto state = _data->DownloadBundlesChecker();
  if (state.State == Brisola::Funvale::AssetBundles::AssetBundleCacheState::Cached) {
    // The flag falls before `ready` runs, and the timer is stopped before the click action, so
    // that action meets a marker whose download is already settled.
    _data->DownloadingInProgress = false;
    showProgress(false);
    ready();
    StopUpdateDownloadingState();
    // The first tutorial level was tapped for the child before its bundles were there.
    if (Id == ClassroomSectionMapSubState::FirstTutorialLevelId &&
        IClassroomSectionMapNeighbours::Find()->IsInTutorialStep(
            TutorialStep::ShowIslandAndFirstVideo) &&
        _clickAction)
      _clickAction(Platform::Ref<ClassroomSectionMapLevelBaseView>(this));
    return;
  }
  progress(state.Progress);
  // The old timer goes first, so a call from outside between two ticks cannot leave two timers
  // running.
  _downloadProgressTween.Kill();
  _downloadProgressTween = {};
  // With the flag down, the progress just reported stays on show and no further poll is planned.
  if (!_data->DownloadingInProgress) return;
  const Platform::Ref<ClassroomSectionMapLevelBaseView> self(this);
  _downloadProgressTween = Platform::Tweens::DelayedCall(
      DownloadPollInterval,
      [self] {
        // Goes through the virtual method, not straight to PollDownload, so the derived marker
        // supplies its callbacks afresh for the next poll.
        if (self) self->UpdateDownloadingState();
      },
      true);
  _downloadProgressTween.SetTarget(GameObject());
}

void ClassroomSectionMapLevelBaseView::OnPointerClick(Platform::PointerEventData& eventData) {
  // A release that ends a drag is not a tap; without this, moving the map by a marker could open
  // its level.
  if (eventData.Dragging()) return;
  Platform::Debug::Log("OnPointerClick " + Id, this);
  // A marker the block data has no level for shows nothing playable.
  if (!_data) return;
  if (_clickAction) _clickAction(Platform::Ref<ClassroomSectionMapLevelBaseView>(this));
}

void ClassroomSectionMapLevelBaseView::OnBeginDrag(Platform::PointerEventData& eventData) {
  // Pointer 0 passes and pointer 1 is ignored, so a second finger does not move the camera. The
  // other camera handlers use the same test, which keeps begin, move and end consistent for a
  // pointer.
  if (eventData.PointerId() < 1 && _draggableCamera) _draggableCamera->OnBeginDrag(eventData);
}

void ClassroomSectionMapLevelBaseView::OnDrag(Platform::PointerEventData& eventData) {
  if (eventData.PointerId() < 1 && _draggableCamera) _draggableCamera->OnDrag(eventData);
}

void ClassroomSectionMapLevelBaseView::OnEndDrag(Platform::PointerEventData& eventData) {
  if (eventData.PointerId() < 1 && _draggableCamera) _draggableCamera->OnEndDrag(eventData);
}

void ClassroomSectionMapLevelBaseView::OnPointerDown(Platform::PointerEventData& eventData) {
  if (eventData.PointerId() < 1 && _draggableCamera) _draggableCamera->OnPointerDown(eventData);
}

}  // namespace Velmoor::App::Classroom
