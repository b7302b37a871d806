/*
 * Moves a pupil once per frame through one smoothing step whose target depends on whether a stroke
 * is being drawn. FingerTarget supplies the target during a stroke and the stored rest position
 * supplies it afterwards. The velocity carries over from frame to frame and also tells Update
 * whether the glide back is still running.
 */
#include "games/colouring/drawing/EyeFingerFollower.h"

#include <limits>

#include "games/colouring/drawing/ArtgameDrawingInformer.h"
#include "games/colouring/gallery/ArtgameInformer.h"
#include "games/colouring/layers/ArtgameDrawingLayerComponent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/events/Input.h"

namespace Velmoor::App::Artgame {

namespace {
// Shorter directions count as none.
constexpr float kMinDirection = 1e-5f;
}  // namespace

void EyeFingerFollower::Start() {
  if (_pupil) {
    const Platform::Vector3 rest = _pupil->Transform()->LocalPosition();
    _initialPosition = {rest.x, rest.y};
  }
  _artgameDrawingInformer = Platform::Object::FindObjectOfType<ArtgameDrawingInformer>();
}

void EyeFingerFollower::Update() {
  if (!_artgameDrawingInformer || !_pupil) return;
  if (!_camera) {
    if (const auto root = Platform::Object::FindObjectOfType<ArtgameInformer>())
      _camera = root->Camera();
  }
  const auto layer = _artgameDrawingInformer->CurrentDrawingLayer();
  if (layer && layer->IsDrawingLine() && _camera) {
    MovePupilToward(FingerTarget());
    // A pupil that has settled at its target has zero velocity, so this flag forces the first step
    // back after the stroke.
    _wasShifted = true;
    return;
  }
  const float speedSqr = _velocity.SqrMagnitude();
  if (speedSqr > 0.0f || _wasShifted) {
    if (speedSqr > kRestSpeedSqr || _wasShifted)
      MovePupilToward({_initialPosition.x, _initialPosition.y, 0.0f});
    else
      _velocity = Platform::Vector3::Zero();
    _wasShifted = false;
  }
}

Platform::Vector3 EyeFingerFollower::FingerTarget() const {
  const Platform::Vector3 world = _camera->ScreenToWorldPoint(Platform::Input::MousePosition());
  const Platform::Vector3 local = Transform()->InverseTransformPoint(world);
  const Platform::Vector2 flat(local.x, local.y);
  const float length = flat.Magnitude();
  // Dividing by a near-zero length would give a meaningless direction, so the pupil looks straight
  // ahead.
  if (length < kMinDirection) return Platform::Vector3::Zero();
  // With a radius of 0.5, a local offset of (3, 4) has length 5 and gives (0.3, 0.4).
  return {flat.x / length * _eyeRadius, flat.y / length * _eyeRadius, 0.0f};
}

void EyeFingerFollower::MovePupilToward(const Platform::Vector3& target) {
  const auto pupil = _pupil->Transform();
  // _velocity is both read and updated here, so a change of target bends the motion instead of
  // restarting it.
  pupil->SetLocalPosition(Platform::Vector3::SmoothDamp(
      pupil->LocalPosition(), target, _velocity, _focusSpeed,
      std::numeric_limits<float>::infinity(), Platform::Time::DeltaTime()));
}

}  // namespace Velmoor::App::Artgame
