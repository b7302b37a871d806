/*
 * Reads and edits transforms through their own getters and setters and keeps no state of its own.
 * The single-axis position setters share one helper that reads the whole vector, replaces one
 * component and writes the vector back; the two-coordinate and scale setters do the same inline.
 * Child lookups walk the direct children by index and do not descend further.
 */
#include "framework/engine/TransformUtil.h"

#include "base/Errors.h"

namespace Quarn::Engine {

using Platform::Ref;
using Platform::Transform;
using Platform::Vector3;

std::vector<Ref<Transform>> TransformUtil::GetChildren(const Ref<Transform>& transform) {
  if (!transform) throw Base::ArgumentNullException("transform");
  std::vector<Ref<Transform>> children;
  children.reserve(static_cast<std::size_t>(transform->ChildCount()));
  // The result is a separate list, so a caller can reparent or destroy children while walking it
  // without shifting the indices.
  for (int i = 0; i < transform->ChildCount(); ++i) children.push_back(transform->GetChild(i));
  return children;
}

Ref<Platform::GameObject> TransformUtil::GetChild(const Ref<Transform>& transform,
                                                  std::string_view name) {
  for (int i = 0; i < transform->ChildCount(); ++i) {
    const Ref<Transform> child = transform->GetChild(i);
    if (child->Name() == name) return child->GameObject();
  }
  return nullptr;
}

void TransformUtil::CopyTo(const Ref<Transform>& transform, const Ref<Transform>& target) {
  target->SetPosition(transform->Position());
  target->SetRotation(transform->Rotation());
  // Only the local scale is copied, so the parents still count: a local scale of 2 under a parent
  // scaled 3 shows as 6, under an unscaled one as 2.
  target->SetLocalScale(transform->LocalScale());
}

namespace {

// The position (world or local) with one coordinate replaced.
void SetCoordinate(const Ref<Transform>& transform, int axis, float value, bool local) {
  // The vector is a local copy and takes effect only when written back. Axis 0 is x, 1 is y, 2 is
  // z: (1, 2, 3) with axis 1 and value 5 becomes (1, 5, 3).
  Vector3 p = local ? transform->LocalPosition() : transform->Position();
  p[axis] = value;
  if (local) {
    transform->SetLocalPosition(p);
  } else {
    transform->SetPosition(p);
  }
}

}  // namespace

void TransformUtil::SetX(const Ref<Transform>& transform, float value) {
  SetCoordinate(transform, 0, value, false);
}

void TransformUtil::SetY(const Ref<Transform>& transform, float value) {
  SetCoordinate(transform, 1, value, false);
}

void TransformUtil::SetZ(const Ref<Transform>& transform, float value) {
  SetCoordinate(transform, 2, value, false);
}

void TransformUtil::SetLocalX(const Ref<Transform>& transform, float value) {
  SetCoordinate(transform, 0, value, true);
}

void TransformUtil::SetLocalY(const Ref<Transform>& transform, float value) {
  SetCoordinate(transform, 1, value, true);
}

void TransformUtil::SetLocalZ(const Ref<Transform>& transform, float value) {
  SetCoordinate(transform, 2, value, true);
}

void TransformUtil::SetLocalYZ(const Ref<Transform>& transform, float y, float z) {
  Vector3 p = transform->LocalPosition();
  p.y = y;
  p.z = z;
  transform->SetLocalPosition(p);
}

void TransformUtil::SetLocalScaleX(const Ref<Transform>& transform, float x) {
  Vector3 s = transform->LocalScale();
  s.x = x;
  transform->SetLocalScale(s);
}

}  // namespace Quarn::Engine
