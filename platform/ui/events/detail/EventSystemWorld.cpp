#include "platform/ui/events/detail/EventSystemWorld.h"

#include "platform/engine/Engine.h"
#include "platform/ui/events/EventSystem.h"

namespace Platform::detail {

namespace {
// The frame hook owns the state; this only finds it, and expires with the engine.
std::weak_ptr<EventSystemWorld>& Slot() {
  static std::weak_ptr<EventSystemWorld> slot;
  return slot;
}
}  // namespace

EventSystemWorld& EventSystemWorld::Current() {
  if (auto world = Slot().lock()) return *world;
  Engine& engine = Engine::Current();
  auto world = std::make_shared<EventSystemWorld>();
  world->hook_ =
      engine.AddPhaseHook(Phase::EventSystem, "EventSystem", [world] { world->Dispatch(); });
  Slot() = world;
  return *world;
}

EventSystemWorld* EventSystemWorld::Existing() { return Slot().lock().get(); }

void EventSystemWorld::Dispatch() {
  if (systems.empty()) return;
  // Held by handle: a handler may destroy the event system while it dispatches.
  Ref<EventSystem> current(systems.front());
  current->Dispatch();
}

}  // namespace Platform::detail
