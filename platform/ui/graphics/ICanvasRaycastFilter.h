#pragma once
// A component that can veto a UI raycast hit on its object and the objects below it
// (Graphic::Raycast asks every filter from the graphic up to the canvas).

#include "platform/engine/Object.h"
#include "platform/engine/math/Vector2.h"

namespace Platform {

class Camera;

class ICanvasRaycastFilter {
 public:
  virtual ~ICanvasRaycastFilter() = default;
  virtual bool IsRaycastLocationValid(const Vector2& screenPoint,
                                      const Ref<Camera>& eventCamera) = 0;
};

}  // namespace Platform
