/*
 * Ties a 2D collider to the physics world and answers questions about its shapes and contacts.
 * Enabling adds it to the world, disabling removes it and destruction makes the world forget it,
 * while setters that affect the shapes just flag them in slot_. Bounds and the overlap tests give
 * an empty answer unless slot_.registered is set; the touching tests need only an existing world.
 * The contact, collision and hit types at the end find their bodies through the colliders they
 * hold.
 */
#include "platform/physics/2d/Collider2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/Errors.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Collision2D.h"
#include "platform/physics/2d/Rigidbody2D.h"
#include "platform/physics/detail/Finite.h"
#include "platform/physics/detail/PhysicsContext.h"
#include "platform/physics/2d/detail/PhysicsWorld2D.h"
#include "platform/physics/2d/detail/Shapes2D.h"

namespace Platform {

void PhysicsMaterial2D::SetFriction(float value) {
  // NaN < 0 is false, so the isfinite test is what keeps NaN out. There is no upper limit.
  if (!std::isfinite(value) || value < 0) {
    Debug::LogError("PhysicsMaterial2D friction must be finite and >= 0.", this);
    return;
  }
  friction_ = value;
}

void PhysicsMaterial2D::SetBounciness(float value) {
  if (!std::isfinite(value) || value < 0) {
    Debug::LogError("PhysicsMaterial2D bounciness must be finite and >= 0.", this);
    return;
  }
  bounciness_ = value;
}

void Collider2D::OnEnable() { detail::CurrentPhysics2D().AddCollider(this); }

void Collider2D::OnDisable() {
  // The world may be absent here, and then there is nothing to leave.
  if (detail::PhysicsWorld2D* world = detail::ExistingPhysics2D()) world->RemoveCollider(this);
}

void Collider2D::OnDestroy() {
  if (detail::PhysicsWorld2D* world = detail::ExistingPhysics2D()) world->ForgetCollider(this);
}

// Sets a flag and does no rebuilding itself, so several setters called in a row can share one
// rebuild.
void Collider2D::MarkShapesDirty() { slot_.dirty = true; }

void Collider2D::SetIsTrigger(bool value) {
  // Setting the same value again returns early and so causes no rebuild.
  if (isTrigger_ == value) return;
  isTrigger_ = value;
  MarkShapesDirty();
}

void Collider2D::SetOffset(const Vector2& value) {
  if (!detail::IsFinite(value)) {
    Debug::LogError("Collider2D offset must be finite.", this);
    return;
  }
  offset_ = value;
  MarkShapesDirty();
}

void Collider2D::SetDensity(float value) {
  if (!std::isfinite(value) || value < 0) {
    Debug::LogError("Collider2D density must be finite and >= 0.", this);
    return;
  }
  density_ = value;
  MarkShapesDirty();
}

void Collider2D::SetUsedByEffector(bool value) { usedByEffector_ = value; }

void Collider2D::SetSharedMaterial(Ref<PhysicsMaterial2D> material) {
  // A null material is accepted: Friction() and Bounciness() then fall back to their defaults.
  sharedMaterial_ = material;
  MarkShapesDirty();
}

float Collider2D::Friction() const { return sharedMaterial_ ? sharedMaterial_->Friction() : 0.4f; }

float Collider2D::Bounciness() const {
  return sharedMaterial_ ? sharedMaterial_->Bounciness() : 0.0f;
}

Ref<Rigidbody2D> Collider2D::AttachedRigidbody() const {
  // Outside the world the slot is not consulted and the hierarchy is searched instead. Inside it,
  // Sync must come before the read of slot_.attached, which the world maintains.
  if (!slot_.registered) return GetComponentInParent<Rigidbody2D>();
  detail::CurrentPhysics2D().Sync(false);
  return Ref<Rigidbody2D>(slot_.attached);
}

Platform::Bounds Collider2D::Bounds() const {
  if (!slot_.registered) return {};
  Ref<Platform::Transform> t = Transform();
  std::vector<detail::Primitive2D> local;
  // Built afresh from the current settings and transform, so the box is right even while the
  // shapes are still marked dirty.
  AppendShapes(local);
  auto shapes = detail::TransformShapes(local, detail::WorldAffine(t->LocalToWorldMatrix()));
  Vector3 position = t->Position();
  // Without this exit the loop would leave lo at +infinity and hi at -infinity, and the box would
  // be meaningless.
  if (shapes.empty()) return {position, Vector3::Zero()};
  Vector2 lo = Vector2::PositiveInfinity(), hi = Vector2::NegativeInfinity();
  for (const auto& s : shapes) {
    float r = s.radius;
    for (int i = 0; i < s.count; ++i) {
      // Each point is widened by the radius on both axes: a world circle of radius 0.5 at (2, 1)
      // gives x 1.5 to 2.5 and y 0.5 to 1.5. The box is flat in z.
      lo = Vector2::Min(lo, s.points[i] - Vector2(r, r));
      hi = Vector2::Max(hi, s.points[i] + Vector2(r, r));
    }
  }
  Platform::Bounds bounds;
  bounds.SetMinMax({lo.x, lo.y, position.z}, {hi.x, hi.y, position.z});
  return bounds;
}

int Collider2D::OverlapCollider(std::vector<Ref<Collider2D>>& results,
                                std::size_t maxResults) const {
  results.clear();
  if (!slot_.registered) return 0;
  detail::PhysicsWorld2D& world = detail::CurrentPhysics2D();
  // The mask and the range are wide open; only the trigger setting of the world can narrow the
  // search.
  results = world.OverlapColliderAll(
      this, {~0, -std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity(),
             world.queriesHitTriggers});
  // The cap is applied after the full search, so it limits the output and not the work: 5 hits
  // with a cap of 2 keep the first 2 and return 2.
  if (results.size() > maxResults) results.resize(maxResults);
  return static_cast<int>(results.size());
}

bool Collider2D::OverlapPoint(const Vector2& point) const {
  if (!slot_.registered) return false;
  return detail::CurrentPhysics2D().ColliderOverlapsPoint(this, point);
}

bool Collider2D::IsTouching(const Ref<Collider2D>& other) const {
  detail::PhysicsWorld2D* world = detail::ExistingPhysics2D();
  return world != nullptr && other && world->IsTouching(this, other.Get());
}

bool Collider2D::IsTouchingLayers(int layerMask) const {
  std::vector<Ref<Collider2D>> touching;
  GetContacts(touching);
  return std::any_of(touching.begin(), touching.end(), [&](const Ref<Collider2D>& c) {
    // A layer is a bit position: layer 3 tests bit value 8, so mask 8 or 12 matches and mask 4
    // does not. Null references are skipped before the layer is read.
    return c && (layerMask & (1 << c->GameObject()->Layer())) != 0;
  });
}

int Collider2D::GetContacts(std::vector<Ref<Collider2D>>& colliders) const {
  colliders.clear();
  if (detail::PhysicsWorld2D* world = detail::ExistingPhysics2D())
    world->TouchingColliders(this, colliders);
  return static_cast<int>(colliders.size());
}

int Collider2D::GetContacts(std::vector<ContactPoint2D>& contacts) const {
  contacts.clear();
  if (detail::PhysicsWorld2D* world = detail::ExistingPhysics2D())
    world->ContactPoints(this, contacts);
  return static_cast<int>(contacts.size());
}

// ---- Collision2D, ContactPoint2D, RaycastHit2D ------------------------------------------------

namespace {
Ref<Rigidbody2D> BodyOf(const Ref<Collider2D>& collider) {
  // Looks the body up at the time of the call, so the answer can differ from the body that was
  // attached when the contact was recorded.
  return collider ? collider->AttachedRigidbody() : Ref<Rigidbody2D>();
}
}  // namespace

Ref<Rigidbody2D> ContactPoint2D::Rigidbody() const { return BodyOf(collider_); }
Ref<Rigidbody2D> ContactPoint2D::OtherRigidbody() const { return BodyOf(otherCollider_); }
Ref<Rigidbody2D> Collision2D::Rigidbody() const { return BodyOf(collider_); }
Ref<Rigidbody2D> Collision2D::OtherRigidbody() const { return BodyOf(otherCollider_); }

Ref<GameObject> Collision2D::GameObject() const {
  // The body comes first, so a hit on a child collider reports the object that carries the body.
  if (Ref<Rigidbody2D> body = Rigidbody()) return body->GameObject();
  return collider_ ? collider_->GameObject() : Ref<Platform::GameObject>();
}

Ref<Transform> Collision2D::Transform() const {
  Ref<Platform::GameObject> object = GameObject();
  return object ? object->Transform() : Ref<Platform::Transform>();
}

const ContactPoint2D& Collision2D::GetContact(int index) const {
  // The sign is checked before the cast below, which would turn -1 into a huge index. With 3
  // contacts 0 to 2 pass; with none every index throws.
  if (index < 0 || index >= ContactCount())
    throw Base::IndexOutOfRangeException("Index was outside the bounds of the contacts.");
  return contacts_[static_cast<std::size_t>(index)];
}

Ref<Rigidbody2D> RaycastHit2D::Rigidbody() const { return BodyOf(collider_); }

Ref<Transform> RaycastHit2D::Transform() const {
  // Same preference as in Collision2D: the body's transform, then the collider's, and null when
  // nothing was hit.
  if (Ref<Rigidbody2D> body = Rigidbody()) return body->Transform();
  return collider_ ? collider_->Transform() : Ref<Platform::Transform>();
}

}  // namespace Platform
