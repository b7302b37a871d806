/*
 * Keeps one handler list per event for the whole process and delivers a fired record by calling
 * the matching handlers directly, before FireEvent returns. Subscribe appends without ordering;
 * FireEvent sorts the list, then works from a copy and checks each owner just before its call. The
 * name table serves the two conversions at the end, which treat an event's number as an index.
 */
#include "games/safari/kit/EventsManager.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

namespace Velmoor::App::Safari {

namespace {

struct HandlerEntry {
  EventsManagerHandler handler;
  std::int32_t priority = 0;
};

// A function-local static is built on first use, so a subscription made while other globals are
// still being constructed finds a ready map.
std::map<GlobalEvents, std::vector<HandlerEntry>>& Registry() {
  static std::map<GlobalEvents, std::vector<HandlerEntry>> registry;
  return registry;
}

// Position must equal the enum number, since both conversions rely on it: "TrainStopped" sits at
// index 6, its value in GlobalEvents. A new event needs its name at the matching position and a
// larger array size.
constexpr std::array<std::string_view, 48> kEventNames = {
    "LevelStart",
    "DragStart",
    "DragFinish",
    "AllContainersFull",
    "AllAnimalsFull",
    "TrainStarted",
    "TrainStopped",
    "CharacterInTrain",
    "CorrectCargoPlaced",
    "IncorrectCargoPlaced",
    "LevelComplete",
    "LocationRestarted",
    "ShowWindow",
    "HideWindow",
    "HideScreen",
    "ShowScreen",
    "WindowHidden",
    "BellPress",
    "HideBell",
    "ShowBell",
    "FirstTimeLaunch",
    "Connect",
    "AppPause",
    "LocationStateChanged",
    "Restart",
    "RestartRequest",
    "OnClick",
    "PostLoad",
    "CargoDestroy",
    "WinCorrectCargoPlaced",
    "WinIncorrectCargoPlaced",
    "CorrectCargoLeave",
    "CandyRewarded",
    "ShowReward",
    "AccountLoaded",
    "RewardAnimComplete",
    "SettingsChanged",
    "FullReset",
    "GameEnd",
    "GameFinal",
    "PandaInJapan",
    "PostLevelStart",
    "ShowOpening",
    "ShowGame",
    "ChangeLevelSet",
    "TrainStop2",
    "TrainFromStation",
    "NEW_EVENT",
};

}  // namespace

bool EventsManagerHandler::IsOwnerAlive() const noexcept {
  switch (kind_) {
    case OwnerKind::None:
      return true;
    case OwnerKind::Engine:
      return static_cast<bool>(engineOwner_);
    case OwnerKind::Weak:
      return !weakOwner_.expired();
  }
  return false;
}

void EventsManager::Subscribe(GlobalEvents eventName, EventsManagerHandler handler) {
  Subscribe(eventName, std::move(handler), 0);
}

void EventsManager::Subscribe(GlobalEvents eventName, EventsManagerHandler handler,
                              std::int32_t priority) {
  if (!handler) throw Base::ArgumentNullException("handler");
  Registry()[eventName].push_back({std::move(handler), priority});
}

void EventsManager::Unsubscribe(GlobalEvents eventName, const EventsManagerHandler& handler) {
  auto list = Registry().find(eventName);
  if (list == Registry().end()) return;
  auto& entries = list->second;
  // "First" means first in the list's current order, which a firing can change. A handler
  // subscribed at priority 10 and then at 0 loses the 10 entry if nothing has fired yet, but the 0
  // entry after a firing, because the sort moved that one ahead.
  auto it = std::find_if(entries.begin(), entries.end(),
                         [&](const HandlerEntry& e) { return e.handler == handler; });
  if (it != entries.end()) entries.erase(it);
}

void EventsManager::FireEvent(const EventsManagerSender& sender, const EventsManagerArgsPtr& args) {
  if (!args) throw Base::ArgumentNullException("args");
  auto list = Registry().find(args->eventName);
  if (list == Registry().end()) return;
  std::stable_sort(
      list->second.begin(), list->second.end(),
      [](const HandlerEntry& a, const HandlerEntry& b) { return a.priority < b.priority; });
  // A copy: handlers may subscribe, unsubscribe or clear while this firing walks it.
  const std::vector<HandlerEntry> snapshot = list->second;
  for (const HandlerEntry& entry : snapshot) {
    // Tested inside the loop because an earlier handler of this same firing may have ended the
    // owner's life.
    if (!entry.handler.IsOwnerAlive()) continue;
    entry.handler(sender, args);
  }
}

void EventsManager::Clear() { Registry().clear(); }

std::size_t EventsManager::SubscriptionCount(GlobalEvents eventName) {
  auto list = Registry().find(eventName);
  return list == Registry().end() ? 0 : list->second.size();
}

GlobalEvents ParseGlobalEvent(std::string_view name) {
  for (std::size_t i = 0; i < kEventNames.size(); ++i) {
    if (kEventNames[i] == name) return static_cast<GlobalEvents>(i);
  }
  throw Base::FormatException("Requested value '" + std::string(name) + "' was not found.");
}

std::string_view GlobalEventName(GlobalEvents event) {
  // A number outside 0 to 47 makes at() throw std::out_of_range; a negative one converts to a huge
  // index and is caught the same way.
  return kEventNames.at(static_cast<std::size_t>(event));
}

}  // namespace Velmoor::App::Safari
