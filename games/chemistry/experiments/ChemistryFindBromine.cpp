/*
 * Turns pointer movement of a draggable lens into a search by distance. The glass places itself
 * under the pointer and raises Drag with its lens centre and PointerUp on release; the search
 * subscribes to both in Start, answers a move with a glow strength, and keeps a delayed call
 * pending while the centre stays inside the inner radius. If that call fires, the catch closes the
 * glass's drag gate and sends it home. Start has to run before MoveBack, which restores the pose
 * recorded there.
 */
#include "games/chemistry/experiments/ChemistryFindBromine.h"

#include "framework/core/logging/LogUtil.h"
#include "framework/engine/TweenUtil.h"
#include "framework/engine/scene/PointerEventDataEngineEvent.h"
#include "games/chemistry/flow/ChemistryMiniGameInformer.h"
#include "onboarding/tutorial/Tutorial.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/events/PointerEventData.h"
#include "shell/app/widgets/tutorial/TutorialArrowWithHand.h"

namespace Velmoor::App::Chemistry {

using Quarn::Engine::TweenUtil;

// ---- the glass ----------------------------------------------------------------------------------

void ChemistryFindBromineMagnifier::Start() {
  // The resting pose is read before any drag can change it. Start also closes the drag gate, so
  // CommandAllowDrag has to come after it to have an effect.
  _cachedTransform = Transform();
  _startPosition = _cachedTransform->LocalPosition();
  _startScale = _cachedTransform->LocalScale();
  _startRotation = _cachedTransform->LocalRotation();
  if (_dragCollider2D) _dragCollider2D->SetEnabled(false);
  _dragAllowed = false;
  if (_miniGameInformer) _chemistryCamera = _miniGameInformer->ChemistryCamera;
}

void ChemistryFindBromineMagnifier::CommandAllowDrag() {
  if (_dragCollider2D) _dragCollider2D->SetEnabled(true);
  _dragAllowed = true;
  // Calling this twice replaces the pending hint and restarts its delay, so two hints never wait
  // side by side.
  TweenUtil::KillAndClear(_hintTween);
  const Platform::Ref<ChemistryFindBromineMagnifier> self(this);
  _hintTween = Platform::Tweens::DelayedCall(HintDelay, [self] {
    if (self && self->_magnifierAnimator) self->_magnifierAnimator->SetTrigger(ShowHint);
  });
}

void ChemistryFindBromineMagnifier::CommandDenyDrag() {
  // The collider governs new presses; the flag also ends a drag already under way, because
  // DragStep tests it on its next event.
  if (_dragCollider2D) _dragCollider2D->SetEnabled(false);
  _dragAllowed = false;
}

void ChemistryFindBromineMagnifier::MoveBack() {
  const Platform::Ref<Platform::Transform> transform = Transform();
  transform->SetLocalPosition(_startPosition);
  transform->SetLocalScale(_startScale);
  transform->SetLocalRotation(_startRotation);
  SetGlow(0.0f);
}

void ChemistryFindBromineMagnifier::SetGlow(float glow) {
  if (_magnifierAnimator) _magnifierAnimator->SetFloat(Glow, glow);
}

void ChemistryFindBromineMagnifier::MoveToScreenPosition(const Platform::PointerEventData& data) {
  const Platform::Vector2 screen = data.Position();
  // Without the host's camera the pointer cannot be placed in the world: the glass stays.
  if (!_chemistryCamera) return;
  Transform()->SetPosition(_chemistryCamera->ScreenToWorldPoint({screen.x, screen.y, 0.0f}));
  // Raised after the glass has moved, so listeners receive the centre for the new position.
  // Without _center the glass's own position stands in.
  Drag.Raise(_center ? _center->Position() : Transform()->Position());
}

void ChemistryFindBromineMagnifier::OnPointerDown(Platform::PointerEventData& data) {
  if (!_dragAllowed) return;
  if (_magnifierAnimator) _magnifierAnimator->SetTrigger(SkipHint);
  // Without the threshold the drag begins with the first movement instead of after a few pixels.
  data.SetUseDragThreshold(false);
  const Platform::Ref<Platform::Transform> transform = Transform();
  // While held, the glass has unit scale and no rotation; MoveBack restores the recorded values.
  transform->SetLocalScale({1.0f, 1.0f, 1.0f});
  transform->SetLocalRotation(Platform::Quaternion::Identity());
  if (_camera) _camera->SetActive(true);
  TweenUtil::KillAndClear(_hintTween);
}

void ChemistryFindBromineMagnifier::OnBeginDrag(Platform::PointerEventData& data) {
  DragStep(data);
}

void ChemistryFindBromineMagnifier::OnDrag(Platform::PointerEventData& data) { DragStep(data); }

void ChemistryFindBromineMagnifier::DragStep(Platform::PointerEventData& data) {
  if (_dragAllowed) {
    MoveToScreenPosition(data);
  } else {
    // Clearing the pointer's drag target ends the rest of this gesture, so a glass sent home by a
    // catch does not jump back under a finger that is still down.
    data.SetPointerDrag(nullptr);
  }
}

void ChemistryFindBromineMagnifier::OnPointerUp(Platform::PointerEventData& data) {
  (void)data;
  // After a catch the gate is closed and Catch has already moved the glass back, so lifting the
  // finger has nothing left to do here.
  if (!_dragAllowed) return;
  PointerUp.Raise();
  MoveBack();
}

void ChemistryFindBromineMagnifier::OnDestroy() { TweenUtil::KillAndClear(_hintTween); }

// ---- the search ---------------------------------------------------------------------------------

void ChemistryFindBromine::Start() {
  if (!_magnifier) {
    Quarn::LogUtil::LogError(*this, "The bromine experiment has no magnifier");
    return;
  }
  _dragSubscription = _magnifier->Drag.Subscribe(this, &ChemistryFindBromine::HandleMagnifierDrag);
  _pointerUpSubscription =
      _magnifier->PointerUp.Subscribe(this, &ChemistryFindBromine::HandleMagnifierPointerUp);
  StartCoroutine(ProcessTutorial());
}

float ChemistryFindBromine::GlowAt(float distance) const {
  if (distance < _minDistance) return 1.0f;
  if (distance > _maxDistance) return 0.0f;
  // A document with the two radii equal (or swapped) has no ramp: outside the catch radius is dark.
  if (_maxDistance <= _minDistance) return 0.0f;
  // With the default radii 0.2 and 1.0, a distance of 0.6 gives 1 - 0.4 / 0.8 = 0.5. The ramp
  // meets both constant ends: 0.2 gives 1 and 1.0 gives 0. The check above keeps the divisor
  // positive.
  return 1.0f - (distance - _minDistance) / (_maxDistance - _minDistance);
}

void ChemistryFindBromine::HandleMagnifierDrag(const Platform::Vector3& lensCentre) {
  _isDragging = true;
  if (_catched || !_bromineTransform) return;
  const Platform::Vector3 element = _bromineTransform->Position();
  // Depth is dropped, so a lens drawn in front of the element can still reach distance 0.
  const Platform::Vector3 apart(lensCentre.x - element.x, lensCentre.y - element.y, 0.0f);
  const float distance = apart.Magnitude();
  _magnifier->SetGlow(GlowAt(distance));
  if (distance < _minDistance) {
    // A pending call is left running while the lens moves inside the radius; restarting it on
    // every move would put off the catch until the hand stood still.
    if (!_catchDelay) {
      const Platform::Ref<ChemistryFindBromine> self(this);
      _catchDelay = Platform::Tweens::DelayedCall(CatchSeconds, [self] {
        if (self) self->Catch();
      });
    }
  } else {
    // Leaving the radius discards the time gathered so far: after 0.7 s inside and a step out, the
    // next entry needs the full second again.
    TweenUtil::KillAndClear(_catchDelay);
  }
}

void ChemistryFindBromine::Catch() {
  // The call has just fired, so its handle is dropped before anything else can treat it as
  // pending.
  _catchDelay = nullptr;
  _catched = true;
  if (_bromineAnimator) _bromineAnimator->SetTrigger(Catched);
  if (_magnifier) {
    // Denying first makes the release handler of the glass return early, which is why MoveBack is
    // called here directly.
    _magnifier->CommandDenyDrag();
    _magnifier->MoveBack();
  }
}

void ChemistryFindBromine::HandleMagnifierPointerUp() {
  _isDragging = false;
  if (_magnifier) _magnifier->SetGlow(0.0f);
  // Letting go before the second is over cancels the catch.
  TweenUtil::KillAndClear(_catchDelay);
}

Platform::Routine ChemistryFindBromine::ProcessTutorial() {
  const Platform::Ref<ChemistryFindBromine> self(this);
  // A pending catch counts as activity as well as a drag, so the arrow does not interrupt a child
  // holding the lens in place. A destroyed experiment counts as finished, which lets the wait end.
  co_await Velmoor::Onboarding::Tutorial::WaitInactivity(
      TutorialDelay,
      [self] { return self && (static_cast<bool>(self->_catchDelay) || self->_isDragging); },
      [self] {
        if (!self || !self->_arrowHand) return;
        self->_arrowHand->SetTarget(self->_bromineTransform);
        self->_arrowHand->Show();
      },
      [self] {
        if (self && self->_arrowHand) self->_arrowHand->Hide();
      },
      [self] { return !self || self->_catched; });
}

void ChemistryFindBromine::OnDestroy() {
  TweenUtil::KillAndClear(_catchDelay);
  // The subscriptions hang on the events of another object, the glass, so they are released here
  // to keep it from calling a destroyed search.
  _dragSubscription.Dispose();
  _pointerUpSubscription.Dispose();
}

}  // namespace Velmoor::App::Chemistry
