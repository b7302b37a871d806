#pragma once
// Position, rotation and scale of a scene object, and its place in the hierarchy. Local values
// are stored; world values and matrices are cached and recomputed only after a change above.

#include <cstdint>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/math/Matrix4x4.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"

namespace Platform {

enum class Space { World, Self };

class Transform : public Component {
 public:
  Vector3 Position() const;
  void SetPosition(const Vector3& position);
  Vector3 LocalPosition() const;
  void SetLocalPosition(const Vector3& position);
  Quaternion Rotation() const;
  void SetRotation(const Quaternion& rotation);
  Quaternion LocalRotation() const noexcept { return localRotation_; }
  void SetLocalRotation(const Quaternion& rotation);
  Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
  void SetEulerAngles(const Vector3& angles) { SetRotation(Quaternion::Euler(angles)); }
  Vector3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
  void SetLocalEulerAngles(const Vector3& angles) { SetLocalRotation(Quaternion::Euler(angles)); }
  Vector3 LocalScale() const noexcept { return localScale_; }
  void SetLocalScale(const Vector3& scale);
  Vector3 LossyScale() const;

  Vector3 Right() const { return Rotation() * Vector3::Right(); }
  Vector3 Up() const { return Rotation() * Vector3::Up(); }
  Vector3 Forward() const { return Rotation() * Vector3::Forward(); }

  const Matrix4x4& LocalToWorldMatrix() const;
  const Matrix4x4& WorldToLocalMatrix() const;
  Vector3 TransformPoint(const Vector3& point) const;
  Vector3 InverseTransformPoint(const Vector3& point) const;
  // Directions are rotated only; vectors are also scaled.
  Vector3 TransformDirection(const Vector3& direction) const;
  Vector3 InverseTransformDirection(const Vector3& direction) const;
  Vector3 TransformVector(const Vector3& vector) const;
  Vector3 InverseTransformVector(const Vector3& vector) const;

  void Translate(const Vector3& translation, Space relativeTo = Space::Self);
  void Rotate(const Vector3& eulers, Space relativeTo = Space::Self);
  void Rotate(const Vector3& axis, float angle, Space relativeTo = Space::Self);
  void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::Up());
  void LookAt(const Ref<Transform>& target, const Vector3& worldUp = Vector3::Up());

  Ref<Transform> Parent() const;
  // Keeps the world placement by default; with false the local values stay. An empty parent
  // makes the object a root of its scene. Making an object its own descendant logs an error.
  void SetParent(Ref<Transform> parent, bool worldPositionStays = true);
  int ChildCount() const;
  // Throws IndexOutOfRangeException "Transform child out of bounds".
  Ref<Transform> GetChild(int index) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // A direct child by name, or a path "a/b" below this transform; inactive objects included.
  Ref<Transform> Find(std::string_view name) const;
  // True for this transform itself and for its descendants of `parent`.
  bool IsChildOf(const Ref<Transform>& parent) const;
  Ref<Transform> Root() const;
  void DetachChildren();

  // Set by every change of this transform or one above it; cleared only by the caller.
  bool HasChanged() const noexcept { return hasChanged_; }
  void SetHasChanged(bool changed) noexcept { hasChanged_ = changed; }
  // Moves each time the world placement is recomputed after a change here or above (for a rect
  // transform, also after a change of its rect): an equal version means the same placement.
  std::uint64_t WorldVersion() const {
    UpdateCache();
    return worldVersion_;
  }

 protected:
  // RectTransform derives the local position from its anchors.
  virtual Vector3 ComputeLocalPosition() const { return localPosition_; }
  virtual void StoreLocalPosition(const Vector3& position) { localPosition_ = position; }
  // Marks this subtree's cached world values stale.
  void Invalidate();
  virtual void OnParentChanged() {}
  Transform* ParentTransform() const;

  Vector3 localPosition_;
  Quaternion localRotation_ = Quaternion::Identity();
  Vector3 localScale_ = Vector3::One();

 private:
  friend class detail::World;
  friend class Platform::GameObject;
  void UpdateCache() const;

  mutable Matrix4x4 localToWorld_ = Matrix4x4::Identity();
  mutable Matrix4x4 worldToLocal_ = Matrix4x4::Identity();
  mutable Quaternion rotation_ = Quaternion::Identity();
  mutable std::uint64_t worldVersion_ = 0;
  mutable bool dirty_ = true;
  mutable bool inverseDirty_ = true;
  bool hasChanged_ = true;
};

}  // namespace Platform
