#pragma once
// What the 2D physics world keeps on its components: Box2D handles and the transform state they
// were last built from. Engine code of the physics module only.

#include <array>
#include <optional>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/math/Matrix4x4.h"
#include "platform/engine/math/Vector2.h"

class b2Body;
class b2Fixture;
class b2Joint;
class b2World;

namespace Platform {
class GameObject;
class Rigidbody2D;
class Transform;
}  // namespace Platform

namespace Platform::detail {

// x' = a*x + c*y + tx, y' = b*x + d*y + ty: a collider's local plane into a body's frame.
struct Affine2D {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  Vector2 Apply(const Vector2& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Vector2 ApplyVector(const Vector2& v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  bool NearlyEquals(const Affine2D& o) const;
  bool IsFinite() const;
};

// One shape of a collider in its local plane (before the transform is applied).
struct Primitive2D {
  enum class Kind { Circle, Polygon, Edge, Capsule };
  Kind kind = Kind::Circle;
  std::array<Vector2, 8> points{};  // polygon corners (convex), edge ends, or circle centre
  int count = 0;
  float radius = 0;
  Vector2 size;          // capsule
  bool vertical = true;  // capsule direction
};

struct ColliderSlot2D {
  bool registered = false;
  // Kept for the per-query sync; a handle goes dead if the object's transform is replaced.
  Ref<Transform> transform;
  Ref<GameObject> object;
  bool dirty = true;          // shapes or the carrying body must be rebuilt
  b2Body* body = nullptr;     // the body that carries the fixtures
  b2Body* ownBody = nullptr;  // a static body of its own when no Rigidbody2D carries it
  Rigidbody2D* attached = nullptr;
  std::vector<b2Fixture*> fixtures;
  Matrix4x4 matrix;  // the transform's matrix when last synced
  Affine2D built;    // the local-to-body map the fixtures were made with
  int layer = 0;
};

struct BodySlot2D {
  bool registered = false;
  Ref<Transform> transform;
  b2Body* body = nullptr;
  Matrix4x4 matrix;  // the transform's matrix when last synced or written
  float syncedX = 0, syncedY = 0, syncedAngle = 0;  // the body's pose after the last sync
  bool massDirty = true;
  std::optional<Vector2> movePosition;
  std::optional<float> moveRotation;  // degrees
  // Restored after a MovePosition/MoveRotation step.
  Vector2 savedVelocity;
  float savedAngularVelocity = 0;
  float savedGravityScale = 0, savedDrag = 0, savedAngularDrag = 0;
  bool moving = false;
};

// What a joint is made from: the connected body (or the world's ground) as body A, the joint's
// own body as body B, and the two anchors in world space.
struct JointBuild2D {
  b2World* world = nullptr;
  b2Body* bodyA = nullptr;
  b2Body* bodyB = nullptr;
  Vector2 anchorA, anchorB;
  bool collideConnected = false;
};

struct JointSlot2D {
  bool registered = false;
  bool dirty = true;
  b2Joint* joint = nullptr;
  bool warned = false;
};

}  // namespace Platform::detail
