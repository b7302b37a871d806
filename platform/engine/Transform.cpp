/*
 * Stores a local placement and derives the world placement from it on demand. Setters convert
 * world input to local values, store them and call Invalidate, which marks the subtree stale;
 * getters go through UpdateCache, which brings the parent up to date first. The parent and child
 * links live in the game objects, so the hierarchy methods work on those and on the world's
 * sibling lists. The rule to keep is that everything below a stale transform is stale as well.
 */
#include "platform/engine/Transform.h"

#include <algorithm>

#include "base/Errors.h"
#include "platform/engine/ChangeCounters.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/detail/World.h"

namespace Platform {

Transform* Transform::ParentTransform() const {
  Platform::GameObject* parent = gameObject_->parent_;
  return parent != nullptr ? parent->transform_ : nullptr;
}

// The flag and the counter are updated before the early return, so a change to an already stale
// transform is still recorded. Code that alters a local value must call this, or the getters go on
// returning the old world placement.
void Transform::Invalidate() {
  hasChanged_ = true;
  ChangeCounters::PlacementChanged();
  // A stale transform's subtree is stale already: a child is only computed after its parent.
  if (dirty_) return;
  dirty_ = true;
  inverseDirty_ = true;
  for (auto& child : gameObject_->children_) child->transform_->Invalidate();
}

// Reading the parent's matrix and rotation runs the same update on the parent, so a stale chain is
// computed from the top down. The members are mutable because const getters land here.
void Transform::UpdateCache() const {
  if (!dirty_) return;
  Matrix4x4 local = Matrix4x4::TRS(ComputeLocalPosition(), localRotation_, localScale_);
  if (Transform* parent = ParentTransform()) {
    localToWorld_ = parent->LocalToWorldMatrix() * local;
    rotation_ = parent->Rotation() * localRotation_;
  } else {
    localToWorld_ = local;
    rotation_ = localRotation_;
  }
  dirty_ = false;
  // The inverse is left for WorldToLocalMatrix to compute, so callers that never ask for it do not
  // pay for it.
  inverseDirty_ = true;
  ++worldVersion_;
}

Vector3 Transform::Position() const {
  UpdateCache();
  return {localToWorld_.m03, localToWorld_.m13, localToWorld_.m23};
}

// The position is stored in the parent's space: under an unrotated, unscaled parent at (10, 0, 0),
// world (12, 0, 0) is stored as (2, 0, 0).
void Transform::SetPosition(const Vector3& position) {
  Transform* parent = ParentTransform();
  StoreLocalPosition(parent ? parent->WorldToLocalMatrix().MultiplyPoint3x4(position) : position);
  Invalidate();
}

Vector3 Transform::LocalPosition() const { return ComputeLocalPosition(); }

void Transform::SetLocalPosition(const Vector3& position) {
  StoreLocalPosition(position);
  Invalidate();
}

Quaternion Transform::Rotation() const {
  UpdateCache();
  return rotation_;
}

void Transform::SetRotation(const Quaternion& rotation) {
  Transform* parent = ParentTransform();
  // The world rotation is parent * local, so local is inverse(parent) * world.
  SetLocalRotation(parent ? Quaternion::Inverse(parent->Rotation()) * rotation : rotation);
}

void Transform::SetLocalRotation(const Quaternion& rotation) {
  localRotation_ = Quaternion::Normalize(rotation);
  Invalidate();
}

void Transform::SetLocalScale(const Vector3& scale) {
  localScale_ = scale;
  Invalidate();
}

// Exact only without shear. A child turned 90 degrees about z under a parent scaled (2, 1, 1)
// gives (1, 2, 1); at other angles the off-diagonal part is dropped.
Vector3 Transform::LossyScale() const {
  // The world matrix with its rotation taken out; its diagonal keeps the signs of the scales.
  Matrix4x4 m = Matrix4x4::Rotate(Quaternion::Inverse(Rotation())) * LocalToWorldMatrix();
  return {m.m00, m.m11, m.m22};
}

// The reference is to the cache, which a later update overwrites; copy the matrix to keep an old
// placement.
const Matrix4x4& Transform::LocalToWorldMatrix() const {
  UpdateCache();
  return localToWorld_;
}

const Matrix4x4& Transform::WorldToLocalMatrix() const {
  UpdateCache();
  if (inverseDirty_) {
    worldToLocal_ = localToWorld_.Inverse();
    inverseDirty_ = false;
  }
  return worldToLocal_;
}

// With scale 2 at (5, 0, 0) and no rotation, (1, 0, 0) becomes (7, 0, 0) as a point, (2, 0, 0) as
// a vector and (1, 0, 0) as a direction.
Vector3 Transform::TransformPoint(const Vector3& point) const {
  return LocalToWorldMatrix().MultiplyPoint3x4(point);
}
Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
  return WorldToLocalMatrix().MultiplyPoint3x4(point);
}
Vector3 Transform::TransformDirection(const Vector3& direction) const {
  return Rotation() * direction;
}
Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
  return Quaternion::Inverse(Rotation()) * direction;
}
Vector3 Transform::TransformVector(const Vector3& vector) const {
  return LocalToWorldMatrix().MultiplyVector(vector);
}
Vector3 Transform::InverseTransformVector(const Vector3& vector) const {
  return WorldToLocalMatrix().MultiplyVector(vector);
}

// A Self translation is rotated but not scaled, so its length is in world units even under a
// scaled parent.
void Transform::Translate(const Vector3& translation, Space relativeTo) {
  SetPosition(Position() +
              (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::Rotate(const Vector3& eulers, Space relativeTo) {
  Quaternion q = Quaternion::Euler(eulers);
  // Multiplying on the right turns about the object's own axes, on the left about the world's.
  if (relativeTo == Space::Self)
    SetLocalRotation(localRotation_ * q);
  else
    SetRotation(q * Rotation());
}

void Transform::Rotate(const Vector3& axis, float angle, Space relativeTo) {
  Quaternion q = Quaternion::AngleAxis(angle, axis);
  if (relativeTo == Space::Self)
    SetLocalRotation(localRotation_ * q);
  else
    SetRotation(q * Rotation());
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
  Vector3 direction = worldPosition - Position();
  // Closer than 0.00001 units there is no usable direction, so the rotation is kept.
  if (direction.SqrMagnitude() < 1e-10f) return;
  SetRotation(Quaternion::LookRotation(direction, worldUp));
}

void Transform::LookAt(const Ref<Transform>& target, const Vector3& worldUp) {
  LookAt(target->Position(), worldUp);
}

// ---- hierarchy ----------------------------------------------------------------------------

Ref<Transform> Transform::Parent() const { return Ref<Transform>(ParentTransform()); }

void Transform::SetParent(Ref<Transform> parentRef, bool worldPositionStays) {
  Transform* parent = parentRef.Get();
  Platform::GameObject* newParent = parent != nullptr ? parent->gameObject_ : nullptr;
  if (newParent == gameObject_->parent_) return;
  // Walks up from the new parent; meeting this object there means the link would close a loop, and
  // the upward walks would never end.
  for (Platform::GameObject* g = newParent; g != nullptr; g = g->parent_) {
    if (g == gameObject_) {
      Debug::LogError("Cannot make '" + gameObject_->Name() +
                          "' a child of itself or of one of its descendants.",
                      this);
      return;
    }
  }
  Vector3 position, scale;
  Quaternion rotation;
  // Must be read before the relinking below, since world values are computed through the current
  // parent.
  if (worldPositionStays) {
    position = Position();
    rotation = Rotation();
    scale = LossyScale();
  }
  detail::World& world = detail::CurrentWorld();
  bool activityChanged = world.SetParent(gameObject_, newParent, -1, false);
  // Turns the saved world values into local ones under the new parent: world scale 4 under a
  // parent scale of 2 is stored as 2. On an axis where the parent's scale is 0, the world scale is
  // stored undivided.
  if (worldPositionStays) {
    Vector3 parentScale = parent ? parent->LossyScale() : Vector3::One();
    for (int i = 0; i < 3; ++i)
      localScale_[i] = parentScale[i] != 0.0f ? scale[i] / parentScale[i] : scale[i];
    localRotation_ = Quaternion::Normalize(
        parent ? Quaternion::Inverse(parent->Rotation()) * rotation : rotation);
    StoreLocalPosition(parent ? parent->WorldToLocalMatrix().MultiplyPoint3x4(position) : position);
  }
  // The new parent may be stale while this subtree is not: invalidate it all.
  dirty_ = false;
  // The flag was cleared because Invalidate stops at a transform that is already stale.
  Invalidate();
  OnParentChanged();
  if (activityChanged) world.SyncTree(gameObject_);
}

int Transform::ChildCount() const { return static_cast<int>(gameObject_->children_.size()); }

Ref<Transform> Transform::GetChild(int index) const {
  const auto& children = gameObject_->children_;
  if (index < 0 || index >= static_cast<int>(children.size()))
    throw Base::IndexOutOfRangeException("Transform child out of bounds");
  return Ref<Transform>(children[index]->transform_);
}

// Finds the object by address with a linear search of the list that owns it.
int Transform::GetSiblingIndex() const {
  auto& list = detail::CurrentWorld().SiblingList(gameObject_);
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == gameObject_) return static_cast<int>(i);
  return 0;
}

void Transform::SetSiblingIndex(int index) {
  auto& list = detail::CurrentWorld().SiblingList(gameObject_);
  int current = GetSiblingIndex();
  // Out-of-range indexes go to the nearest end.
  index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
  if (index == current) return;
  // The index is the final position: moving A to 2 in A B C D leaves B C D after the erase, then B
  // C A D. World placement does not depend on sibling order, so no Invalidate is needed.
  std::shared_ptr<Platform::GameObject> owned = std::move(list[current]);
  list.erase(list.begin() + current);
  list.insert(list.begin() + index, std::move(owned));
  hasChanged_ = true;
  ChangeCounters::StructureChanged();
}

void Transform::SetAsLastSibling() {
  SetSiblingIndex(static_cast<int>(detail::CurrentWorld().SiblingList(gameObject_).size()) - 1);
}

namespace {
// Matches one path part per level and backtracks: for "a/b", if the first child named "a" has no
// "b", the next "a" is tried. A name that contains a slash cannot be found.
Transform* FindPath(Platform::GameObject* object, std::string_view path) {
  std::size_t slash = path.find('/');
  std::string_view head = path.substr(0, slash);
  for (int i = 0; i < object->Transform()->ChildCount(); ++i) {
    Ref<Transform> child = object->Transform()->GetChild(i);
    if (child->GameObject()->Name() != head) continue;
    if (slash == std::string_view::npos) return child.Get();
    if (Transform* found = FindPath(child->GameObject().Get(), path.substr(slash + 1)))
      return found;
  }
  return nullptr;
}
}  // namespace

Ref<Transform> Transform::Find(std::string_view name) const {
  return Ref<Transform>(FindPath(gameObject_, name));
}

bool Transform::IsChildOf(const Ref<Transform>& parent) const {
  const Transform* target = parent.Get();
  if (target == nullptr) return false;
  for (Platform::GameObject* g = gameObject_; g != nullptr; g = g->parent_)
    if (g->transform_ == target) return true;
  return false;
}

Ref<Transform> Transform::Root() const {
  Platform::GameObject* g = gameObject_;
  while (g->parent_ != nullptr) g = g->parent_;
  return Ref<Transform>(g->transform_);
}

void Transform::DetachChildren() {
  // The children are copied first because SetParent changes the list being walked.
  std::vector<Ref<Transform>> children;
  for (auto& child : gameObject_->children_) children.emplace_back(child->transform_);
  for (auto& child : children)
    if (child) child->SetParent(nullptr, true);
}

}  // namespace Platform
