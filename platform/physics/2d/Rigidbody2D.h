#pragma once
// A body of the 2D physics world: it carries the colliders on its object and below it (down to
// the next Rigidbody2D), and after each physics step its transform follows it. A change of the
// transform by code moves (teleports) the body before the next step or query. Settings made
// while the object is inactive are kept and apply once the body exists.
//
// Angles are in degrees (rotation about z; angular velocity in degrees per second).

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/math/Vector2.h"
#include "platform/physics/2d/detail/Physics2DSlots.h"
#include "platform/physics/PhysicsTypes.h"

namespace Platform {

class Collider2D;
class ContactPoint2D;

namespace detail {
class PhysicsWorld2D;
}

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };
enum class ForceMode2D { Force = 0, Impulse = 1 };
enum class RigidbodySleepMode2D { NeverSleep = 0, StartAwake = 1, StartAsleep = 2 };

enum class RigidbodyConstraints2D : int {
  None = 0,
  FreezePositionX = 1,
  FreezePositionY = 2,
  FreezePosition = 3,
  FreezeRotation = 4,
  FreezeAll = 7,
};
constexpr RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
  return static_cast<RigidbodyConstraints2D>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr RigidbodyConstraints2D operator&(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
  return static_cast<RigidbodyConstraints2D>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr bool HasFlag(RigidbodyConstraints2D value, RigidbodyConstraints2D flag) {
  return (static_cast<int>(value) & static_cast<int>(flag)) != 0;
}

class Rigidbody2D : public Component {
 public:
  Rigidbody2D() = default;

  RigidbodyType2D BodyType() const noexcept { return bodyType_; }
  void SetBodyType(RigidbodyType2D type);
  bool IsKinematic() const noexcept { return bodyType_ == RigidbodyType2D::Kinematic; }
  // true: Kinematic; false: Dynamic.
  void SetIsKinematic(bool value);
  // Off: the body and its colliders leave the physics world (no contacts, no queries).
  bool Simulated() const noexcept { return simulated_; }
  void SetSimulated(bool value);
  // A kinematic body meets static colliders and other kinematic bodies through triggers only;
  // with full kinematic contacts it also gets collision messages (with contact points) from the
  // solid ones, without being pushed. Off by default; from the next step.
  bool UseFullKinematicContacts() const noexcept { return useFullKinematicContacts_; }
  void SetUseFullKinematicContacts(bool value) noexcept { useFullKinematicContacts_ = value; }

  // With UseAutoMass the mass comes from the colliders' areas and densities.
  bool UseAutoMass() const noexcept { return useAutoMass_; }
  void SetUseAutoMass(bool value);
  float Mass() const;
  // At least 0.0001; ignored (logged) when the mass is automatic.
  void SetMass(float value);
  // Rotational inertia about the centre of mass.
  float Inertia() const;
  Vector2 CenterOfMass() const;  // in the body's local frame
  Vector2 WorldCenterOfMass() const;

  Vector2 Velocity() const;
  void SetVelocity(const Vector2& value);
  float AngularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);
  float GravityScale() const noexcept { return gravityScale_; }
  void SetGravityScale(float value);
  // Linear and angular damping (>= 0).
  float Drag() const noexcept { return drag_; }
  void SetDrag(float value);
  float AngularDrag() const noexcept { return angularDrag_; }
  void SetAngularDrag(float value);
  RigidbodyConstraints2D Constraints() const noexcept { return constraints_; }
  void SetConstraints(RigidbodyConstraints2D value);
  bool FreezeRotation() const noexcept {
    return HasFlag(constraints_, RigidbodyConstraints2D::FreezeRotation);
  }
  void SetFreezeRotation(bool value);
  RigidbodySleepMode2D SleepMode() const noexcept { return sleepMode_; }
  void SetSleepMode(RigidbodySleepMode2D value);

  // The body's pose; setting it moves the body (and its transform) at once.
  Vector2 Position() const;
  void SetPosition(const Vector2& value);
  float Rotation() const;
  void SetRotation(float degrees);
  // Moves the body there during the next physics step (without gravity or drag on that step),
  // pushing what is in the way; the last call before the step wins.
  void MovePosition(const Vector2& position);
  void MoveRotation(float degrees);

  void AddForce(const Vector2& force, ForceMode2D mode = ForceMode2D::Force);
  // The force in the body's own frame.
  void AddRelativeForce(const Vector2& relativeForce, ForceMode2D mode = ForceMode2D::Force);
  void AddForceAtPosition(const Vector2& force, const Vector2& position,
                          ForceMode2D mode = ForceMode2D::Force);
  void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

  bool IsAwake() const;
  bool IsSleeping() const { return !IsAwake(); }
  void WakeUp();
  void Sleep();

  // What touches the colliders this body carries (as of the last physics step).
  int GetContacts(std::vector<Ref<Collider2D>>& colliders) const;
  int GetContacts(std::vector<ContactPoint2D>& contacts) const;
  bool IsTouching(const Ref<Collider2D>& collider) const;
  bool IsTouchingLayers(int layerMask = ~0) const;
  // The enabled colliders this body carries.
  std::vector<Ref<Collider2D>> GetAttachedColliders() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend void RegisterPhysicsTypes(Base::Reflection::Registry& registry);
  friend class detail::PhysicsWorld2D;

  // The Box2D body, made now when the object is active but no step or query has made it yet,
  // with its mass up to date.
  b2Body* EnsureBody() const;

  RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
  bool simulated_ = true;
  bool useFullKinematicContacts_ = false;
  bool useAutoMass_ = false;
  float mass_ = 1.0f;
  float gravityScale_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  RigidbodyConstraints2D constraints_ = RigidbodyConstraints2D::None;
  RigidbodySleepMode2D sleepMode_ = RigidbodySleepMode2D::StartAwake;
  // Kept while the body does not exist.
  Vector2 velocity_;
  float angularVelocity_ = 0;
  detail::BodySlot2D slot_;
};

}  // namespace Platform
