/*
 * Shows one condition of a list item by switching a group of objects on and the others off. The
 * setters all go through ChangeState, which also remembers the current state; the unlock animation
 * bypasses it at first, to show two groups at once, and returns to it when the fade ends.
 */
#include "classroom/navigation/ClassroomSectionListItemState.h"

#include <algorithm>

#include "framework/storage/localization/LocalizedRichText.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/math/Vector2.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/canvas/CanvasGroup.h"

namespace Velmoor::App::Classroom {

namespace {

void SetListStateObjectActive(const Platform::Ref<Platform::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

ClassroomSectionListItemState::ClassroomSectionListItemState() = default;
ClassroomSectionListItemState::~ClassroomSectionListItemState() = default;

void ClassroomSectionListItemState::ChangeState(State state) {
  // A repeated state touches nothing. The same holds for a first call that asks for the initial
  // state, so the objects' authored visibility has to match it.
  if (state == _state) return;
  SetListStateObjectActive(_downloadingState, state == State::Downloading);
  SetListStateObjectActive(_comingSoonState, state == State::CommingSoon);
  SetListStateObjectActive(_notLoadedState, state == State::NotLoaded);
  SetListStateObjectActive(_playState, state == State::Play);
  if (_lockedState) _lockedState->GameObject()->SetActive(state == State::Locked);
  _state = state;
}

void ClassroomSectionListItemState::SetComingSoonState(const std::string& tid) {
  // Done before ChangeState, so a new key takes effect even when the state is already CommingSoon.
  // An empty key keeps the current title.
  if (!tid.empty() && _comingSoonTitle) _comingSoonTitle->SetKey(tid);
  ChangeState(State::CommingSoon);
}

void ClassroomSectionListItemState::SetLockedState() { ChangeState(State::Locked); }

void ClassroomSectionListItemState::SetPlayState() { ChangeState(State::Play); }

void ClassroomSectionListItemState::SetNotLoadedState() { ChangeState(State::NotLoaded); }

void ClassroomSectionListItemState::SetDownloadingState(float progress) {
  ChangeState(State::Downloading);
  // Outside ChangeState, which returns early on every poll after the first. The bar's right anchor
  // is the progress, but at least MinDownloadProgress, so a progress of 0 still shows a sliver.
  if (_downloadingProgress)
    _downloadingProgress->SetAnchorMax(
        Platform::Vector2(std::max(progress, MinDownloadProgress), 1.0f));
}

void ClassroomSectionListItemState::PlayTapAnimation() {
  for (const auto& animator : _animators)
    if (animator) animator->SetTrigger(TapTrigger);
}

// Puts the play group beneath the locked one and fades the lock away. Unlocking differs from Play,
// so the closing ChangeState(Play) is not skipped as a repeat and does switch the locked group
// off.
void ClassroomSectionListItemState::PlayUnlockAnimation(Base::Action<> onComplete) {
  SetListStateObjectActive(_playState, true);
  // Not through ChangeState: the locked group stays on top while it fades.
  _state = State::Unlocking;
  // Stops an earlier fade, so two tweens never drive the same alpha.
  _unlockTween.Kill();
  const Platform::Ref<ClassroomSectionListItemState> self(this);
  auto finish = [self, onComplete = std::move(onComplete)] {
    if (!self) return;
    self->ChangeState(State::Play);
    if (onComplete) onComplete();
  };
  // With nothing to fade, the change completes at once, within this call.
  if (!_lockedState) {
    finish();
    return;
  }
  const Platform::Ref<Platform::CanvasGroup> group = _lockedState;
  // Fades from the group's current alpha to 0 in one second.
  _unlockTween = Platform::Tweens::ToTarget(
                     group, [group] { return group->Alpha(); },
                     [group](float alpha) { group->SetAlpha(alpha); }, 0.0f, 1.0f)
                     .OnComplete(std::move(finish));
}

void ClassroomSectionListItemState::UpdateNewsNotificationIcon(bool show) {
  SetListStateObjectActive(_notification, show);
}

// Keeps a running fade from outliving the overlay.
void ClassroomSectionListItemState::OnDestroy() { _unlockTween.Kill(); }

}  // namespace Velmoor::App::Classroom
