/*
 * Animates a block into place with tweens, in a plain variant and one with a hook. Both note their
 * resting height in Awake, and Appear then displaces the block and tweens its height back to that
 * value. The running tween is kept in a field so that a new Appear can stop the old one first.
 */
#include "games/city/building/BlockAppearingBehaviour.h"

#include "framework/engine/EngineUtil.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenShortcuts.h"

namespace Velmoor::App::Citylife {

namespace {

// Shows the block, moves it yDelta along its own up axis and starts its way back to `height`.
Platform::Tween Rise(const Platform::Ref<Platform::Transform>& transform, float yDelta,
                     float height, float duration) {
  // For an upright block resting at y = 2, a yDelta of -1 starts it at 1 and it rises to 2; a
  // yDelta of 6 starts it at 8 and it comes down to 2.
  transform->GameObject()->SetActive(true);
  transform->SetPosition(transform->Position() + transform->Up() * yDelta);
  return Platform::Tweens::MoveY(transform, height, duration);
}

}  // namespace

// Taken before any move, so an Appear that interrupts another still ends at the true resting
// height.
void BlockUndergroundPopAppearingBehaviour::Awake() { _initialHeight = Transform()->Position().y; }

void BlockUndergroundPopAppearingBehaviour::Appear(std::function<void()> onEnd) {
  _tween.Kill();
  _tween = Rise(Transform(), _yDelta, _initialHeight, kDuration);
  _tween.OnComplete([onEnd = std::move(onEnd)] {
    if (onEnd) onEnd();
  });
}

void BlockUndergroundPopAppearingBehaviour::SetUnconstructed() { GameObject()->SetActive(false); }

void CraneHookAppearingBehaviour::Awake() { _initialHeight = Transform()->Position().y; }

void CraneHookAppearingBehaviour::Appear(std::function<void()> onEnd) {
  auto block = Transform();
  block->GameObject()->SetActive(true);
  // The clone is kept between runs and only hidden at the end, so later calls show the same one
  // again.
  if (!_hookClone && _hook) _hookClone = Platform::Object::Instantiate(_hook, block);
  if (_hookClone) {
    _hookClone->SetActive(true);
    _hookClone->Transform()->SetParent(block);
    if (_hookAttach) _hookClone->Transform()->SetPosition(_hookAttach->Position());
  }
  _tween.Kill();
  _tween = Rise(block, _yDelta, _initialHeight, _installationDuration);
  Platform::Ref<CraneHookAppearingBehaviour> self(this);
  _tween.OnComplete([self, onEnd = std::move(onEnd)] {
    // If the component is gone by the time the tween ends, nothing more happens and onEnd is not
    // called.
    if (!self) return;
    if (self->_hookClone) self->_hookClone->SetActive(false);
    // Stored in the same field so that the next Appear also stops the punch. onEnd is called as
    // the punch starts, not when it is over.
    self->_tween =
        Platform::Tweens::PunchPosition(self->Transform(), {0.0f, 0.05f, 0.0f}, 0.16f, 3, 1.0f);
    if (onEnd) onEnd();
  });
}

void CraneHookAppearingBehaviour::SetUnconstructed() { GameObject()->SetActive(false); }

}  // namespace Velmoor::App::Citylife
