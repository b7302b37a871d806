#pragma once
// A contact message waiting for delivery, as the 2D and 3D physics worlds queue them: which
// pair, which phase, and what the collision message will carry. Physics module only.

#include <vector>

#include "platform/engine/Object.h"

namespace Platform {
class GameObject;
}

namespace Platform::detail {

enum class ContactPhase { Enter = 0, Stay = 1, Exit = 2 };

template <class Collider, class Vector, class Point>
struct ContactEvent {
  ContactPhase phase = ContactPhase::Enter;
  bool trigger = false;
  Ref<Collider> a, b;
  Ref<GameObject> carrierA, carrierB;  // objects of the bodies carrying a and b
  // Seen from a: normals point from a to b. Empty in exit messages.
  std::vector<Point> contacts;
  Vector velocityA, velocityB;
};

}  // namespace Platform::detail
