#pragma once
// The 2D physics world of one engine: a Box2D world plus what the engine's semantics add on top
// (static colliders, transform sync, the layer matrix, per collider-pair messages, effectors,
// move-position steps). Physics module only. Its sources go by concern: the world's set-up, sync
// and step (PhysicsWorld2D.cpp), bodies (…Bodies.cpp), colliders' shapes and the queries
// (…Shapes.cpp), contacts and messages (…Contacts.cpp), joints (…Joints.cpp).
//
// Changes made by components (enable, shape settings, transforms) are applied lazily, by Sync,
// before each step and each query. Messages are queued while Box2D steps and delivered after the
// step; contacts that end because a collider or body leaves the world are delivered at once
// (or, when that happens during a delivery, later in the same delivery).
//
// Box2D makes contacts only where a dynamic body takes part. Pairs of a kinematic body and a
// static collider or another kinematic body are found after each step by the world itself
// (…Kinematic.cpp): a trigger pair always, a solid pair when a kinematic side asks for full
// kinematic contacts. Such a pair is "overlapping" rather than "touching"; both count as in
// contact, and a pair passes from one to the other without an exit when a body changes type.

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <utility>
#include <vector>

#include "platform/engine/math/Ray.h"
#include "platform/engine/math/Vector2.h"
#include "platform/physics/2d/Collision2D.h"
#include "platform/physics/2d/RaycastHit2D.h"
#include "platform/physics/detail/ContactEvent.h"

namespace Platform {
class Collider2D;
class GameObject;
class Joint2D;
class Rigidbody2D;
class Transform;
}  // namespace Platform

namespace Platform::detail {

struct QueryFilter2D {
  int layerMask = ~0;
  float minDepth = 0, maxDepth = 0;
  bool hitTriggers = true;
};

class PhysicsWorld2D {
 public:
  PhysicsWorld2D();
  ~PhysicsWorld2D();
  PhysicsWorld2D(const PhysicsWorld2D&) = delete;
  PhysicsWorld2D& operator=(const PhysicsWorld2D&) = delete;

  // ---- settings ----
  b2Vec2 gravity{0.0f, -9.81f};
  int velocityIterations = 8;
  int positionIterations = 3;
  bool queriesHitTriggers = true;
  bool queriesStartInColliders = true;
  bool autoSimulation = true;

  void IgnoreLayerCollision(int layer1, int layer2, bool ignore);
  bool GetIgnoreLayerCollision(int layer1, int layer2) const;
  void IgnoreCollision(const Collider2D* a, const Collider2D* b, bool ignore);
  bool GetIgnoreCollision(const Collider2D* a, const Collider2D* b) const;

  // ---- components ----
  void AddCollider(Collider2D* collider);
  void RemoveCollider(Collider2D* collider);
  void ForgetCollider(const Collider2D* collider);  // destroyed: its ignore pairs go
  void AddBody(Rigidbody2D* body);
  void RemoveBody(Rigidbody2D* body);
  void AddJoint(Joint2D* joint);
  void RemoveJoint(Joint2D* joint);
  // A body setting that Box2D holds changed; applied now when the body exists.
  void ApplyBodySettings(Rigidbody2D* body);
  void ApplyBodyType(Rigidbody2D* body);
  void ApplySimulated(Rigidbody2D* body);
  void MarkMassDirty(Rigidbody2D* body) const;

  // Brings Box2D up to date with the components (see the file comment). `full` also rechecks
  // which body carries each collider (the hierarchy may have changed).
  void Sync(bool full);
  void Step(float dt);

  // ---- queries ----
  // Every collider hit by distance, or only the nearest.
  std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                       const QueryFilter2D& filter, bool nearestOnly = false);
  std::vector<RaycastHit2D> CircleCastAll(Vector2 origin, float radius, Vector2 direction,
                                          float distance, const QueryFilter2D& filter);
  std::vector<Ref<Collider2D>> OverlapPointAll(Vector2 point, const QueryFilter2D& filter);
  // Against a circle (vertexCount 0) or a convex polygon given in world space.
  std::vector<Ref<Collider2D>> OverlapShapeAll(const b2Shape& shape, const QueryFilter2D& filter);
  std::vector<RaycastHit2D> RayIntersectionAll(const Ray& ray, float distance,
                                               const QueryFilter2D& filter);
  bool ColliderOverlapsPoint(const Collider2D* collider, Vector2 point);
  // Every other collider whose shapes overlap the collider's, by depth.
  std::vector<Ref<Collider2D>> OverlapColliderAll(const Collider2D* collider,
                                                  const QueryFilter2D& filter);

  // ---- contacts (as of the last step) ----
  bool IsTouching(const Collider2D* a, const Collider2D* b) const;
  // Every collider touching `collider` (or any collider carried by `body`), once each.
  void TouchingColliders(const Collider2D* collider, std::vector<Ref<Collider2D>>& out) const;
  void TouchingColliders(const Rigidbody2D* body, std::vector<Ref<Collider2D>>& out) const;
  void ContactPoints(const Collider2D* collider, std::vector<ContactPoint2D>& out) const;
  void ContactPoints(const Rigidbody2D* body, std::vector<ContactPoint2D>& out) const;
  void AttachedColliders(const Rigidbody2D* body, std::vector<Ref<Collider2D>>& out) const;

  // ---- Box2D callbacks ----
  void OnBeginContact(b2Contact* contact);
  void OnEndContact(b2Contact* contact);
  void OnPreSolve(b2Contact* contact);
  bool OnShouldCollide(b2Fixture* a, b2Fixture* b) const;
  void OnJointGoodbye(b2Joint* joint);

  // Delivers the queued messages unless a step or a delivery is under way.
  void Flush();
  // Through handles kept on the components' slots (the per-query sync reads them often).
  static Transform* TransformOf(const Collider2D* collider);
  static Transform* TransformOf(const Rigidbody2D* body);
  static int LayerOf(const Collider2D* collider);
  static float DepthOf(const Collider2D* collider);

  // A body was moved outside a step.
  void Moved() noexcept { extentValid_ = false; }

 private:
  struct Listener;
  struct PairKey {
    int a = 0, b = 0;  // instance ids, a < b
    auto operator<=>(const PairKey&) const = default;
  };
  struct Pair {
    Collider2D* a = nullptr;  // lower instance id
    Collider2D* b = nullptr;
    bool trigger = false;
    int touching = 0;          // touching fixture contacts
    bool overlapping = false;  // found by the kinematic pass in the last step
    bool limbo = false;        // lost its contacts to a rebuild; ends unless they come back
    std::uint64_t enteredStep = 0;
    std::vector<ContactPoint2D> points;  // the kinematic pass's, normals from a to b
    bool InContact() const noexcept { return touching > 0 || overlapping; }
  };
  using Event = ContactEvent<Collider2D, Vector2, ContactPoint2D>;

  static Collider2D* ColliderOf(const b2Fixture* fixture);
  static PairKey KeyOf(const Collider2D* a, const Collider2D* b);
  Rigidbody2D* FindCarrier(const Collider2D* collider) const;
  void SanitizeBody(Rigidbody2D* body);
  void CreateBody(Rigidbody2D* body);
  void DestroyBody(Rigidbody2D* body);
  void Rebuild(Collider2D* collider);
  void DestroyFixtures(Collider2D* collider, bool suppressExits);
  void DestroyOwnBody(Collider2D* collider);
  void ApplyMass(Rigidbody2D* body);
  void BuildJoint(Joint2D* joint);
  void DestroyJoint(Joint2D* joint);
  void ApplyEffectors();
  void BeforeStep(float dt);
  void AfterStep();
  void WriteTransform(Rigidbody2D* body);
  void EndPairsOf(const Collider2D* collider);
  // The kinematic pass: pairs Box2D leaves out (see the file comment), entered and exited.
  void UpdateKinematicContacts();
  // A pair of the pass whose shapes still overlap now that one side is dynamic: Box2D goes on
  // with it from the next step.
  bool HandedToBox2D(const Pair& pair) const;

  Pair& PairFor(Collider2D* a, Collider2D* b);
  void Queue(ContactPhase phase, const Pair& pair, const b2Contact* contact);
  void CollectContacts(const Pair& pair, Event& event) const;
  void Deliver(const Event& event);

  bool Accepts(const Collider2D* collider, const QueryFilter2D& filter) const;
  // How far an unbounded query from `origin` must reach to pass every fixture.
  float ReachFrom(Vector2 origin);
  static void SortByDistance(std::vector<RaycastHit2D>& hits);
  static void SortByDepth(std::vector<Ref<Collider2D>>& colliders);

  std::unique_ptr<Listener> listener_;
  std::unique_ptr<b2World> world_;
  b2Body* ground_ = nullptr;
  std::vector<Collider2D*> colliders_;
  std::vector<Rigidbody2D*> bodies_;
  std::vector<Joint2D*> joints_;
  std::uint32_t layerMasks_[32];
  std::set<PairKey> ignoredPairs_;
  std::map<PairKey, Pair> pairs_;
  std::deque<Event> queue_;
  b2AABB extent_;  // around every fixture, for unbounded queries
  bool extentValid_ = false;
  std::uint64_t stepIndex_ = 0;
  bool attachmentsDirty_ = false;
  bool stepping_ = false;
  bool dispatching_ = false;
  int suppressExits_ = 0;
};

}  // namespace Platform::detail
