#pragma once
// The event-system state of one engine: the enabled event systems (the current one first) and
// the enabled raycasters in the order they were enabled. The engine's "EventSystem" extension
// (EventExtensions.h): in the event-system phase the current event system dispatches the frame's
// input. UI event code only.

#include <string_view>
#include <vector>

#include "platform/engine/EngineExtension.h"

namespace Platform {
class BaseRaycaster;
class EventSystem;
}  // namespace Platform

namespace Platform::detail {

class EventSystemWorld final : public EngineExtension {
 public:
  static constexpr std::string_view kName = "EventSystem";

  // The current engine's; InvalidOperationException without an engine or without the extension.
  static EventSystemWorld& Current();
  // Null without an engine or without the extension.
  static EventSystemWorld* Existing();

  EventSystemWorld();

  // Components add themselves when enabled and leave when disabled, so the lists hold only live
  // ones.
  std::vector<EventSystem*> systems;
  std::vector<BaseRaycaster*> raycasters;

 private:
  void Dispatch();
};

}  // namespace Platform::detail
