#pragma once
// The circle mask as a scene component: around the first circle collider among its children it
// draws the mask of its own mesh filter over the main camera's view and animates the hole through
// the zoom steps (from 5 to a quarter of each step's Scale, then a second's pause), pass after
// pass. The loop ends with the component: its sequence is targeted at it.

#include <memory>
#include <vector>

#include "platform/engine/MonoBehaviour.h"
#include "platform/tween/Tween.h"
#include "shell/app/ui/root/UIController.h"

namespace Platform {
class CircleCollider2D;
class MeshFilter;
class Camera;
}  // namespace Platform

namespace Velmoor::App {

class CircleCameraEffectController;

class CircleCameraEffect final : public Platform::MonoBehaviour {
 public:
  CircleCameraEffect();
  ~CircleCameraEffect() override;

  // One pass of the hole animation.
  void Animate();
  // The app configuration's zoom steps, until that configuration exists.
  std::vector<UIZoomStep> ZoomSteps;

  CircleCameraEffectController* Controller() const noexcept { return _effectController.get(); }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void DrawScaled(float scale);

  Platform::Ref<Platform::MeshFilter> _meshFilter;
  Platform::Ref<Platform::Camera> _camera;
  Platform::Ref<Platform::CircleCollider2D> _circleCollider2D;
  std::unique_ptr<CircleCameraEffectController> _effectController;
  Platform::Sequence pass_;
};

}  // namespace Velmoor::App
