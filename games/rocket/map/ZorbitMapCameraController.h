#pragma once
// The star map's orthographic camera: it looks at a point of the map plane z = 0 from one unit
// behind it and shows `zoomFactor` (its orthographic size). Gestures from the touch window move it:
// a drag follows the finger inside `lookAtBounds` and pulls at most `dragRubberOffset` beyond them,
// snapping back over 0.5 s on release; a fast short swipe (under 0.5 s, over 20 dp) flings it at
// most `maxInertiaSpeed`, fading over `inertiaFadeTime` and stopping hard at the bounds; a pinch
// scales the size, stretching at most `zoomRubberOffset` past the limits and snapping back over
// 0.5 s; the mouse wheel steps it. LockCamera flies to a planet in 1 s, unclamped, to
// `lockCameraZoomFactor`. Finger distances are in dp = pixels / (dpi / 160). Main thread only.

#include "base/Delegate.h"
#include "games/rocket/detail/ZorbitTypeParts.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Plane.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tween.h"

namespace Platform {
class Camera;
class PointerEventData;
class Transform;
}  // namespace Platform

namespace Velmoor::App::Zorbit {

struct CameraBounds {
  float minX = -5.0f;
  float maxX = 5.0f;
  float minY = -5.0f;
  float maxY = 5.0f;
};

struct CameraZoomParameters {
  float minZoomFactor = 5.0f;
  float maxZoomFactor = 15.0f;
  float touchZoomSensitivity = 1.0f;
  float mouseZoomSensitivity = 1.0f;
};

class ZorbitMapCameraController : public Platform::MonoBehaviour {
 public:
  static constexpr float SnapBackDuration = 0.5f;
  static constexpr float FlingMaxDragDuration = 0.5f;
  static constexpr float FlingMinDistanceDp = 20.0f;
  static constexpr float FlyDuration = 1.0f;

  ZorbitMapCameraController() = default;

  const Platform::Vector3& PointCameraLooksAt() const noexcept { return pointCameraLooksAt; }
  // Moves the camera to look at the point.
  void SetPointCameraLooksAt(const Platform::Vector3& point);
  float ZoomFactor() const noexcept { return zoomFactor; }
  // The camera on this object, looked up on first use.
  Platform::Ref<Platform::Camera> Camera();

  // Gestures, in screen pixels.
  void OnCameraDragStart(const Platform::Vector3& screenPosition);
  void OnCameraDrag(const Platform::Vector3& screenPosition);
  void OnCameraDragFinish(const Platform::Vector3& screenPosition);
  void OnZoomStart();
  // The finger distance over the distance when the pinch started.
  void OnZoom(float ratio);
  void OnZoomFinish();

  // Flies to look at the target (a portrait screen shows it below the centre) at
  // `lockCameraZoomFactor`, in 1 s.
  void LockCamera(const Platform::Ref<Platform::Transform>& target, Base::Action<> onComplete = {});
  // Back to the size before the last fly-to, in 1 s.
  void UnlockCamera(Base::Action<> onComplete = {});
  void CenterCamera(const Platform::Vector3& newCenter, Base::Action<> onComplete = {});
  // Drifts along the screen direction at `cameraDriftSpeed` until stopped.
  void SetCameraDrift(const Platform::Vector2& screenDirection);
  void Stop(Platform::PointerEventData& eventData);
  Platform::Vector3 ClampDrift(const Platform::Vector3& position) const;
  void ZoomIn();
  void ZoomOut();
  void ClampCameraPosition();
  Platform::Vector3 ClampCameraPosition(const Platform::Vector3& position) const;
  // The map-plane direction of a screen direction (unit; zero when degenerate).
  Platform::Vector3 ProjectScreenVectorToPlane(const Platform::Vector2& screenVector);
  // The map-plane point under a screen position; zero without a hit.
  Platform::Vector3 ScreenToPlane(const Platform::Vector3& screenPosition);
  void UpdateCameraPosition();
  static Platform::Vector2 GetGameViewSize();
  static float PXToDP(float pixels);
  static void KillTweener(Platform::Tween& tween);
  // The look-at point and the zoom tweened together over FlyDuration.
  void FlyTo(const Platform::Vector3& point, float zoom, Base::Action<> onComplete);

  // What the gestures left running, for the map and its tests.
  bool IsDragging() const noexcept { return isDragging; }
  float MoveInertiaFactor() const noexcept { return moveInertiaFactor; }
  const Platform::Vector3& MaxMoveInertia() const noexcept { return maxMoveInertia; }
  const Platform::Tween& CenteringTweener() const noexcept { return centeringTweener; }
  const Platform::Tween& ZoomInertiaTweener() const noexcept { return zoomInertiaTweener; }
  const Platform::Tween& MoveInertiaTweener() const noexcept { return moveInertiaTweener; }

  // The scene's fields.
  CameraBounds lookAtBounds;
  float maxInertiaSpeed = 15.0f;
  float intertiaSpeedModifier = 1.0f;
  float inertiaFadeTime = 1.0f;
  CameraZoomParameters zoomParameters;
  float lockCameraZoomFactor = 50.0f;
  float dragRubberOffset = 15.0f;
  float zoomRubberOffset = 1.0f;
  float dragSensitivity = 0.01f;
  float cameraDriftSpeed = 10.0f;
  Platform::Color gizmosColor{1.0f, 0.0f, 0.0f, 1.0f};
  bool showGizmos = false;

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  friend void detail::RegisterZorbitMapTypes(Base::Reflection::ModuleBuilder& module);

  void SetZoomFactor(float value);

  Platform::Vector3 pointCameraLooksAt{0.0f, 0.0f, 0.0f};
  float zoomFactor = 100.0f;
  Platform::Vector3 maxMoveInertia{};
  float moveInertiaFactor = 0.0f;
  float maxZoomInertia = 0.0f;
  float zoomInertiaFactor = 0.0f;
  Platform::Tween moveInertiaTweener;
  Platform::Tween zoomInertiaTweener;
  Platform::Tween centeringTweener;
  Platform::Vector3 dragStart{};
  Platform::Vector3 dragStartCameraPos{};
  bool isDragging = false;
  float dragStartTime = 0.0f;
  float zoomStartTime = 0.0f;
  Platform::Plane plane{Platform::Vector3{0.0f, 0.0f, 1.0f}, 0.0f};
  float startZoomValue = 0.0f;
  float oldZoomFactor = 0.0f;
  Platform::Ref<Platform::Camera> _camera;
};

}  // namespace Velmoor::App::Zorbit
