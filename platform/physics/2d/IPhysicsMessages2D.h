#pragma once
// The 2D physics messages. A MonoBehaviour that implements this interface receives them for the
// colliders on its object, and for the colliders its object's Rigidbody2D carries on children.
// They are delivered after the physics step (once per collider pair and step), or at once when
// a collider stops touching because it was disabled, destroyed or deactivated. As the engine
// does, they reach every behaviour of an active object, disabled ones included, so that a
// behaviour can switch itself on in response.

#include "platform/engine/Object.h"

namespace Platform {

class Collider2D;
class Collision2D;

class IPhysicsMessages2D {
 public:
  virtual ~IPhysicsMessages2D() = default;

  virtual void OnTriggerEnter2D(Ref<Collider2D> /*other*/) {}
  virtual void OnTriggerStay2D(Ref<Collider2D> /*other*/) {}
  virtual void OnTriggerExit2D(Ref<Collider2D> /*other*/) {}
  virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
  virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}
  virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
};

}  // namespace Platform
