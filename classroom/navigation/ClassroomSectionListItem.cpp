/*
 * Ties one section block to its picture, overlay and input. Init has to run first: it stores the
 * data and callbacks that the other methods read, creates the overlay and derives the first state
 * from the data. Coming soon outranks locked, and locked outranks play; the downloading look is
 * set only by UpdateDownloadState, which schedules its own next run while bundles are missing and
 * the network is up. Overlay, neighbours and callbacks may each be absent, in which case the step
 * that needs them is skipped.
 */
#include "classroom/navigation/ClassroomSectionListItem.h"

#include <utility>

#include "classroom/navigation/ClassroomSectionsListNeighbours.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/scene/DraggableCamera.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shader.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/events/PointerEventData.h"
#include "shell/menu/LocalizedHintController.h"

namespace Velmoor::App::Classroom {

using ItemStateKind = ClassroomSectionListItemState::State;

ClassroomSectionListItem::ClassroomSectionListItem() = default;
ClassroomSectionListItem::~ClassroomSectionListItem() = default;

void ClassroomSectionListItem::Init(Platform::Ref<Lib::Cameras::DraggableCamera> draggableCamera,
                                    std::shared_ptr<SectionData> data,
                                    std::optional<std::string> blockId, ClickAction clickAction,
                                    CheckProgress checkProgress,
                                    std::shared_ptr<IClassroomSectionsListNeighbours> neighbours) {
  // The members are filled before anything else because UpdateState and UpdateNewsBadge at the end
  // read the data, the block id and the neighbours.
  _neighbours = std::move(neighbours);
  _draggableCamera = std::move(draggableCamera);
  _data = std::move(data);
  _blockId = std::move(blockId);
  _clickAction = std::move(clickAction);
  _checkProgress = std::move(checkProgress);
  // The overlay is created once, so a repeated Init with other data reuses it instead of stacking
  // a second one. Without a prefab it stays null and GetState reports Play.
  if (_stateUIPrefab && !_stateUI)
    _stateUI = Platform::Object::Instantiate(_stateUIPrefab, Transform());
  if (_localizedHintHierarchy) {
    _localizedHintController =
        std::make_unique<MainMenu::LocalizedHintController>(_localizedHintHierarchy);
    // The hierarchy keeps the key it was authored with.
    _localizedHintController->Init();
    _localizedHintController->Show();
  }
  FixSkeletonShader();
  UpdateState();
  UpdateNewsBadge();
}

// Missing data counts as coming soon. Callers rely on this: once it returns false, _data is known
// to be set and may be dereferenced. An item without a block id asks with an empty string.
bool ClassroomSectionListItem::IsComingSoon() const {
  return !_data || _data->ComingSoon || _data->BlockIsComingSoon(_blockId.value_or(std::string()));
}

bool ClassroomSectionListItem::IsUnlocked() const {
  return _data && _data->BlockIsUnlocked(_blockId.value_or(std::string()));
}

// True while the next poll is waiting, so it turns false when the download ends or the connection
// is lost.
bool ClassroomSectionListItem::IsDownloadPolling() const {
  return _downloadProgressTween.IsActive();
}

// Works on the shared material, so other renderers that use the same material get the rebound
// shader too. A missing renderer and a missing material end in the same logged error.
void ClassroomSectionListItem::FixSkeletonShader() {
  const Platform::Ref<Platform::Material> material = _skeletonMeshRenderer
                                                         ? _skeletonMeshRenderer->SharedMaterial()
                                                         : Platform::Ref<Platform::Material>{};
  if (!material) {
    Quarn::LogUtil::LogError(NoMaterialError);
    return;
  }
  // Materials from a bundle keep a stale program; finding the shader again by name rebinds it.
  if (const auto shader = material->Shader())
    material->SetShader(Platform::Shader::Find(shader->Name()));
}

void ClassroomSectionListItem::UpdateNewsBadge() {
  if (!_stateUI) return;
  // The order matters: IsComingSoon rules out null data before _data->Id is read.
  const bool show = !IsComingSoon() && IsUnlocked() && _neighbours &&
                    _neighbours->HasSomethingNewInSection(_data->Id, _blockId);
  _stateUI->UpdateNewsNotificationIcon(show);
}

void ClassroomSectionListItem::UpdateState() {
  // Null data has to leave here, since IsComingSoon would be true for it and the next branch reads
  // the title key from _data.
  if (!_stateUI || !_data) return;
  if (IsComingSoon())
    _stateUI->SetComingSoonState(_data->ComingSoonTid);
  else if (IsUnlocked())
    _stateUI->SetPlayState();
  else
    _stateUI->SetLockedState();
}

ClassroomSectionListItemState::State ClassroomSectionListItem::GetState() const {
  return _stateUI ? _stateUI->CurrentState() : ItemStateKind::Play;
}

void ClassroomSectionListItem::UpdateDownloadState() {
  if (IsComingSoon() || !IsUnlocked()) return;
  const LoadState state = _checkProgress ? _checkProgress(_data) : LoadState{};
  // Tested before the connection, so a block already on the device goes to Play offline as well,
  // with no network error.
  if (state.IsDownloaded()) {
    StopDownloadProgressTween();
    // Set by a tap and cleared after the report, so one tap yields at most one finished download
    // in tracking.
    if (_tracking) {
      if (_neighbours) _neighbours->TrackIslandDownloadFinished(_data->Type, _blockId);
      _tracking = false;
    }
    if (_stateUI) _stateUI->SetPlayState();
    return;
  }
  if (!_neighbours || !_neighbours->IsConnectionAvailable()) {
    StopDownloadProgressTween();
    if (_neighbours) {
      _neighbours->ShowNetworkError(NoConnectionError);
      _neighbours->ShowCheckConnection();
    }
    return;
  }
  // Direct calls can arrive while a poll is still waiting. Without this, each would start another
  // chain: two calls in the same second would mean two polls every second from then on.
  StopDownloadProgressTween();
  if (_stateUI) _stateUI->SetDownloadingState(state.Progress);
  const Platform::Ref<ClassroomSectionListItem> self(this);
  // The item can be destroyed during the wait, so the callback checks the reference before using
  // it.
  _downloadProgressTween = Platform::Tweens::DelayedCall(DownloadPollInterval, [self] {
    if (self) self->UpdateDownloadState();
  });
}

void ClassroomSectionListItem::StopDownloadProgressTween() { _downloadProgressTween.Kill(); }

void ClassroomSectionListItem::OnItemClicked() {
  Quarn::LogUtil::Log("OnPointerClick " + GameObject()->Name());
  if (_neighbours) _neighbours->PlaySound(TapSound);
  if (_clickAction) _clickAction(_data, _blockId);
  // Read after the click action has run, so the animation follows the state that the action leaves
  // behind.
  if (IsComingSoon() || !IsUnlocked()) PlayTapAnimation();
  _tracking = true;
}

void ClassroomSectionListItem::PlayTapAnimation() {
  if (_stateUI) _stateUI->PlayTapAnimation();
  if (_animator) _animator->SetTrigger(ClassroomSectionListItemState::TapTrigger);
}

// When the overlay's animation ends, the state is derived from the data again before the caller is
// told. If the data still says locked at that point, the overlay returns to locked.
void ClassroomSectionListItem::ShowUnlockAnimation(Base::Action<> onComplete) {
  const Platform::Ref<ClassroomSectionListItem> self(this);
  auto finish = [self, onComplete = std::move(onComplete)] {
    if (self) self->UpdateState();
    if (onComplete) onComplete();
  };
  if (!_stateUI) {
    finish();
    return;
  }
  _stateUI->PlayUnlockAnimation(std::move(finish));
}

void ClassroomSectionListItem::OnPointerClick(Platform::PointerEventData& eventData) {
  // A release that ends a drag can also arrive as a click; this keeps scrolling the list from
  // opening the item.
  if (eventData.Dragging()) return;
  OnItemClicked();
}

void ClassroomSectionListItem::OnPointerDown(Platform::PointerEventData& eventData) {
  // Pointer ids of 0 and below pass, 1 and above are dropped, so a further finger does not pull
  // the camera. The drag handlers below use the same test; keep all four alike, or the camera gets
  // a gesture with parts missing.
  if (eventData.PointerId() < 1 && _draggableCamera) _draggableCamera->OnPointerDown(eventData);
}

void ClassroomSectionListItem::OnBeginDrag(Platform::PointerEventData& eventData) {
  if (eventData.PointerId() < 1 && _draggableCamera) _draggableCamera->OnBeginDrag(eventData);
}

void ClassroomSectionListItem::OnDrag(Platform::PointerEventData& eventData) {
  if (eventData.PointerId() < 1 && _draggableCamera) _draggableCamera->OnDrag(eventData);
}

void ClassroomSectionListItem::OnEndDrag(Platform::PointerEventData& eventData) {
  if (eventData.PointerId() < 1 && _draggableCamera) _draggableCamera->OnEndDrag(eventData);
}

// Ends the polling together with the item instead of leaving a pending call behind.
void ClassroomSectionListItem::OnDestroy() { StopDownloadProgressTween(); }

}  // namespace Velmoor::App::Classroom
