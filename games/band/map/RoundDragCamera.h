#pragma once
// Sits on the band map's camera and turns finger drags anywhere on the screen into drag deltas in
// world units, with a linear inertia after release. It moves nothing itself: OnCameraDrag carries
// (delta, isDragging) to the map, which turns its world.
//
// Idle → dragging (begin; each step raises the world-space delta, previous point − current
// point, so a finger moving right gives a negative x) → inertia (release; every frame raises
// the last delta × a factor that starts at 1 and falls by intertiaFalloff per frame, counted in
// frames) → idle. A new drag stops the inertia at once.
//
// The drags reach it through a "DragCollider" child that covers the whole view behind all map
// content, made 0.1 s (unscaled) after every enable; an earlier one is replaced, so the camera
// keeps one.

#include "base/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tween.h"
#include "platform/ui/events/EventInterfaces.h"

namespace Platform {
class BoxCollider2D;
}

namespace Velmoor::App::Rockband {

class RoundDragCamera final : public Platform::MonoBehaviour,
                              public Platform::IBeginDragHandler,
                              public Platform::IDragHandler,
                              public Platform::IEndDragHandler {
 public:
  // (delta, isDragging).
  using DragCameraEvent = Base::Event<Platform::Vector2, bool>;

  RoundDragCamera() = default;

  DragCameraEvent OnCameraDrag;

  void OnBeginDrag(Platform::PointerEventData& eventData) override;
  void OnDrag(Platform::PointerEventData& eventData) override;
  void OnEndDrag(Platform::PointerEventData& eventData) override;

  void CreateDragCollider();
  void SetupDragCollider(const Platform::Ref<Platform::BoxCollider2D>& collider);
  // The world point of the previous screen position minus that of the current one.
  Platform::Vector3 GetDragDelta(const Platform::Vector3& currentScreenPosition,
                                 const Platform::Vector3& previousScreenPosition) const;

  float CurrentFalloff() const noexcept { return currentFalloff; }
  const Platform::Vector3& Velocity() const noexcept { return velocity; }
  const Platform::Ref<Platform::GameObject>& DragCollider() const noexcept { return dragCollider_; }

  // The document's fields.
  bool isAllowXAxisDrag = true;
  bool isAllowYAxisDrag = true;
  float intertiaFalloff = 0.02f;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  Platform::Vector3 velocity{};
  Platform::Vector3 previousScreenPosition{};
  float currentFalloff = 0.0f;
  Platform::Ref<Platform::Camera> camera_;
  Platform::Ref<Platform::GameObject> dragCollider_;
  Platform::Tween createTween_;
};

}  // namespace Velmoor::App::Rockband
