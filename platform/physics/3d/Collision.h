#pragma once
// What a 3D collision message carries, seen from the receiving side: Collider() is the incoming
// collider; contact normals point from it towards the receiver; RelativeVelocity() is the
// incoming body's velocity minus the receiver's.

#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/math/Vector3.h"

namespace Platform {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

class ContactPoint {
 public:
  ContactPoint() = default;
  ContactPoint(Vector3 point, Vector3 normal, float separation,
               Ref<Platform::Collider> thisCollider, Ref<Platform::Collider> otherCollider)
      : point_(point),
        normal_(normal),
        separation_(separation),
        thisCollider_(thisCollider),
        otherCollider_(otherCollider) {}

  Vector3 Point() const noexcept { return point_; }
  Vector3 Normal() const noexcept { return normal_; }
  // Negative while the shapes overlap.
  float Separation() const noexcept { return separation_; }
  Ref<Platform::Collider> ThisCollider() const noexcept { return thisCollider_; }
  Ref<Platform::Collider> OtherCollider() const noexcept { return otherCollider_; }

 private:
  Vector3 point_, normal_;
  float separation_ = 0;
  Ref<Platform::Collider> thisCollider_, otherCollider_;
};

class Collision {
 public:
  Collision() = default;
  Collision(Ref<Platform::Collider> collider, std::vector<ContactPoint> contacts,
            Vector3 relativeVelocity)
      : collider_(collider), contacts_(std::move(contacts)), relativeVelocity_(relativeVelocity) {}

  Ref<Platform::Collider> Collider() const noexcept { return collider_; }
  Ref<Platform::Rigidbody> Rigidbody() const;
  // The incoming rigid body's object, else the incoming collider's.
  Ref<Platform::GameObject> GameObject() const;
  Ref<Platform::Transform> Transform() const;
  // Empty in exit messages.
  const std::vector<ContactPoint>& Contacts() const noexcept { return contacts_; }
  int ContactCount() const noexcept { return static_cast<int>(contacts_.size()); }
  // Throws IndexOutOfRangeException outside 0 .. ContactCount() - 1.
  const ContactPoint& GetContact(int index) const;
  Vector3 RelativeVelocity() const noexcept { return relativeVelocity_; }

 private:
  Ref<Platform::Collider> collider_;
  std::vector<ContactPoint> contacts_;
  Vector3 relativeVelocity_;
};

}  // namespace Platform
