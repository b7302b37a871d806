#pragma once
// The game camera's two components: DragCamera scrolls the camera when a pointer drag runs over
// empty scenery (a trigger box of the view's size behind everything catches it), ignoring drags
// while a body is dragged, and glides on after the finger lifts, its speed falling linearly by
// intertiaFalloff per frame. BorderBoundedCamera keeps the view within
// [-leftWidth/2, rightWidth/2] after every frame's updates, the left border winning when the
// view is wider than the space.

#include "games/safari/kit/BetterBehaviour.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/render/Camera.h"
#include "platform/ui/events/EventInterfaces.h"

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Velmoor::App::Safari {

class DragCamera : public BetterBehaviour,
                   public Platform::IBeginDragHandler,
                   public Platform::IDragHandler,
                   public Platform::IEndDragHandler {
 public:
  DragCamera() = default;

  // The pointer drags forwarded from the drag collider (or called directly).
  void OnBeginDrag(Platform::PointerEventData& eventData) override;
  void OnDrag(Platform::PointerEventData& eventData) override;
  void OnEndDrag(Platform::PointerEventData& eventData) override;

  const Platform::Vector3& Velocity() const noexcept { return velocity; }
  float CurrentFalloff() const noexcept { return currentFalloff; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  friend void RegisterKitCameraTypes(Base::Reflection::ModuleBuilder& module);
  void MakeDragCollider();

  bool isAllowXAxisDrag = true;
  bool isAllowYAxisDrag = true;
  float intertiaFalloff = 0.02f;
  Platform::Vector3 velocity;
  Platform::Vector2 previousScreenPosition;
  float currentFalloff = 0.0f;
  Platform::Ref<Platform::Camera> _camera;
};

class BorderBoundedCamera : public BetterBehaviour {
 public:
  BorderBoundedCamera() = default;

  float LeftWidth() const noexcept { return leftWidth; }
  float RightWidth() const noexcept { return rightWidth; }
  void SetLeftWidth(float value) noexcept { leftWidth = value; }
  void SetRightWidth(float value) noexcept { rightWidth = value; }
  // The clamp, at once.
  void ApplyBorders();

 protected:
  void Awake() override;
  void Start() override;
  void LateUpdate() override;

 private:
  friend void RegisterKitCameraTypes(Base::Reflection::ModuleBuilder& module);

  float leftWidth = 0.0f;
  float rightWidth = 0.0f;
  Platform::Ref<Platform::Camera> _camera;
};

}  // namespace Velmoor::App::Safari
