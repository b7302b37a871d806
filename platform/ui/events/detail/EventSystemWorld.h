#pragma once
// The event-system state of one engine: the enabled event systems (the current one first) and
// the enabled raycasters in the order they were enabled. Made on first use and kept alive by its
// frame hook (event-system phase), where the current event system dispatches the frame's input.
// UI event code only.

#include <memory>
#include <vector>

#include "base/Event.h"

namespace Platform {
class BaseRaycaster;
class EventSystem;
}  // namespace Platform

namespace Platform::detail {

class EventSystemWorld {
 public:
  static EventSystemWorld& Current();
  static EventSystemWorld* Existing();

  EventSystemWorld() = default;
  EventSystemWorld(const EventSystemWorld&) = delete;
  EventSystemWorld& operator=(const EventSystemWorld&) = delete;

  // Components add themselves when enabled and leave when disabled, so the lists hold only live
  // ones.
  std::vector<EventSystem*> systems;
  std::vector<BaseRaycaster*> raycasters;

 private:
  void Dispatch();
  Base::Subscription hook_;
};

}  // namespace Platform::detail
