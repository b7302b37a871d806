#pragma once
// What the 2D and 3D physics worlds share in delivering their messages: calling one on every
// receiver of an object, and draining a world's queue without re-entering it. Physics module only.

#include <deque>
#include <exception>
#include <utility>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MonoBehaviour.h"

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

}  // namespace Platform::detail
