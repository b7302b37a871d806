#pragma once
// Setting one coordinate of a transform, copying a placement, and reading direct children.
// Only GetChildren checks its argument; the others expect live transforms. Main thread only.

#include <string_view>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace Quarn::Engine {

struct TransformUtil {
  // The direct children in sibling order; a Base::ArgumentNullException naming "transform" for
  // none.
  static std::vector<Platform::Ref<Platform::Transform>> GetChildren(
      const Platform::Ref<Platform::Transform>& transform);
  // The scene object of the first direct child (sibling order) of exactly that name, or none.
  static Platform::Ref<Platform::GameObject> GetChild(
      const Platform::Ref<Platform::Transform>& transform, std::string_view name);
  // The target gets the source's world position and rotation and its local scale.
  static void CopyTo(const Platform::Ref<Platform::Transform>& transform,
                     const Platform::Ref<Platform::Transform>& target);

  // One coordinate of the world position, the other two kept.
  static void SetX(const Platform::Ref<Platform::Transform>& transform, float value);
  static void SetY(const Platform::Ref<Platform::Transform>& transform, float value);
  static void SetZ(const Platform::Ref<Platform::Transform>& transform, float value);
  // One coordinate of the local position, the other two kept.
  static void SetLocalX(const Platform::Ref<Platform::Transform>& transform, float value);
  static void SetLocalY(const Platform::Ref<Platform::Transform>& transform, float value);
  static void SetLocalZ(const Platform::Ref<Platform::Transform>& transform, float value);
  static void SetLocalYZ(const Platform::Ref<Platform::Transform>& transform, float y, float z);
  static void SetLocalScaleX(const Platform::Ref<Platform::Transform>& transform, float x);
};

}  // namespace Quarn::Engine
