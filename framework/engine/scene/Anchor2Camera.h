#pragma once
// Keeps its object at Offset from a corner or edge of an orthographic camera's view, every late
// frame step: from the left or right edge (Left) and the top or bottom edge, each axis only when
// it is constrained; z stays. Nothing happens while no camera is set. On a tablet, with the
// tablet settings on, the offset is the tablet offset and the object takes the tablet scale
// (x, y, 0) when it is created.

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace Base::Reflection {
class ModuleBuilder;
}
namespace Platform {
class Camera;
}
namespace Quarn {
void RegisterSceneTypes(Base::Reflection::ModuleBuilder& m);
}

namespace Velmoor::Lib::Cameras {

class Anchor2Camera : public Platform::MonoBehaviour {
 public:
  Anchor2Camera() = default;

  void SetAnchoredCamera(Platform::Ref<Platform::Camera> camera) { camera_ = camera; }
  // (offset x, offset y, 0); setting it keeps x and y and ignores z.
  Platform::Vector3 Offset() const { return {offset_.x, offset_.y, 0.0f}; }
  void SetOffset(const Platform::Vector3& offset) { offset_ = {offset.x, offset.y}; }
  bool Left() const noexcept { return left_; }
  void SetLeft(bool left) noexcept { left_ = left; }
  // The placement of the late frame step, now.
  void InvokeUpdate();

 protected:
  void Awake() override;
  void LateUpdate() override { InvokeUpdate(); }

 private:
  friend void Quarn::RegisterSceneTypes(Base::Reflection::ModuleBuilder& m);

  Platform::Ref<Platform::Camera> camera_;
  Platform::Vector2 offset_;
  bool left_ = false;
  bool top_ = false;
  bool constraintHorizontal_ = true;
  bool constraintVertical_ = true;
  bool useTabletSettings_ = false;
  Platform::Vector2 tabletOffset_;
  Platform::Vector2 tabletScale_;
};

}  // namespace Velmoor::Lib::Cameras
