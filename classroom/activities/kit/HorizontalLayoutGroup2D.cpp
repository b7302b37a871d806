/*
 * Builds and trims a centred row of template copies. AddChild derives spacing and scale from the
 * new count, and CalculatePosition turns them into x offsets for old and new children alike.
 * _childrenCount has to match the size of _children, since one drives the centring and the other
 * the placing loop.
 */
#include "classroom/activities/kit/HorizontalLayoutGroup2D.h"

#include <algorithm>
#include <string>

#include "framework/core/logging/LogUtil.h"
#include "framework/engine/EngineUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace Velmoor::App::Classroom {

Platform::Ref<Platform::GameObject> HorizontalLayoutGroup2D::AddChild(
    int index, const Platform::Ref<Platform::GameObject>& prefab) {
  if (index < 0) {
    Quarn::LogUtil::LogError(*this, "AddChild: negative index " + std::to_string(index));
    return {};
  }
  if (index < _childrenCount) {
    const Platform::Ref<Platform::Transform>& child = _children[static_cast<std::size_t>(index)];
    // A slot whose object is gone returns none; it is not filled again from the template.
    if (!child) return {};
    SetPositionAndScale(child, index);
    return child->GameObject();
  }
  if (!prefab) {
    Quarn::LogUtil::LogError(*this, "AddChild: no template");
    return {};
  }
  const int n = _childrenCount;
  // The n old children and the new one make n gaps. With _defaultStep 2 and _maxDelta 6, the fifth
  // child has n = 4, so the step is min(2, 1.5) = 1.5 and the row runs from -3 to 3; a _minStep of
  // 2 then makes the scale 0.75.
  _step = n == 0 ? _defaultStep : std::min(_defaultStep, _maxDelta / static_cast<float>(n));
  // A row refilled after its children were removed starts again at full size.
  _childScale = _step < _minStep ? Platform::Vector3::One() * (_step / _minStep)
                                 : Platform::Vector3::One();
  // Raised before PlaceAll because the centring reads it: the old children make room, then the
  // copy takes slot n.
  _childrenCount = n + 1;
  PlaceAll();
  auto copy = Platform::Object::Instantiate(prefab, Transform(), false);
  SetPositionAndScale(copy->Transform(), n);
  _children.push_back(copy->Transform());
  return copy;
}

void HorizontalLayoutGroup2D::RemoveChildren(int count) {
  if (count <= 0) return;
  const int removed = std::min(count, _childrenCount);
  for (int i = _childrenCount - removed; i < _childrenCount; ++i) {
    const auto& child = _children[static_cast<std::size_t>(i)];
    if (child) Quarn::Engine::EngineUtil::DestroyObject(child->GameObject());
  }
  _childrenCount -= removed;
  _children.resize(static_cast<std::size_t>(_childrenCount));
  PlaceAll();
}

float HorizontalLayoutGroup2D::CalculatePosition(int index) const {
  return _step * (static_cast<float>(index) - static_cast<float>(_childrenCount - 1) * 0.5f);
}

void HorizontalLayoutGroup2D::SetPositionAndScale(const Platform::Ref<Platform::Transform>& child,
                                                  int index) const {
  if (!child) return;
  child->SetLocalPosition({CalculatePosition(index), 0.0f, 0.0f});
  child->SetLocalScale(_childScale);
}

void HorizontalLayoutGroup2D::PlaceAll() const {
  for (std::size_t i = 0; i < _children.size(); ++i)
    SetPositionAndScale(_children[i], static_cast<int>(i));
}

}  // namespace Velmoor::App::Classroom
