#pragma once
// The 3D physics messages, delivered like the 2D ones (see IPhysicsMessages2D.h): after each 3D
// step, once per collider pair, to the behaviours of the collider's object and of its
// rigid body's object; ended contacts of a collider that leaves the world are delivered at once.
// Trigger messages need a rigid body on either side; collision messages a non-kinematic one.

#include "platform/engine/Object.h"

namespace Platform {

class Collider;
class Collision;

class IPhysicsMessages {
 public:
  virtual ~IPhysicsMessages() = default;

  virtual void OnTriggerEnter(Ref<Collider> /*other*/) {}
  virtual void OnTriggerStay(Ref<Collider> /*other*/) {}
  virtual void OnTriggerExit(Ref<Collider> /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionStay(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(const Collision& /*collision*/) {}
};

}  // namespace Platform
