/*
 * Turns the pointer into taps and panning, and flies the camera between poses. LateUpdate finds
 * the touch point, then calls CheckTap before DragStep; the two share _isDragging and
 * _dragStartWorld, and CheckTap depends on seeing _isDragging as the previous frame left it. The
 * flights all go through FlyTo, which starts three tweens whose handles stay in fields so that
 * OnDestroy can kill them. Starting a flight does not change the input switches.
 */
#include "games/city/world/CityCameraBehaviour.h"

#include <cmath>

#include "framework/math/geometry/MatrixUtil.h"
#include "games/city/world/detail/CityWorldNeighbours.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/3d/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/events/Input.h"

namespace Velmoor::App::Citylife {

namespace {

using Platform::Vector3;

// fmod keeps the sign of its input, so negative remainders are lifted by a full turn: -30 becomes
// 330, while 725 becomes 5.
float PositiveAngle(float degrees) {
  float a = std::fmod(degrees, 360.0f);
  return a < 0.0f ? a + 360.0f : a;
}

Vector3 PositiveAngles(const Vector3& angles) {
  return {PositiveAngle(angles.x), PositiveAngle(angles.y), PositiveAngle(angles.z)};
}

}  // namespace

void CityCameraBehaviour::Awake() { _camera = GetComponent<Platform::Camera>(); }

void CityCameraBehaviour::OnDestroy() {
  _moveTween.Kill();
  _rotateTween.Kill();
  _fovTween.Kill();
}

void CityCameraBehaviour::Zoom(bool isZoomIn) { (void)isZoomIn; }

// The fallback point lies at the camera's height, not on the ground. DragStep discards the height
// of its offset, so panning is not tilted by it.
Vector3 CityCameraBehaviour::TouchPoint(const Vector3& screenPosition) const {
  if (!_camera) return Transform()->Position();
  const Platform::Ray ray = _camera->ScreenPointToRay(screenPosition);
  float enter = 0.0f;
  if (!_terrainPlane.Raycast(ray, enter)) return Transform()->Position();
  return ray.GetPoint(enter);
}

void CityCameraBehaviour::LateUpdate() {
  if (!_isInputEnabled) return;
  const bool pressed = Platform::Input::GetMouseButton(0);
  // A touched building keeps this branch running after the finger is lifted, so that CheckTap gets
  // to see the release. A press that began on no building needs no such frame.
  if (pressed || _touchingBuilding) {
    const Vector3 screen = Platform::Input::MousePosition();
    const Vector3 touch = TouchPoint(screen);
    CheckTap(pressed, Platform::Input::GetMouseButtonDown(0), screen, touch);
    if (pressed && _isDragEnabled)
      DragStep(screen, touch);
    else
      _isDragging = false;
  } else {
    _isDragging = false;
  }
}

void CityCameraBehaviour::CheckTap(bool pressed, bool pressBegan, const Vector3& screenPosition,
                                   const Vector3& touchPoint) {
  // With drag on, DragStep sets _isDragging in the press frame itself. The release frame therefore
  // returns here, LateUpdate then clears the flag, and the still set _touchingBuilding brings the
  // next frame back to enter the placement.
  if (_isDragging) return;
  if (pressBegan) {
    _isPressing = true;
    _touchingBuilding = {};
    if (auto controller = _cityController.lock(); controller && _camera)
      _touchingBuilding = detail::FindTouchedPlacement(
          *controller, _camera->ScreenPointToRay(screenPosition), TouchRayLength);
    _dragStartWorld = touchPoint;
    return;
  }
  if (!pressed && _isPressing) {
    // The press is copied and cleared before EnterPlacement runs, so code called from there finds
    // no press pending and the same press cannot enter twice.
    auto placement = _touchingBuilding;
    _touchingBuilding = {};
    _isPressing = false;
    if (auto controller = _cityController.lock(); controller && placement)
      detail::EnterPlacement(*controller, placement);
  }
}

void CityCameraBehaviour::DragStep(const Vector3& screenPosition, const Vector3& touchPoint) {
  // The first frame of a drag just fixes the ground point to hold on to; the camera moves from the
  // second frame on.
  if (!_isDragging) {
    _dragStartWorld = touchPoint;
    _isDragging = true;
    return;
  }
  auto transform = Transform();
  const Vector3 before = transform->Position();
  // If the held point is at x = 5 and the finger is now over x = 7, the offset is -2: moving the
  // camera by -2 brings x = 5 back under the finger.
  Vector3 offset = _dragStartWorld - touchPoint;
  offset.y = 0.0f;  // panning keeps the height
  transform->SetPosition(before + offset);
  // The corners can be tested only from the new pose, so the move is made first and undone if
  // refused. After a good move the held point is read again from the moved camera; after a refusal
  // it stays, so the next frame tries from the same point.
  if (CornersOverTerrain())
    _dragStartWorld = TouchPoint(screenPosition);
  else
    transform->SetPosition(before);
}

// Without a camera or a terrain collider the answer is false, which refuses every pan. A corner
// whose ray meets the terrain beyond CornerRayLength counts as off it too.
bool CityCameraBehaviour::CornersOverTerrain() const {
  if (!_camera || !_terrainCollider) return false;
  static constexpr float kCorners[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (const auto& corner : kCorners) {
    const Platform::Ray ray = _camera->ViewportPointToRay(Vector3(corner[0], corner[1], 0.0f));
    if (!detail::RaycastCollider(_terrainCollider, ray, CornerRayLength)) return false;
  }
  return true;
}

Quarn::Engine::CameraMatrixData CityCameraBehaviour::CurrentSettings() const {
  return {Transform()->LocalToWorldMatrix(), _camera ? _camera->FieldOfView() : 0.0f};
}

namespace {

// Hands the move and rotate tweens back through the references and returns the field-of-view
// tween. All three get the same duration, so onEnd on the last one marks the end of the flight.
Platform::Tween FlyTo(CityCameraBehaviour& self, Platform::Tween& move, Platform::Tween& rotate,
                      const Vector3& position, const Vector3& euler, float fov, float duration,
                      Base::Action<> onEnd) {
  auto transform = self.Transform();
  auto camera = self.Camera();
  move = Platform::Tweens::Move(transform, position, duration);
  rotate = Platform::Tweens::Rotate(transform, PositiveAngles(euler), duration);
  // The lambdas hold this reference and test it on every call, so a tween that outlasts the camera
  // reads 0 and writes nothing.
  Platform::Ref<Platform::Camera> target = camera;
  auto fovTween = Platform::Tweens::ToTarget(
      Platform::Ref<Platform::Object>(camera),
      [target] { return target ? target->FieldOfView() : 0.0f; },
      [target](float value) {
        if (target) target->SetFieldOfView(value);
      },
      fov, duration);
  if (onEnd) fovTween.OnComplete(std::move(onEnd));
  return fovTween;
}

}  // namespace

Platform::Tween CityCameraBehaviour::FlyToCamera(const Platform::Ref<Platform::Camera>& target,
                                                 float duration, Base::Action<> onEnd) {
  // No flight starts here, so onEnd is dropped without being called.
  if (!target || !_camera) return {};
  auto targetTransform = target->Transform();
  _fovTween =
      FlyTo(*this, _moveTween, _rotateTween, targetTransform->Position(),
            targetTransform->EulerAngles(), target->FieldOfView(), duration, std::move(onEnd));
  return _fovTween;
}

Platform::Tween CityCameraBehaviour::FlyToCamera(const Platform::Ref<Platform::GameObject>& target,
                                                 float duration, Base::Action<> onEnd) {
  if (!target) return {};
  // An object without a camera component passes a null target on, and the overload above returns
  // an empty tween.
  return FlyToCamera(target->GetComponent<Platform::Camera>(), duration, std::move(onEnd));
}

Platform::Tween CityCameraBehaviour::FlyToSettings(const Quarn::Engine::CameraMatrixData& pose,
                                                   float duration, Base::Action<> onEnd) {
  if (!_camera) return {};
  using Quarn::Engine::MatrixUtil;
  // Position and rotation are taken out of the matrix separately; any scale in it is ignored.
  _fovTween = FlyTo(*this, _moveTween, _rotateTween, MatrixUtil::Position(pose.TransformMatrix),
                    MatrixUtil::Rotation(pose.TransformMatrix).EulerAngles(), pose.Fov, duration,
                    std::move(onEnd));
  return _fovTween;
}

}  // namespace Velmoor::App::Citylife
