/*
 * Two animations that record an object's normal speed or scale on the first start, change it, and
 * put it back on stop.
 */
#include "games/rocket/map/ZorbitMapObjectAnimationComponent.h"

#include "games/rocket/map/ZorbitMapOrbitRotatorComponent.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenShortcuts.h"

namespace Velmoor::App::Zorbit {

void ZorbitMapObjectOrbitAnimationComponent::StartAnimation() {
  // The speed is read only once. Were it read at each start, a second start without a stop would
  // multiply the raised speed again: with a factor of 3, a speed of 2 would become 6 and then 18.
  if (!_inited) {
    _orbitRotator = GetComponent<ZorbitMapOrbitRotatorComponent>();
    if (_orbitRotator) _defaultSpeed = _orbitRotator->speed;
    _inited = true;
  }
  if (_orbitRotator) _orbitRotator->speed = SpeedFactor * _defaultSpeed;
}

void ZorbitMapObjectOrbitAnimationComponent::StopAnimation() {
  if (_orbitRotator) _orbitRotator->speed = _defaultSpeed;
}

void ZorbitMapObjectSizeAnimationComponent::StartAnimation() {
  if (!_inited) {
    _defaultScale = Transform()->LocalScale();
    _inited = true;
  }
  if (_animationTweener.IsActive()) _animationTweener.Kill();
  _animationTweener = Platform::Tweens::ShakeScale(Transform(), 1.0f, 1.0f, 5, 90.0f, true);
}

void ZorbitMapObjectSizeAnimationComponent::StopAnimation() {
  if (_animationTweener.IsActive()) _animationTweener.Kill();
  // A killed shake can leave the scale partway, so it is reset. Before the first start there is no
  // recorded scale to restore.
  if (_inited) Transform()->SetLocalScale(_defaultScale);
}

void ZorbitMapObjectSizeAnimationComponent::OnDestroy() {
  if (_animationTweener.IsActive()) _animationTweener.Kill();
}

}  // namespace Velmoor::App::Zorbit
