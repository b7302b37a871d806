/*
 * Feeds the mask controller with the collider's bounds, first at full size, then scaled by a
 * tween: Start finds the parts and calls Animate, each tween update calls DrawScaled, and the
 * closing callback calls Animate again for a new sequence.
 */
#include "shell/app/effects/CircleCameraEffect.h"

#include "platform/physics/2d/CircleCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshFilter.h"
#include "platform/tween/Tweens.h"
#include "shell/app/effects/CircleCameraEffectController.h"

namespace Velmoor::App {

CircleCameraEffect::CircleCameraEffect() = default;
CircleCameraEffect::~CircleCameraEffect() = default;

void CircleCameraEffect::Start() {
  _meshFilter = GetComponent<Platform::MeshFilter>();
  _camera = Platform::Camera::Main();
  _circleCollider2D = GetComponentInChildren<Platform::CircleCollider2D>();
  if (!_meshFilter || !_camera || !_circleCollider2D) {
    Platform::Debug::LogError(
        "CircleCameraEffect needs a mesh filter, a main camera and a child circle collider", this);
    return;
  }
  _effectController = std::make_unique<CircleCameraEffectController>(_meshFilter, _camera);
  _effectController->Draw(_circleCollider2D->Bounds());
  Animate();
}

void CircleCameraEffect::DrawScaled(float scale) {
  if (!_circleCollider2D || !_effectController) return;
  // Read anew on each update, so the hole follows a moving collider; the scaling changes this copy
  // only.
  Platform::Bounds bounds = _circleCollider2D->Bounds();
  bounds.SetExtents(bounds.Extents() * scale);
  _effectController->Draw(bounds);
}

void CircleCameraEffect::Animate() {
  pass_ = Platform::Tweens::Sequence();
  // The opening scale is 0.25 * 20 = 5, and each step starts where the one before ended: Scales 8
  // and 4 take the hole from 5 to 2, then from 2 to 1.
  float start = 20.0f;
  for (const UIZoomStep& step : ZoomSteps) {
    pass_.Append(Platform::Tweens::To([this](float v) { DrawScaled(v); }, 0.25f * start,
                                      0.25f * step.Scale, step.Duration));
    start = step.Scale;
  }
  pass_.AppendInterval(1.0f);
  pass_.AppendCallback([this] { Animate(); });
  pass_.SetTarget(Platform::Ref<Platform::Object>(this));
}

// The tween and the callback hold a bare this, so neither may run once the component is gone.
void CircleCameraEffect::OnDestroy() { pass_.Kill(); }

}  // namespace Velmoor::App
