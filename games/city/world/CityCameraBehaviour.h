#pragma once
// The city camera: the child pans it by dragging a finger over the ground and enters a placement
// by tapping it; while a placement or a mini-game is shown it flies between fixed viewpoints.
// There is no zoom gesture and no inertia: the camera moves only while the finger moves.
//
// Each frame (LateUpdate, after every other update) with input on: the touch point is where the
// pointer's ray meets the ground plane y = 0. A press that begins on a placement's touch collider
// enters that placement when the finger is lifted (also after a drag, one frame later); a press
// that began elsewhere never does. While pressed with drag on, the camera moves by the horizontal
// offset that keeps the ground point under the finger; a move that would show anything off the
// terrain collider in one of the four screen corners is refused for that frame.
//
// The flights tween the position, the rotation (Euler angles, made positive) and the field of
// view together with the default ease; the field-of-view tween is returned, and onEnd runs when it
// completes. The city view's FlyToCamera / FlyToSettings / ZoomPlacement are these.
//
// Life: a component of the city template's camera; the city view hands it the city controller.
// Main thread only.

#include <cstdint>
#include <memory>

#include "base/Delegate.h"
#include "framework/math/geometry/CameraUtil.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/math/Plane.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tween.h"

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Platform {
class BoxCollider;
class Camera;
class GameObject;
}  // namespace Platform

namespace Velmoor::App::Citylife {

class BuildingPlacement;
class CityController;

namespace detail {
void RegisterCitylifeWorldTypes(Base::Reflection::ModuleBuilder& module);
}

class CityCameraBehaviour final : public Platform::MonoBehaviour {
 public:
  static constexpr float TouchRayLength = 999999.0f;
  static constexpr float CornerRayLength = 1000.0f;

  CityCameraBehaviour() = default;

  bool IsInputEnabled() const noexcept { return _isInputEnabled; }
  void SetIsInputEnabled(bool value) noexcept { _isInputEnabled = value; }
  bool IsDragEnabled() const noexcept { return _isDragEnabled; }
  void SetIsDragEnabled(bool value) noexcept { _isDragEnabled = value; }
  bool IsDragging() const noexcept { return _isDragging; }

  std::shared_ptr<CityController> GetCityController() const { return _cityController.lock(); }
  void SetCityController(const std::shared_ptr<CityController>& controller) {
    _cityController = controller;
  }
  // The camera on the same object, taken on wake-up.
  const Platform::Ref<Platform::Camera>& Camera() const noexcept { return _camera; }
  const Platform::Ref<Platform::BoxCollider>& TerrainCollider() const noexcept {
    return _terrainCollider;
  }
  void SetTerrainCollider(Platform::Ref<Platform::BoxCollider> collider) {
    _terrainCollider = std::move(collider);
  }
  // The placement the current press began on (none otherwise).
  const Platform::Ref<BuildingPlacement>& TouchingBuilding() const noexcept {
    return _touchingBuilding;
  }
  std::int32_t CameraZoomLevel() const noexcept { return _cameraZoomLevel; }
  // Does nothing: the city has no zoom.
  void Zoom(bool isZoomIn);

  // Both switches at once.
  void SetCameraInputEnabled(bool isEnabled) noexcept {
    _isInputEnabled = isEnabled;
    _isDragEnabled = isEnabled;
  }

  // The camera's pose now (transform matrix and field of view).
  Quarn::Engine::CameraMatrixData CurrentSettings() const;
  // Flies to the target camera's pose; returns the field-of-view tween (null without a target).
  Platform::Tween FlyToCamera(const Platform::Ref<Platform::Camera>& target, float duration,
                              Base::Action<> onEnd = {});
  // The camera component of a viewpoint object (which may be switched off).
  Platform::Tween FlyToCamera(const Platform::Ref<Platform::GameObject>& target, float duration,
                              Base::Action<> onEnd = {});
  // Flies to a saved pose: its matrix's translation and rotation, its field of view.
  Platform::Tween FlyToSettings(const Quarn::Engine::CameraMatrixData& pose, float duration,
                                Base::Action<> onEnd = {});

  // Where the ray through a screen point meets the ground plane; a ray parallel to it gives the
  // camera's own position.
  Platform::Vector3 TouchPoint(const Platform::Vector3& screenPosition) const;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void LateUpdate() override;

 private:
  friend void detail::RegisterCitylifeWorldTypes(Base::Reflection::ModuleBuilder& module);

  void CheckTap(bool pressed, bool pressBegan, const Platform::Vector3& screenPosition,
                const Platform::Vector3& touchPoint);
  void DragStep(const Platform::Vector3& screenPosition, const Platform::Vector3& touchPoint);
  bool CornersOverTerrain() const;

  // Configuration.
  Platform::Ref<Platform::BoxCollider> _terrainCollider;
  float _zoomLevelStep = 0.0f;                                     // read by nothing
  Platform::Ref<Platform::GameObject> _cityViewUiCollisionObject;  // read by nothing
  float _draggingThreshold = 0.05f;                                // read by nothing
  std::int32_t _cameraZoomLevel = 0;                               // read by nothing

  bool _isInputEnabled = false;
  bool _isDragEnabled = false;
  std::weak_ptr<CityController> _cityController;
  Platform::Ref<Platform::Camera> _camera;
  Platform::Plane _terrainPlane{Platform::Vector3(0.0f, 1.0f, 0.0f), 0.0f};
  Platform::Vector3 _dragStartWorld;
  bool _isDragging = false;
  bool _isPressing = false;
  Platform::Ref<BuildingPlacement> _touchingBuilding;
  Platform::Tween _moveTween;
  Platform::Tween _rotateTween;
  Platform::Tween _fovTween;
};

}  // namespace Velmoor::App::Citylife
