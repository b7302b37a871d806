#pragma once
// The base of the 2D joints. A joint ties the Rigidbody2D on its own object to `ConnectedBody`, or
// to a fixed point of the world when that is none. It acts while enabled and while both bodies
// exist; a joint without a Rigidbody2D on its object does nothing (logged once). Changing its
// settings remakes it before the next step.
//
// Anchors: `Anchor` is in the own object's local space; `ConnectedAnchor` in the connected
// body's local space, or in world space without a connected body. With
// `AutoConfigureConnectedAnchor` (the default for hinges; distance and spring joints start
// without it) the connected anchor is set, whenever the joint is made, to where the own anchor
// is at that moment.

#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Vector2.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/2d/detail/Physics2DSlots.h"

namespace Platform {

class Rigidbody2D;

namespace detail {
class PhysicsWorld2D;
}

class Joint2D : public Behaviour {
 public:
  Ref<Rigidbody2D> ConnectedBody() const noexcept { return connectedBody_; }
  void SetConnectedBody(Ref<Rigidbody2D> body);
  bool EnableCollision() const noexcept { return enableCollision_; }
  void SetEnableCollision(bool value);
  // The own body (the Rigidbody2D on this object).
  Ref<Rigidbody2D> AttachedRigidbody() const;

  Vector2 Anchor() const noexcept { return anchor_; }
  void SetAnchor(const Vector2& value);
  Vector2 ConnectedAnchor() const noexcept { return connectedAnchor_; }
  void SetConnectedAnchor(const Vector2& value);
  bool AutoConfigureConnectedAnchor() const noexcept { return autoConfigureConnectedAnchor_; }
  void SetAutoConfigureConnectedAnchor(bool value);

  // Whether the physics world holds the joint now.
  bool IsActiveInWorld() const noexcept { return slot_.joint != nullptr; }

 protected:
  explicit Joint2D(bool autoConfigureConnectedAnchor)
      : autoConfigureConnectedAnchor_(autoConfigureConnectedAnchor) {}

  void OnEnable() override;
  void OnDisable() override;

  void MarkDirty();
  // Makes the Box2D joint; `build` has the anchors resolved. Distance-based joints may read and
  // store their auto-configured distance here.
  virtual b2Joint* CreateJoint(const detail::JointBuild2D& build) = 0;
  b2Joint* NativeJoint() const noexcept { return slot_.joint; }

 private:
  friend void RegisterPhysicsTypes(Base::Reflection::Registry& registry);
  friend class detail::PhysicsWorld2D;

  Ref<Rigidbody2D> connectedBody_;
  bool enableCollision_ = false;
  Vector2 anchor_;
  Vector2 connectedAnchor_;
  bool autoConfigureConnectedAnchor_ = true;
  detail::JointSlot2D slot_;
};

}  // namespace Platform
