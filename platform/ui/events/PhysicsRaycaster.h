#pragma once
// A raycaster for 3D colliders, on a camera's object: the camera's ray through the pointer, as
// far as the camera's far plane, against the layers in both the camera's culling mask and the
// event mask. Hits are ordered by distance. Pointers outside the camera's pixel rectangle hit
// nothing.

#include "platform/engine/LayerMask.h"
#include "platform/engine/math/Ray.h"
#include "platform/ui/events/BaseRaycaster.h"
#include "platform/ui/events/EventTypes.h"

namespace Platform {

class PhysicsRaycaster : public BaseRaycaster {
 public:
  static constexpr int kNoEventMaskSet = -1;

  void Raycast(PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) override;
  // The camera on this object, else the main camera.
  Ref<Camera> EventCamera() const override;
  // The camera's depth, or 0xFFFFFF without a camera.
  virtual int Depth() const;
  int FinalEventMask() const;
  LayerMask EventMask() const noexcept { return eventMask_; }
  void SetEventMask(LayerMask mask) noexcept { eventMask_ = mask; }

 protected:
  // The ray through the pointer and the distance to the far plane along it; false without a
  // camera or outside its rectangle.
  bool ComputeRayAndDistance(const PointerEventData& eventData, Ray& ray,
                             float& distanceToClipPlane) const;

 private:
  friend void RegisterEventTypes(Base::Reflection::Registry& registry);
  LayerMask eventMask_{kNoEventMaskSet};
};

}  // namespace Platform
