#pragma once
// Parallax layers: each late frame the layer moves by the camera's movement since the last
// frame, scaled per axis by its factors (z in full). ParallaxLayer follows the main camera from
// the moment it is enabled; ParallaxLayerComponent follows the camera given to Init.
// CameraOrthographicSizeSetter sizes its camera's view from a renderer's world width.

#include "framework/engine/scene/SceneTypes.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/math/Vector3.h"

namespace Platform {
class Camera;
class Renderer;
}  // namespace Platform

namespace Velmoor::Lib::Util {

class ParallaxLayer : public Platform::MonoBehaviour {
 public:
  ParallaxLayer() = default;

  float ParallaxFactorX = 0.0f;
  float ParallaxFactorY = 0.0f;

 protected:
  void OnEnable() override;
  void LateUpdate() override;
  // Moves by the camera's movement since the reference position, then takes the new one.
  void Follow(const Platform::Camera& camera);

  Platform::Vector3 _prevCameraPosition;
};

}  // namespace Velmoor::Lib::Util

namespace Velmoor::Zorbit::Components {

class ParallaxLayerComponent : public Lib::Util::ParallaxLayer {
 public:
  ParallaxLayerComponent() = default;

  void Init(Platform::Ref<Platform::Camera> targetCamera);

 protected:
  void OnEnable() override {}
  void LateUpdate() override;

 private:
  friend void Quarn::RegisterSceneTypes(Base::Reflection::ModuleBuilder& m);
  Platform::Ref<Platform::Camera> _targetCamera;
};

}  // namespace Velmoor::Zorbit::Components

namespace Quarn::Components {

class CameraOrthographicSizeSetter : public Platform::MonoBehaviour {
 public:
  CameraOrthographicSizeSetter() = default;

  // Orthographic size = the renderer's world width × _coef.
  void UpdateSize();

 protected:
  void Start() override { UpdateSize(); }

 private:
  friend void Quarn::RegisterSceneTypes(Base::Reflection::ModuleBuilder& m);
  Platform::Ref<Platform::Renderer> _renderer;
  float _coef = 1.0f;
};

}  // namespace Quarn::Components
