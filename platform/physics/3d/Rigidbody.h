#pragma once
// A body of the 3D simulation, kept small: it moves the transform of its object by its velocity
// under gravity, forces and drag, turns it by its angular velocity, and is pushed out of the
// colliders it meets (bounce and sliding friction from the materials; contacts do not make it
// spin). Kinematic bodies move only by MovePosition/MoveRotation or their transform and push
// dynamic ones. The transform is the body's pose: code may move it at any time.

#include "platform/engine/Component.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/3d/detail/Physics3DSlots.h"

namespace Platform {

namespace detail {
class PhysicsWorld3D;
}

enum class ForceMode { Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 5 };

enum class RigidbodyConstraints : int {
  None = 0,
  FreezePositionX = 2,
  FreezePositionY = 4,
  FreezePositionZ = 8,
  FreezeRotationX = 16,
  FreezeRotationY = 32,
  FreezeRotationZ = 64,
  FreezePosition = 14,
  FreezeRotation = 112,
  FreezeAll = 126,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr RigidbodyConstraints operator~(RigidbodyConstraints a) {
  return static_cast<RigidbodyConstraints>(~static_cast<int>(a) & 126);
}
constexpr bool HasFlag(RigidbodyConstraints value, RigidbodyConstraints flag) {
  return (static_cast<int>(value) & static_cast<int>(flag)) != 0;
}

class Rigidbody : public Component {
 public:
  Rigidbody() = default;

  float Mass() const noexcept { return mass_; }
  // At least 1e-7.
  void SetMass(float value);
  float Drag() const noexcept { return drag_; }
  void SetDrag(float value);
  float AngularDrag() const noexcept { return angularDrag_; }
  void SetAngularDrag(float value);
  bool UseGravity() const noexcept { return useGravity_; }
  void SetUseGravity(bool value) { useGravity_ = value; }
  bool IsKinematic() const noexcept { return isKinematic_; }
  void SetIsKinematic(bool value);
  RigidbodyConstraints Constraints() const noexcept { return constraints_; }
  void SetConstraints(RigidbodyConstraints value);
  bool FreezeRotation() const noexcept {
    return (constraints_ & RigidbodyConstraints::FreezeRotation) ==
           RigidbodyConstraints::FreezeRotation;
  }
  void SetFreezeRotation(bool value);

  Vector3 Velocity() const noexcept { return velocity_; }
  void SetVelocity(const Vector3& value);
  // Radians per second, about the world axes.
  Vector3 AngularVelocity() const noexcept { return angularVelocity_; }
  void SetAngularVelocity(const Vector3& value);

  Vector3 Position() const;
  void SetPosition(const Vector3& value);
  Quaternion Rotation() const;
  void SetRotation(const Quaternion& value);
  // Applied in the next step.
  void MovePosition(const Vector3& position);
  void MoveRotation(const Quaternion& rotation);

  void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend void RegisterPhysicsTypes(Base::Reflection::Registry& registry);
  friend class detail::PhysicsWorld3D;

  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
  Vector3 velocity_;
  Vector3 angularVelocity_;
  detail::BodySlot3D slot_;
};

}  // namespace Platform
