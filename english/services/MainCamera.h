#pragma once
// The camera the English game draws with (the root UI's camera): for the game's run it also sees
// the layers "Default", "Water", "UI", "Drag", "HUD" (the market's goods once dropped) and
// "Characters", lights the scene with the content's light and sends pointer events to 2D
// colliders on the "UI" layer. Disposing gives the camera its mask back and removes the light
// and the raycaster.

#include <optional>
#include <string>

#include "framework/core/services/ServiceBase.h"
#include "platform/engine/Object.h"
#include "platform/engine/math/Vector3.h"

namespace Platform {
class Camera;
class GameObject;
class Physics2DRaycaster;
class Transform;
}  // namespace Platform

namespace Velmoor::App::Wordvale {

class MainCamera final : public Quarn::Service::ServiceBase {
 public:
  static constexpr const char* LightPath = "Assets/AssetBundle/Wordvale/General/Light.prefab";

  explicit MainCamera(Platform::Ref<Platform::Camera> camera);
  std::optional<std::string> LogName() const override { return "MainCamera"; }

  const Platform::Ref<Platform::Camera>& Camera() const noexcept { return _camera; }
  Platform::Ref<Platform::Transform> Transform() const;
  Platform::Vector3 ScreenToWorldPoint(const Platform::Vector3& position) const;
  Platform::Vector3 WorldToScreenPoint(const Platform::Vector3& position) const;
  // Back to the position of construction.
  void Reset();
  void SetOrthographicSize(float size);
  float GetOrthographicSize() const;
  float GetViewHeight() const;
  float GetViewWidth() const;

  const Platform::Ref<Platform::GameObject>& Light() const noexcept { return _light; }
  const Platform::Ref<Platform::Physics2DRaycaster>& Raycaster() const noexcept {
    return _physics2DRaycaster;
  }
  int OriginalMask() const noexcept { return _originalMask; }

 protected:
  void OnDispose() override;

 private:
  Platform::Ref<Platform::Camera> _camera;
  Platform::Vector3 _startPosition;
  Platform::Ref<Platform::GameObject> _light;
  Platform::Ref<Platform::Physics2DRaycaster> _physics2DRaycaster;
  int _originalMask = 0;
};

}  // namespace Velmoor::App::Wordvale
