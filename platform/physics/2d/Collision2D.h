#pragma once
// What a 2D collision message carries. Seen from the receiving side: Collider() is the incoming
// collider, OtherCollider() the receiver's own; normals point from the incoming collider towards
// the receiver's; RelativeVelocity() is the incoming body's velocity minus the receiver's.

#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/math/Vector2.h"

namespace Platform {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

class ContactPoint2D {
 public:
  ContactPoint2D() = default;
  ContactPoint2D(Vector2 point, Vector2 normal, float separation, float normalImpulse,
                 float tangentImpulse, Vector2 relativeVelocity, Ref<Platform::Collider2D> collider,
                 Ref<Platform::Collider2D> otherCollider)
      : point_(point),
        normal_(normal),
        relativeVelocity_(relativeVelocity),
        separation_(separation),
        normalImpulse_(normalImpulse),
        tangentImpulse_(tangentImpulse),
        collider_(collider),
        otherCollider_(otherCollider) {}

  Vector2 Point() const noexcept { return point_; }
  Vector2 Normal() const noexcept { return normal_; }
  // Negative while the shapes overlap.
  float Separation() const noexcept { return separation_; }
  float NormalImpulse() const noexcept { return normalImpulse_; }
  float TangentImpulse() const noexcept { return tangentImpulse_; }
  Vector2 RelativeVelocity() const noexcept { return relativeVelocity_; }
  Ref<Platform::Collider2D> Collider() const noexcept { return collider_; }
  Ref<Platform::Collider2D> OtherCollider() const noexcept { return otherCollider_; }
  Ref<Platform::Rigidbody2D> Rigidbody() const;
  Ref<Platform::Rigidbody2D> OtherRigidbody() const;

 private:
  Vector2 point_, normal_, relativeVelocity_;
  float separation_ = 0, normalImpulse_ = 0, tangentImpulse_ = 0;
  Ref<Platform::Collider2D> collider_, otherCollider_;
};

class Collision2D {
 public:
  Collision2D() = default;
  Collision2D(Ref<Platform::Collider2D> collider, Ref<Platform::Collider2D> otherCollider,
              std::vector<ContactPoint2D> contacts, Vector2 relativeVelocity)
      : collider_(collider),
        otherCollider_(otherCollider),
        contacts_(std::move(contacts)),
        relativeVelocity_(relativeVelocity) {}

  Ref<Platform::Collider2D> Collider() const noexcept { return collider_; }
  Ref<Platform::Collider2D> OtherCollider() const noexcept { return otherCollider_; }
  Ref<Platform::Rigidbody2D> Rigidbody() const;
  Ref<Platform::Rigidbody2D> OtherRigidbody() const;
  // The incoming rigid body's object, else the incoming collider's.
  Ref<Platform::GameObject> GameObject() const;
  Ref<Platform::Transform> Transform() const;
  // Empty in exit messages.
  const std::vector<ContactPoint2D>& Contacts() const noexcept { return contacts_; }
  int ContactCount() const noexcept { return static_cast<int>(contacts_.size()); }
  // Throws IndexOutOfRangeException outside 0 .. ContactCount() - 1.
  const ContactPoint2D& GetContact(int index) const;
  Vector2 RelativeVelocity() const noexcept { return relativeVelocity_; }

 private:
  Ref<Platform::Collider2D> collider_, otherCollider_;
  std::vector<ContactPoint2D> contacts_;
  Vector2 relativeVelocity_;
};

}  // namespace Platform
