/*
 * Runs one pooled flight object through its life on a lane, and forwards trigger contacts from the
 * collector behind the rocket. Show and Hide share one scale tween, so starting either kills the
 * other's animation before it writes the scale. Both the animated and the immediate hide end in
 * EndHide, which reports completion and then deactivates the object. The meteor spin uses a
 * separate tween that showing and hiding leave alone, and OnDestroy kills both.
 */
#include "games/rocket/lanes/ZorbitFlightObjectComponent.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/physics/3d/Collider.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"

namespace Velmoor::App::Zorbit {

namespace {
// Small but not zero, so the object keeps a tiny scale at the start of Show and at the end of an
// animated Hide.
constexpr float kHiddenScale = 0.01f;
constexpr float kShowSeconds = 0.3f;
constexpr float kHideSeconds = 1.0f;
}  // namespace

// The flag, not the reference, records that the lookup was done, so an object without a collider
// is searched once and then keeps returning null.
Platform::Ref<Platform::Collider> ZorbitFlightObjectComponent::Collider() {
  if (!_colliderLooked) {
    _colliderLooked = true;
    _collider = GetComponent<Platform::Collider>();
  }
  return _collider;
}

void ZorbitFlightObjectComponent::Init() {
  // A tween that already exists marks a spinning meteor, so calling Init again on a pooled object
  // does not stack a second spin.
  if (ObjectType != FlightObjectType::Meteor || _animationTweener) return;
  // The sign picks the direction and the duration sets the rate: a half turn in 1 to 3 s is 180
  // down to 60 degrees per second, for example 90 at 2 s.
  const float turn = Platform::Random::Range(0, 2) == 0 ? 180.0f : -180.0f;
  const float duration = Platform::Random::Range(1.0f, 3.0f);
  Platform::Ref<Platform::Transform> transform = Transform();
  const Platform::Vector3 start = transform->LocalEulerAngles();
  // A virtual angle that keeps growing loop after loop: a constant turning rate without end.
  _animationTweener = Platform::Tweens::To(
                          [transform, start](float angle) {
                            if (transform)
                              transform->SetLocalEulerAngles({start.x, start.y, start.z + angle});
                          },
                          0.0f, turn, duration)
                          .SetEase(Platform::Ease::Linear)
                          .SetLoops(-1, Platform::LoopType::Incremental)
                          .SetTarget(GameObject());
}

void ZorbitFlightObjectComponent::Show(
    bool animated, Base::Action<Platform::Ref<ZorbitFlightObjectComponent>> onComplete) {
  Platform::Ref<Platform::Transform> transform = Transform();
  // The full size has to be read before the first write of the hidden scale; on later shows the
  // transform may still hold the 0.01 left by a hide.
  if (!_inited) {
    _inited = true;
    _defaultSize = transform->LocalScale();
  }
  _scaleTween.Kill();
  transform->SetLocalScale({kHiddenScale, kHiddenScale, kHiddenScale});
  GameObject()->SetActive(true);
  if (Platform::Ref<Platform::Collider> collider = Collider()) collider->SetEnabled(true);
  Platform::Ref<ZorbitFlightObjectComponent> self(this);
  if (!animated) {
    transform->SetLocalScale(_defaultSize);
    // Without animation the completion runs inside this call, before Show returns.
    if (onComplete) onComplete(self);
    return;
  }
  _scaleTween = Platform::Tweens::Scale(transform, _defaultSize, kShowSeconds)
                    .OnComplete([self, onComplete = std::move(onComplete)] {
                      if (self && onComplete) onComplete(self);
                    });
}

void ZorbitFlightObjectComponent::Hide(
    bool animated, Base::Action<Platform::Ref<ZorbitFlightObjectComponent>> onComplete) {
  // A hide without animation does not cut short an animated one already running; it returns here
  // as well.
  if (_hiding) return;
  _hiding = true;
  // Switched off before the shrink starts, so the object cannot be hit during the second it is
  // still visible.
  if (Platform::Ref<Platform::Collider> collider = Collider()) collider->SetEnabled(false);
  _scaleTween.Kill();
  if (!animated) {
    EndHide(onComplete);
    return;
  }
  Platform::Ref<ZorbitFlightObjectComponent> self(this);
  _scaleTween = Platform::Tweens::Scale(Transform(), kHiddenScale, kHideSeconds)
                    .OnComplete([self, onComplete = std::move(onComplete)] {
                      if (self) self->EndHide(onComplete);
                    });
}

void ZorbitFlightObjectComponent::EndHide(
    const Base::Action<Platform::Ref<ZorbitFlightObjectComponent>>& onComplete) {
  // The completion runs while the object is still active and IsHiding is true, so a nested Hide
  // from it is ignored. It may also destroy the object, which is why the reference is tested again
  // before the members are touched.
  Platform::Ref<ZorbitFlightObjectComponent> self(this);
  if (onComplete) onComplete(self);
  if (!self) return;
  GameObject()->SetActive(false);
  _hiding = false;
}

void ZorbitFlightObjectComponent::OnDestroy() {
  _animationTweener.Kill();
  _scaleTween.Kill();
}

void ZorbitFlightObjectCollectorComponent::OnTriggerEnter(Platform::Ref<Platform::Collider> other) {
  // Contacts that arrive before Init has supplied an action are dropped.
  if (_onObjectPickedUpAction) _onObjectPickedUpAction(other);
}

}  // namespace Velmoor::App::Zorbit
