/*
 * Turns drags, pinches, wheel steps and fly-to requests into two values, the look-at point and the
 * orthographic size, which UpdateCameraPosition writes to the camera. Start takes both from the
 * scene. A drag or pinch needs its start call first, because later calls measure from the values
 * saved there. Tweens carry on after a gesture: centeringTweener moves the point for snap-backs
 * and flights, zoomInertiaTweener restores the size, and moveInertiaTweener fades the speed that
 * Update applies per frame. Bounds are enforced by the individual gestures, not by
 * UpdateCameraPosition, so flights may leave them.
 */
#include "games/rocket/map/ZorbitMapCameraController.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/events/Input.h"

namespace Velmoor::App::Zorbit {

namespace {

using Platform::Mathf;
using Platform::Vector2;
using Platform::Vector3;

// A unit vector, or zero for one too short to have a direction.
Vector3 MapNormalized(const Vector3& v) {
  const float length = v.Magnitude();
  return length > 1e-5f ? v / length : Vector3::Zero();
}

// The portrait screen's offset that puts a planet the camera flies to below the centre.
constexpr float kMapLockVerticalOffset = 0.74963397f;
// Used both for map distances and for orthographic size: an excess of 0.1 or less does not start a
// snap-back.
constexpr float kMapSnapTolerance = 0.1f;

}  // namespace

// Does not clamp, because the tweens use it to pass through points outside the bounds.
void ZorbitMapCameraController::SetPointCameraLooksAt(const Vector3& point) {
  pointCameraLooksAt = point;
  UpdateCameraPosition();
}

Platform::Ref<Platform::Camera> ZorbitMapCameraController::Camera() {
  // An object without a camera is searched again on each call, so callers have to handle null.
  if (!_camera) _camera = GetComponent<Platform::Camera>();
  return _camera;
}

void ZorbitMapCameraController::Start() {
  plane = Platform::Plane(Vector3{0.0f, 0.0f, 1.0f}, 0.0f);
  oldZoomFactor = zoomFactor;
  if (const auto camera = Camera()) zoomFactor = camera->OrthographicSize();
  pointCameraLooksAt = Transform()->Position();
  UpdateCameraPosition();
}

void ZorbitMapCameraController::Update() {
  const float scroll = Platform::Input::MouseScrollDelta().y;
  if (scroll > 0.0f)
    ZoomIn();
  else if (scroll < 0.0f)
    ZoomOut();
  if (moveInertiaFactor > 0.0f) {
    // The stored velocity is scaled by the fading factor: 15 units per second at factor 0.5 over a
    // 0.02 s frame moves 0.15 units.
    pointCameraLooksAt += maxMoveInertia * moveInertiaFactor * Platform::Time::DeltaTime();
    UpdateCameraPosition();
    // Clamped only while inertia runs. Clamping on every frame would undo the rubber stretch of a
    // drag and pull a locked camera back from its planet.
    ClampCameraPosition();
  }
  // Also brings to the camera the size changed by the pinch snap-back, whose setter writes only
  // zoomFactor.
  UpdateCameraPosition();
}

void ZorbitMapCameraController::OnDestroy() {
  KillTweener(moveInertiaTweener);
  KillTweener(zoomInertiaTweener);
  KillTweener(centeringTweener);
}

// Takes any size without clamping; a lock goes to 50 by default, well above the default pinch
// limit of 15.
void ZorbitMapCameraController::SetZoomFactor(float value) {
  zoomFactor = value;
  UpdateCameraPosition();
}

void ZorbitMapCameraController::OnCameraDragStart(const Vector3& screenPosition) {
  KillTweener(centeringTweener);
  // The finger and look-at positions stay fixed for the whole gesture. Each move is computed from
  // them afresh, so rounding errors do not build up.
  dragStart = screenPosition;
  dragStartCameraPos = pointCameraLooksAt;
  isDragging = true;
  dragStartTime = Platform::Time::UnscaledTime();
}

void ZorbitMapCameraController::OnCameraDrag(const Vector3& screenPosition) {
  if (!isDragging) return;
  KillTweener(centeringTweener);
  // Start minus current, so the camera moves against the finger and the map appears to move with
  // it. At 160 dpi and the default sensitivity, 300 pixels give 3 map units; at 320 dpi they give
  // 1.5.
  const Vector3 shift = dragStart - screenPosition;
  const Vector3 s{PXToDP(shift.x) * dragSensitivity, PXToDP(shift.y) * dragSensitivity, 0.0f};
  const float length = s.Magnitude();
  const Vector3 unit = length > 1e-5f ? s / length : Vector3::Zero();
  // Only the direction goes through the camera; the length is applied afterwards, so the distance
  // dragged does not depend on the zoom.
  const Vector3 w = ProjectScreenVectorToPlane(Vector2{unit.x, unit.y});
  const Vector3 target = dragStartCameraPos + w * length;
  const Vector3 clamped = ClampCameraPosition(target);
  const float overshoot = Vector3::Distance(clamped, target);
  const Vector3 direction = MapNormalized(target - dragStartCameraPos);
  // The stretch follows the drag direction and is capped. With maxX 5, a drag from x 0 towards 8
  // reaches 8, since the excess of 3 is under the default 15, while one towards 30 stops at 5 + 15
  // = 20.
  pointCameraLooksAt = clamped + direction * std::min(overshoot, dragRubberOffset);
  UpdateCameraPosition();
}

void ZorbitMapCameraController::OnCameraDragFinish(const Vector3& screenPosition) {
  if (!isDragging) return;
  KillTweener(centeringTweener);
  isDragging = false;
  const float now = Platform::Time::UnscaledTime();
  const Vector3 clamped = ClampCameraPosition(pointCameraLooksAt);
  // A release outside the bounds snaps back and returns, so it never becomes a fling.
  if (Vector3::Distance(clamped, pointCameraLooksAt) > kMapSnapTolerance) {
    const Platform::Ref<ZorbitMapCameraController> self(this);
    centeringTweener =
        Platform::Tweens::To([self] { return self ? self->pointCameraLooksAt : Vector3::Zero(); },
                             [self](Vector3 point) {
                               if (self) self->SetPointCameraLooksAt(point);
                             },
                             clamped, SnapBackDuration)
            .SetTarget(self)
            .OnComplete([self] {
              if (self) self->centeringTweener = nullptr;
            });
    return;
  }
  const float duration = now - dragStartTime;
  if (duration >= FlingMaxDragDuration) return;
  // Measured in dp without dragSensitivity, so the minimum swipe length is a physical finger
  // distance whatever the map scaling.
  const Vector3 shift = dragStart - screenPosition;
  const Vector3 s{PXToDP(shift.x), PXToDP(shift.y), 0.0f};
  if (s.Magnitude() <= FlingMinDistanceDp) return;
  const Vector3 unit = MapNormalized(s);
  const Vector3 w = ProjectScreenVectorToPlane(Vector2{unit.x, unit.y});
  // A drag finished in the frame it started has no duration to measure a speed by.
  const float speed = duration > 0.0f
                          ? Vector3::Distance(dragStartCameraPos, pointCameraLooksAt) / duration
                          : maxInertiaSpeed;
  // The speed is the map distance covered over the drag time: 2 units in 0.25 s give 8 units per
  // second, within the default cap of 15.
  maxMoveInertia = w * std::min(speed * intertiaSpeedModifier, maxInertiaSpeed);
  moveInertiaFactor = 1.0f;
  // An older fade would keep writing moveInertiaFactor alongside the new one.
  KillTweener(moveInertiaTweener);
  const Platform::Ref<ZorbitMapCameraController> self(this);
  moveInertiaTweener =
      Platform::Tweens::To([self] { return self ? self->moveInertiaFactor : 0.0f; },
                           [self](float factor) {
                             if (self) self->moveInertiaFactor = factor;
                           },
                           0.0f, inertiaFadeTime)
          .SetTarget(self)
          .OnComplete([self] {
            if (self) self->moveInertiaTweener = nullptr;
          });
}

void ZorbitMapCameraController::OnZoomStart() {
  KillTweener(centeringTweener);
  startZoomValue = zoomFactor;
  zoomStartTime = Platform::Time::UnscaledTime();
}

void ZorbitMapCameraController::OnZoom(float ratio) {
  // Written as a negated comparison so that NaN is rejected along with zero and negative ratios,
  // before the division below.
  if (!(ratio > 0.0f)) return;
  const float raw = startZoomValue / ratio;
  const float clamped =
      Mathf::Clamp(raw, zoomParameters.minZoomFactor, zoomParameters.maxZoomFactor);
  // With limits 5 and 15 and a start size of 10, a ratio of 0.5 asks for 20. That clamps to 15,
  // the excess of 5 is cut to the default stretch of 1, and the size becomes 16. A ratio of 2
  // gives 5, with no excess.
  const float over = Mathf::Clamp(raw - clamped, -zoomRubberOffset, zoomRubberOffset);
  zoomFactor = std::fabs(over) > kMapSnapTolerance ? clamped + over : clamped;
  UpdateCameraPosition();
}

void ZorbitMapCameraController::OnZoomFinish() {
  KillTweener(centeringTweener);
  KillTweener(zoomInertiaTweener);
  const float clamped =
      Mathf::Clamp(zoomFactor, zoomParameters.minZoomFactor, zoomParameters.maxZoomFactor);
  if (std::fabs(clamped - zoomFactor) <= kMapSnapTolerance) return;
  const Platform::Ref<ZorbitMapCameraController> self(this);
  zoomInertiaTweener = Platform::Tweens::To([self] { return self ? self->zoomFactor : 0.0f; },
                                            [self](float value) {
                                              if (self) self->zoomFactor = value;
                                            },
                                            clamped, SnapBackDuration)
                           .SetTarget(self);
}

void ZorbitMapCameraController::LockCamera(const Platform::Ref<Platform::Transform>& target,
                                           Base::Action<> onComplete) {
  // Without a target nothing moves and onComplete is not called.
  if (!target) return;
  // Saved for UnlockCamera; locking again replaces it with the size at that moment.
  oldZoomFactor = zoomFactor;
  const Vector2 view = GetGameViewSize();
  const float aspect = view.y > 0.0f ? view.x / view.y : 1.0f;
  const Vector3 at = target->Position();
  // Looking above the planet places it below the centre, further on narrower screens: 1080 by 1920
  // has aspect 0.5625 and shifts the point by about 2.67 units, 1920 by 1080 by about 0.84.
  const Vector3 destination{at.x, at.y + 2.0f * kMapLockVerticalOffset / aspect,
                            at.z + Transform()->LocalPosition().z};
  FlyTo(destination, lockCameraZoomFactor, std::move(onComplete));
}

void ZorbitMapCameraController::UnlockCamera(Base::Action<> onComplete) {
  // The flight's end point is the current look-at point, so only the size changes; the position
  // from before the lock is not restored.
  FlyTo(pointCameraLooksAt, oldZoomFactor, std::move(onComplete));
}

void ZorbitMapCameraController::FlyTo(const Vector3& point, float zoom, Base::Action<> onComplete) {
  // Flights, centring and the drag snap-back share this handle, so the newest one replaces
  // whichever was moving the point.
  KillTweener(centeringTweener);
  const Platform::Ref<ZorbitMapCameraController> self(this);
  centeringTweener =
      Platform::Tweens::Sequence()
          .Append(Platform::Tweens::To(
              [self] { return self ? self->pointCameraLooksAt : Vector3::Zero(); },
              [self](Vector3 value) {
                if (self) self->SetPointCameraLooksAt(value);
              },
              point, FlyDuration))
          .Join(Platform::Tweens::To([self] { return self ? self->zoomFactor : 0.0f; },
                                     [self](float value) {
                                       if (self) self->SetZoomFactor(value);
                                     },
                                     zoom, FlyDuration))
          .SetTarget(self)
          .OnComplete([onComplete = std::move(onComplete)] {
            if (onComplete) onComplete();
          });
}

void ZorbitMapCameraController::CenterCamera(const Vector3& newCenter, Base::Action<> onComplete) {
  // Inertia has to end first, or Update would keep shifting and clamping the point while the tween
  // moves it.
  moveInertiaFactor = 0.0f;
  KillTweener(moveInertiaTweener);
  KillTweener(centeringTweener);
  const Platform::Ref<ZorbitMapCameraController> self(this);
  centeringTweener =
      Platform::Tweens::To([self] { return self ? self->pointCameraLooksAt : Vector3::Zero(); },
                           [self](Vector3 point) {
                             if (self) self->SetPointCameraLooksAt(point);
                           },
                           newCenter, FlyDuration)
          .SetTarget(self)
          .OnComplete([self, onComplete = std::move(onComplete)] {
            // Cleared before the completion runs, so a new flight started from the callback keeps
            // its own handle.
            if (self) self->centeringTweener = nullptr;
            if (onComplete) onComplete();
          });
}

void ZorbitMapCameraController::SetCameraDrift(const Vector2& screenDirection) {
  // Reuses the fling's velocity and factor but starts no fade. A zero direction projects to zero
  // and gives no movement.
  maxMoveInertia = ProjectScreenVectorToPlane(screenDirection) * cameraDriftSpeed;
  moveInertiaFactor = 1.0f;
}

void ZorbitMapCameraController::Stop(Platform::PointerEventData&) {
  moveInertiaFactor = 0.0f;
  // Resetting the factor alone is not enough: a fade still running would write it again.
  KillTweener(moveInertiaTweener);
}

// Returns a velocity back towards the bounds, ten times the distance outside them. With maxX 5, x
// 5.5 gives -5, while x 5.05 is within the 0.1 tolerance and gives zero.
Vector3 ZorbitMapCameraController::ClampDrift(const Vector3& position) const {
  Vector3 correction = ClampCameraPosition(position) - position;
  correction.z = 0.0f;
  return correction.Magnitude() > 0.1f ? correction * 10.0f : Vector3::Zero();
}

// Adds one wheel step to the orthographic size, so more of the map is shown: with the defaults 5
// becomes 6, and 15 stays. The clamp at the end also brings a look-at point outside the bounds
// back in.
void ZorbitMapCameraController::ZoomIn() {
  if (zoomFactor < zoomParameters.maxZoomFactor)
    zoomFactor = Mathf::Clamp(zoomFactor + zoomParameters.mouseZoomSensitivity,
                              zoomParameters.minZoomFactor, zoomParameters.maxZoomFactor);
  UpdateCameraPosition();
  ClampCameraPosition();
}

// The reverse step, making the size smaller down to minZoomFactor, with the same clamp of the
// look-at point.
void ZorbitMapCameraController::ZoomOut() {
  if (zoomFactor > zoomParameters.minZoomFactor)
    zoomFactor = Mathf::Clamp(zoomFactor - zoomParameters.mouseZoomSensitivity,
                              zoomParameters.minZoomFactor, zoomParameters.maxZoomFactor);
  UpdateCameraPosition();
  ClampCameraPosition();
}

void ZorbitMapCameraController::ClampCameraPosition() {
  pointCameraLooksAt = ClampCameraPosition(pointCameraLooksAt);
  UpdateCameraPosition();
}

// Each axis is limited on its own and z passes through, so distances between a point and its
// clamped copy lie in the map's x and y.
Vector3 ZorbitMapCameraController::ClampCameraPosition(const Vector3& position) const {
  return {Mathf::Clamp(position.x, lookAtBounds.minX, lookAtBounds.maxX),
          Mathf::Clamp(position.y, lookAtBounds.minY, lookAtBounds.maxY), position.z};
}

Vector3 ZorbitMapCameraController::ProjectScreenVectorToPlane(const Vector2& screenVector) {
  const Vector2 view = GetGameViewSize();
  const Vector3 centre{view.x / 2.0f, view.y / 2.0f, 0.0f};
  const Vector3 c = ScreenToPlane(centre);
  // Casts two rays, through the screen centre and through the centre plus the vector, and keeps
  // the direction between the hits. A one-pixel step is enough: at size 5 on a 1920-pixel-high
  // screen it spans about 0.005 units, well above the 1e-5 cutoff.
  const Vector3 p = ScreenToPlane(centre + Vector3{screenVector.x, screenVector.y, 0.0f});
  return MapNormalized(p - c);
}

Vector3 ZorbitMapCameraController::ScreenToPlane(const Vector3& screenPosition) {
  const auto camera = Camera();
  if (!camera) return Vector3::Zero();
  const Platform::Ray ray =
      camera->ScreenPointToRay(Vector3{screenPosition.x, screenPosition.y, 0.0f});
  float enter = 0.0f;
  // The zero returned without a hit equals the map's origin, so the result alone does not tell the
  // two apart.
  return plane.Raycast(ray, enter) ? ray.GetPoint(enter) : Vector3::Zero();
}

void ZorbitMapCameraController::UpdateCameraPosition() {
  const auto camera = Camera();
  if (camera) camera->SetOrthographicSize(zoomFactor);
  const Vector3 forward =
      camera ? camera->Transform()->Forward().Normalized() : Transform()->Forward().Normalized();
  // One unit back along the view: looking at (2, 3, 0) with forward (0, 0, 1) puts the camera at
  // (2, 3, -1). Distance does not affect an orthographic view's scale; the size set above does.
  Transform()->SetPosition(pointCameraLooksAt - forward);
}

Vector2 ZorbitMapCameraController::GetGameViewSize() {
  return {static_cast<float>(Platform::Screen::Width()),
          static_cast<float>(Platform::Screen::Height())};
}

float ZorbitMapCameraController::PXToDP(float pixels) {
  const float dpi = Platform::Screen::Dpi();
  // A screen that reports no density counts as the 160 dpi baseline.
  return dpi > 0.0f ? pixels / (dpi / 160.0f) : pixels;
}

void ZorbitMapCameraController::KillTweener(Platform::Tween& tween) {
  // The check allows calls on handles that were never started or have already finished, so callers
  // need no test of their own.
  if (tween.IsActive()) tween.Kill();
}

}  // namespace Velmoor::App::Zorbit
