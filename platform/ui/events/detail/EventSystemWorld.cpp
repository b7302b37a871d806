#include "platform/ui/events/detail/EventSystemWorld.h"

#include "platform/engine/Engine.h"
#include "platform/ui/events/EventExtensions.h"
#include "platform/ui/events/EventSystem.h"

namespace Platform {
ExtensionEntry EventSystemExtension() { return ExtensionEntry::Of<detail::EventSystemWorld>(); }
}  // namespace Platform

namespace Platform::detail {

EventSystemWorld& EventSystemWorld::Current() {
  return Engine::Current().Extension<EventSystemWorld>();
}

EventSystemWorld* EventSystemWorld::Existing() {
  Engine* engine = Engine::CurrentOrNull();
  return engine != nullptr ? engine->FindExtension<EventSystemWorld>() : nullptr;
}

EventSystemWorld::EventSystemWorld() {
  AddPhaseHook(Phase::EventSystem, "EventSystem", [this] { Dispatch(); });
}

void EventSystemWorld::Dispatch() {
  if (systems.empty()) return;
  // Held by handle: a handler may destroy the event system while it dispatches.
  Ref<EventSystem> current(systems.front());
  current->Dispatch();
}

}  // namespace Platform::detail
