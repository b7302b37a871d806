#pragma once
// What the 2D and 3D physics worlds share in delivering their messages: calling one on every
// receiver of an object, draining a world's queue without re-entering it, and handing a contact
// to both of its sides. Physics module only.

#include <cstddef>
#include <deque>
#include <exception>
#include <optional>
#include <utility>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/physics/detail/ContactEvent.h"

namespace Platform::detail {

// Calls `f` on every message receiver of `object` (behaviours of an active object that implement
// `Receiver`); an error in one is logged and the others still run.
template <class Receiver, class F>
void DispatchTo(Ref<GameObject> object, F&& f) {
  if (!object || !object->ActiveInHierarchy()) return;
  for (auto& script : object->GetComponents<MonoBehaviour>()) {
    if (!object || !object->ActiveInHierarchy()) return;
    MonoBehaviour* behaviour = script.Get();
    auto* receiver = dynamic_cast<Receiver*>(behaviour);
    if (receiver == nullptr) continue;
    try {
      f(*receiver);
    } catch (...) {
      Debug::LogException(std::current_exception(), behaviour);
    }
  }
}

// Delivers the queued events in order, those queued by the receivers meanwhile included, unless a
// delivery is already under way (that one takes them).
template <class Event, class Deliver>
void DrainEvents(std::deque<Event>& queue, bool& dispatching, Deliver&& deliver) {
  if (dispatching) return;
  dispatching = true;
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{dispatching};
  while (!queue.empty()) {
    Event event = std::move(queue.front());
    queue.pop_front();
    deliver(event);
  }
}

// The trigger and collision messages of one interface, by ContactPhase.
template <class Receiver, class Collider, class Collision>
struct ContactMessages {
  void (Receiver::*trigger[3])(Ref<Collider>);
  void (Receiver::*collision[3])(const Collision&);
};

// One side of a contact: the receiver's own collider, the incoming one, and the sign that turns
// the event's normals (from a to b) towards the receiver.
template <class Collider, class Vector>
struct ContactSide {
  const Ref<Collider>& self;
  const Ref<Collider>& other;
  const Ref<GameObject>& carrier;
  float sign;
  Vector selfVelocity, otherVelocity;
};

// Sends `event` to a's receivers, then b's: those on the collider's object and on the object of
// the body carrying it (once when they are the same). `makeCollision(side)` builds what a
// collision message carries for that side.
template <class Receiver, class Collider, class Collision, class Vector, class Point,
          class MakeCollision>
void DeliverContact(const ContactEvent<Collider, Vector, Point>& event,
                    const ContactMessages<Receiver, Collider, Collision>& messages,
                    MakeCollision&& makeCollision) {
  using Side = ContactSide<Collider, Vector>;
  const Side sides[] = {{event.a, event.b, event.carrierA, -1.0f, event.velocityA, event.velocityB},
                        {event.b, event.a, event.carrierB, 1.0f, event.velocityB, event.velocityA}};
  const auto phase = static_cast<std::size_t>(event.phase);
  for (const Side& side : sides) {
    if (!side.self) continue;
    Ref<GameObject> objects[2] = {side.self->GameObject(), nullptr};
    if (side.carrier && side.carrier != objects[0]) objects[1] = side.carrier;
    std::optional<Collision> collision;
    if (!event.trigger) collision.emplace(makeCollision(side));
    for (const Ref<GameObject>& object : objects) {
      if (!object) continue;
      DispatchTo<Receiver>(object, [&](Receiver& r) {
        if (event.trigger)
          (r.*messages.trigger[phase])(side.other);
        else
          (r.*messages.collision[phase])(*collision);
      });
    }
  }
}

}  // namespace Platform::detail
