#pragma once
// The base of the 2D colliders. A collider takes part in the 2D physics world while it is enabled
// and its object active; the nearest Rigidbody2D on its object or above it carries it, and
// without one it is static. Its shapes follow its transform (lossy scale included) and are
// rebuilt when the transform's scale, the offset or the shape settings change.

#include <cstddef>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Vector2.h"
#include "platform/physics/2d/PhysicsMaterial2D.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/2d/detail/Physics2DSlots.h"

namespace Platform {

class ContactPoint2D;
class Rigidbody2D;

namespace detail {
class PhysicsWorld2D;
}

class Collider2D : public Behaviour {
 public:
  bool IsTrigger() const noexcept { return isTrigger_; }
  void SetIsTrigger(bool value);
  Vector2 Offset() const noexcept { return offset_; }
  void SetOffset(const Vector2& value);
  // Used for the body's mass when it has UseAutoMass.
  float Density() const noexcept { return density_; }
  void SetDensity(float value);
  bool UsedByEffector() const noexcept { return usedByEffector_; }
  void SetUsedByEffector(bool value);
  Ref<PhysicsMaterial2D> SharedMaterial() const noexcept { return sharedMaterial_; }
  void SetSharedMaterial(Ref<PhysicsMaterial2D> material);
  // Of the shared material (0.4 and 0 without one).
  float Friction() const;
  float Bounciness() const;

  Ref<Rigidbody2D> AttachedRigidbody() const;
  // The world box around the shapes; empty (zero size at the origin) while the collider is not
  // in the physics world.
  Platform::Bounds Bounds() const;
  bool OverlapPoint(const Vector2& point) const;
  // Fills `results` with at most `maxResults` other colliders whose shapes overlap this one's now,
  // by depth (triggers as Physics2D's queries take them); returns the count. None while the
  // collider is not in the physics world.
  int OverlapCollider(std::vector<Ref<Collider2D>>& results, std::size_t maxResults) const;
  // Whether the two are touching now (as of the last physics step).
  bool IsTouching(const Ref<Collider2D>& other) const;
  bool IsTouchingLayers(int layerMask = ~0) const;
  // Fill `colliders` (or the contact points) with what touches this collider; returns the count.
  int GetContacts(std::vector<Ref<Collider2D>>& colliders) const;
  int GetContacts(std::vector<ContactPoint2D>& contacts) const;

 protected:
  Collider2D() = default;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Shape settings changed: the fixtures are rebuilt before the next step or query.
  void MarkShapesDirty();
  // The shapes in the collider's local plane, offset included.
  virtual void AppendShapes(std::vector<detail::Primitive2D>& out) const = 0;

 private:
  friend void RegisterPhysicsTypes(Base::Reflection::Registry& registry);
  friend class detail::PhysicsWorld2D;

  bool isTrigger_ = false;
  bool usedByEffector_ = false;
  Vector2 offset_;
  float density_ = 1.0f;
  Ref<PhysicsMaterial2D> sharedMaterial_;
  detail::ColliderSlot2D slot_;
};

}  // namespace Platform
