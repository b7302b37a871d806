#pragma once
// HorizontalLayoutGroup2D: a row of children centred on the group, as the crystal counters lay
// out their crystals. Each new child narrows the spacing so that the whole row spans at most
// _maxDelta, and below _minStep the children shrink in proportion instead of crowding. Removing
// children re-centres the rest with the spacing and scale in use (they are not recomputed).

#include <vector>

#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/math/Vector3.h"

namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform

namespace Velmoor::App::Classroom {

class HorizontalLayoutGroup2D : public Platform::MonoBehaviour {
 public:
  HorizontalLayoutGroup2D() = default;

  // An index below the count re-places that child and returns it; otherwise a copy of the
  // template is added as the last child, with the spacing rule. None for a negative index or a
  // missing template.
  Platform::Ref<Platform::GameObject> AddChild(int index,
                                               const Platform::Ref<Platform::GameObject>& prefab);
  // Destroys the last `count` children (at most all) and re-centres the rest.
  void RemoveChildren(int count);
  // The local x of child `index`.
  float CalculatePosition(int index) const;
  void SetPositionAndScale(const Platform::Ref<Platform::Transform>& child, int index) const;

  const std::vector<Platform::Ref<Platform::Transform>>& Children() const noexcept {
    return _children;
  }
  int ChildrenCount() const noexcept { return _childrenCount; }
  float CurrentStep() const noexcept { return _step; }
  const Platform::Vector3& ChildScale() const noexcept { return _childScale; }

  float _defaultStep = 0.0f;
  float _minStep = 0.0f;
  // The widest allowed distance between the first and the last child.
  float _maxDelta = 0.0f;
  std::vector<Platform::Ref<Platform::Transform>> _children;
  int _childrenCount = 0;
  Platform::Vector3 _childScale = Platform::Vector3::One();
  // The spacing in use.
  float _step = 0.0f;

 private:
  void PlaceAll() const;
};

}  // namespace Velmoor::App::Classroom
