/*
 * Repeats the story item's invitation and sorts presses into taps and camera drags. The invitation
 * alternates between a delayed call, which runs StartAnimation, and a subscription to the end of
 * the animation, which sets the next delayed call. Pointer events go through the drag relay, whose
 * flag decides at release whether Click runs.
 */
#include "games/colouring/gallery/ArtgameGalleryEducationItemInformer.h"

#include "framework/core/logging/LogUtil.h"
#include "platform/tween/Tweens.h"

namespace Velmoor::App::Artgame {

void ArtgameGalleryEducationItemInformer::OnEnable() {
  _drag.Camera = FindObjectOfType<Lib::Cameras::DraggableCamera>();
}

void ArtgameGalleryEducationItemInformer::Start() {
  if (_mode == Mode::Portal && _skeletonAnimation) InviteLater();
}

void ArtgameGalleryEducationItemInformer::OnDestroy() {
  _inviteTween.Kill();
  _tapCompleted.Dispose();
  MonoBehaviour::OnDestroy();
}

// The pause counts from the end of "Tap", not from its start: with a "Tap" of 1 s the invitations
// begin 2, 5 and 8 s after Start.
void ArtgameGalleryEducationItemInformer::InviteLater() {
  const Platform::Ref<ArtgameGalleryEducationItemInformer> self(this);
  _inviteTween = Platform::Tweens::DelayedCall(
      AnimationPause,
      [self] {
        if (self) self->StartAnimation();
      },
      false);
}

void ArtgameGalleryEducationItemInformer::PlayOnce(const char* animationName) {
  if (_skeletonAnimation && _skeletonAnimation->AnimationState() != nullptr)
    _skeletonAnimation->AnimationState()->SetAnimation(0, animationName, false);
}

void ArtgameGalleryEducationItemInformer::StartAnimation() {
  Quarn::LogUtil::Log(*this, "StartAnimation");
  // Returning here ends the invitations, since the next one is set only by the subscription below.
  if (!_skeletonAnimation || _skeletonAnimation->AnimationState() == nullptr) return;
  PlayOnce(AnimationNameTap);
  const Platform::Ref<ArtgameGalleryEducationItemInformer> self(this);
  _tapCompleted.Dispose();
  _tapCompleted =
      _skeletonAnimation->AnimationState()->Complete().Subscribe([self](Platform::TrackEntry&) {
        if (!self) return;
        Quarn::LogUtil::Log(*self, "AnimationStateOnComplete");
        // Dropped before "Idle" starts, or the end of "Idle" would be heard too and set off a
        // further round.
        self->_tapCompleted.Dispose();
        self->PlayOnce(AnimationNameIdle);
        self->InviteLater();
      });
}

void ArtgameGalleryEducationItemInformer::Click() {
  if (_mode == Mode::Tap) {
    PlayOnce(AnimationNameTap);
    return;
  }
  if (OnClickAction) OnClickAction();
}

void ArtgameGalleryEducationItemInformer::OnPointerDown(Platform::PointerEventData& eventData) {
  _drag.OnPointerDown(eventData);
}

void ArtgameGalleryEducationItemInformer::OnPointerUp(Platform::PointerEventData&) {
  if (!_drag.IsDragged) Click();
}

void ArtgameGalleryEducationItemInformer::OnBeginDrag(Platform::PointerEventData& eventData) {
  _drag.OnBeginDrag(eventData);
}

void ArtgameGalleryEducationItemInformer::OnDrag(Platform::PointerEventData& eventData) {
  _drag.OnDrag(eventData);
}

void ArtgameGalleryEducationItemInformer::OnEndDrag(Platform::PointerEventData& eventData) {
  _drag.OnEndDrag(eventData);
}

}  // namespace Velmoor::App::Artgame
