#pragma once
// Inspector events driven from code. Main thread only.

#include <utility>

#include "platform/assets/InspectorEvent.h"

namespace Quarn::Engine {

struct EngineEventUtil {
  // Removes every listener added by code (the authored calls stay), then adds `callback`: it
  // becomes the event's only code listener.
  template <class... Args>
  static void SetExclusiveCallback(Platform::InspectorEvent<Args...>& event,
                                   typename Platform::InspectorEvent<Args...>::Listener callback) {
    event.RemoveAllListeners();
    event.AddListener(std::move(callback));
  }
};

}  // namespace Quarn::Engine
