/*
 * Runs the glint as one coroutine, Sweep, which Enable and OnEnable start and Disable and
 * OnDisable stop. The _enabled flag outlives a disabled component, so OnEnable knows whether to
 * start the sweep again, beginning with the start delay.
 */
#include "framework/engine/scene/BoundedBlickMover.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace Velmoor::Lib::Cameras {

void BoundedBlickMover::Enable() {
  // A second coroutine would move and hide the same object, so a repeated call does nothing.
  if (_enabled) return;
  _enabled = true;
  StartCoroutine(Sweep());
}

void BoundedBlickMover::Disable() {
  _enabled = false;
  StopAllCoroutines();
  ShowBlick(false);
}

void BoundedBlickMover::Start() {
  if (_enableOnStart) Enable();
}

void BoundedBlickMover::OnEnable() {
  if (_enabled) StartCoroutine(Sweep());
}

// The sweep stops too, so that enabling again does not run two.
void BoundedBlickMover::OnDisable() {
  StopAllCoroutines();
  ShowBlick(false);
}

void BoundedBlickMover::ShowBlick(bool shown) {
  if (_blick) _blick->SetActive(shown);
}

Platform::Routine BoundedBlickMover::Sweep() {
  co_await Platform::WaitSeconds{_startDelay};
  while (_enabled) {
    const float extent = _moveBounds.Extents().x;
    // With centre 0, extent 3 and speed 2 the glint starts at −3 and arrives at 3 after 3 seconds.
    const float start =
        _speedX > 0.0f ? _moveBounds.Center().x - extent : _moveBounds.Center().x + extent;
    float elapsed = 0.0f;
    auto place = [&] {
      if (!_blick) return;
      Platform::Vector3 position = _blick->Transform()->Position();
      // Computed from the elapsed time and the mover's current x, so the glint follows a moving
      // mover; y and z are kept.
      position.x = Transform()->Position().x + start + elapsed * _speedX;
      _blick->Transform()->SetPosition(position);
    };
    // Placed before it is shown, or it would appear for a moment where the last sweep ended.
    place();
    ShowBlick(true);
    co_await Platform::EndOfFrame{};
    while (elapsed * std::abs(_speedX) < 2.0f * extent) {
      elapsed += Platform::Time::DeltaTime();
      place();
      co_await Platform::EndOfFrame{};
    }
    ShowBlick(false);
    co_await Platform::WaitSeconds{_hideDuration};
  }
}

}  // namespace Velmoor::Lib::Cameras
