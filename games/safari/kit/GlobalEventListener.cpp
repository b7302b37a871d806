/*
 * Connects entries set in the scene to the event channel: enabling subscribes Dispatch once per
 * entry, and Dispatch runs the actions of the entries that match the fired event. Disabling builds
 * equal handlers from the same owner and method, so data must still name the same events as it did
 * on enabling.
 */
#include "games/safari/kit/GlobalEventListener.h"

#include <algorithm>

namespace Velmoor::App::Safari {

void GlobalEventListener::OnEnable() {
  for (const GlobalEventData& entry : data) {
    EventsManager::Subscribe(entry.eventName,
                             EventsManagerHandler::Bind(this, &GlobalEventListener::Dispatch),
                             entry.priority);
  }
}

void GlobalEventListener::OnDisable() {
  for (const GlobalEventData& entry : data) {
    EventsManager::Unsubscribe(entry.eventName,
                               EventsManagerHandler::Bind(this, &GlobalEventListener::Dispatch));
  }
}

void GlobalEventListener::Dispatch(const EventsManagerSender& sender,
                                   const EventsManagerArgsPtr& args) {
  // Matches by event, not by the subscription behind the call: with entries at priorities 0 and
  // 10, both entries' actions run at each of the two positions, in data order.
  for (GlobalEventData& entry : data) {
    if (entry.eventName == args->eventName) entry.actions.Invoke(sender, args);
  }
}

void GlobalEventListener::OnValidate() {
  std::stable_sort(data.begin(), data.end(),
                   [](const GlobalEventData& a, const GlobalEventData& b) {
                     if (a.eventName != b.eventName) return a.eventName < b.eventName;
                     return a.priority < b.priority;
                   });
}

}  // namespace Velmoor::App::Safari
