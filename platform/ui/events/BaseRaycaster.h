#pragma once
// The base of pointer raycasters: components that find what lies under a pointer in their own
// world (a canvas's graphics, 2D or 3D colliders seen through a camera). Every enabled raycaster
// takes part in EventSystem::RaycastAll.

#include <limits>
#include <string>
#include <vector>

#include "platform/engine/MonoBehaviour.h"
#include "platform/ui/events/RaycastResult.h"

namespace Platform {

class Camera;
class PointerEventData;

class BaseRaycaster : public MonoBehaviour {
 public:
  // Appends this raycaster's hits for the pointer.
  virtual void Raycast(PointerEventData& eventData,
                       std::vector<RaycastResult>& resultAppendList) = 0;
  // The camera the hits are seen through (none for a screen-space overlay).
  virtual Ref<Camera> EventCamera() const = 0;
  // Higher sorts first when hits of different raycasters are compared.
  virtual int SortOrderPriority() const { return std::numeric_limits<int>::min(); }
  virtual int RenderOrderPriority() const { return std::numeric_limits<int>::min(); }
  // The raycaster on the farthest ancestor (this one when there is none above).
  Ref<BaseRaycaster> RootRaycaster() const;
  bool IsActive() const noexcept { return IsActiveAndEnabled(); }

  std::string ToString() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Platform
