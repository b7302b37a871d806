#pragma once
// The 3D physics of one engine: the registered colliders and bodies, a small simulation step
// (integrate, find contacts among all pairs, push apart, bounce, slide) and the queries.
// Physics module only.
//
// What the simulation covers: dynamic bodies against static colliders, kinematic bodies and each
// other, with sphere, capsule and box shapes on either side and mesh colliders as static ground;
// linear response only (no spin from contacts), no sleeping, no continuous collision. It is
// meant for a few bodies: every pair is tested each step.

#include <cstdint>
#include <deque>
#include <map>
#include <vector>

#include "platform/engine/math/Ray.h"
#include "platform/engine/math/Vector3.h"
#include "platform/physics/3d/Collision.h"
#include "platform/physics/3d/RaycastHit.h"
#include "platform/physics/detail/ContactEvent.h"

namespace Platform {
class Collider;
class GameObject;
class Rigidbody;
}  // namespace Platform

namespace Platform::detail {

class PhysicsWorld3D {
 public:
  PhysicsWorld3D() = default;
  PhysicsWorld3D(const PhysicsWorld3D&) = delete;
  PhysicsWorld3D& operator=(const PhysicsWorld3D&) = delete;

  Vector3 gravity{0.0f, -9.81f, 0.0f};
  bool queriesHitTriggers = true;
  bool queriesHitBackfaces = false;
  bool autoSimulation = true;

  void AddCollider(Collider* collider);
  void RemoveCollider(Collider* collider);
  void AddBody(Rigidbody* body);
  void RemoveBody(Rigidbody* body);
  Rigidbody* CarrierOf(const Collider* collider) const;

  void Step(float dt);

  std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                     bool hitTriggers);
  std::vector<Ref<Collider>> OverlapSphere(const Vector3& center, float radius, int layerMask,
                                           bool hitTriggers);

 private:
  struct PairKey {
    int a = 0, b = 0;
    auto operator<=>(const PairKey&) const = default;
  };
  struct Touch {
    Collider* a = nullptr;  // lower instance id
    Collider* b = nullptr;
    bool trigger = false;
    Vector3 normal;  // from a to b
    float depth = 0;
    Vector3 point;
    Vector3 velocityA, velocityB;
  };
  using Event = ContactEvent<Collider, Vector3, ContactPoint>;

  void UpdateShapes();
  void Integrate(Rigidbody* body, float dt);
  void Resolve(Touch& touch, Rigidbody* bodyA, Rigidbody* bodyB);
  void Queue(ContactPhase phase, const Touch& touch, bool withContact);
  void Flush();
  void Deliver(const Event& event);
  bool Accepts(const Collider* collider, int layerMask, bool hitTriggers) const;

  std::vector<Collider*> colliders_;
  std::vector<Rigidbody*> bodies_;
  std::map<PairKey, Touch> touching_;
  std::deque<Event> queue_;
  bool dispatching_ = false;
  bool stepping_ = false;
};

}  // namespace Platform::detail
