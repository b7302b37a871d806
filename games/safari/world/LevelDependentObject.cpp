/*
 * Switches objects on or off by level id, first from Initialize and afterwards from each
 * LevelStart event. Both classes subscribe once, guarded by _subscribed, and then run the same
 * Refresh that the event handler uses. The dependent kind recomputes its activity each time, while
 * the independent kind latches: once activated, it ignores later refreshes.
 */
#include "games/safari/world/LevelDependentObject.h"

#include <algorithm>

#include "games/safari/flow/SafariLevelEvents.h"
#include "platform/engine/GameObject.h"

namespace Velmoor::App::Safari {

void LevelDependentObject::Initialize(const std::string& levelId) {
  if (!_subscribed) {
    _subscribed = true;
    EventsManager::Subscribe(GlobalEvents::LevelStart,
                             EventsManagerHandler::Bind(this, &LevelDependentObject::OnLevelStart));
  }
  Refresh(levelId);
}

void LevelDependentObject::Refresh(const std::string& levelId) {
  // An empty availableOn matches no level, so the object stays off.
  GameObject()->SetActive(std::find(availableOn.begin(), availableOn.end(), levelId) !=
                          availableOn.end());
}

void LevelDependentObject::OnLevelStart(const EventsManagerSender& /*sender*/,
                                        const EventsManagerArgsPtr& args) {
  if (const auto level = std::dynamic_pointer_cast<NewLevelEventArgs>(args)) Refresh(level->newLevel);
}

void LevelDependentObject::OnDestroy() {
  // An object that was not initialised has nothing to unsubscribe.
  if (!_subscribed) return;
  EventsManager::Unsubscribe(GlobalEvents::LevelStart,
                             EventsManagerHandler::Bind(this, &LevelDependentObject::OnLevelStart));
}

void LevelIndependentObject::Initialize(const std::vector<std::string>& completedLevels,
                                        const std::string& levelId) {
  if (!_subscribed) {
    _subscribed = true;
    EventsManager::Subscribe(
        GlobalEvents::LevelStart,
        EventsManagerHandler::Bind(this, &LevelIndependentObject::OnLevelStart));
  }
  Refresh(completedLevels, levelId);
}

void LevelIndependentObject::Refresh(const std::vector<std::string>& completedLevels,
                                     const std::string& levelId) {
  // The latch keeps the object on even when a later event has availableFrom neither as its level
  // nor in its completed list.
  if (activated) return;
  activated = levelId == availableFrom ||
              std::find(completedLevels.begin(), completedLevels.end(), availableFrom) !=
                  completedLevels.end();
  GameObject()->SetActive(activated);
}

void LevelIndependentObject::OnLevelStart(const EventsManagerSender& /*sender*/,
                                          const EventsManagerArgsPtr& args) {
  const auto level = std::dynamic_pointer_cast<NewLevelEventArgs>(args);
  if (!level) return;
  std::vector<std::string> completed;
  for (const auto& id : level->completedLevels) {
    // Completed ids are optional in the event; unset entries are dropped so that Refresh compares
    // plain strings.
    if (id) completed.push_back(*id);
  }
  Refresh(completed, level->newLevel);
}

void LevelIndependentObject::OnDestroy() {
  if (!_subscribed) return;
  EventsManager::Unsubscribe(
      GlobalEvents::LevelStart,
      EventsManagerHandler::Bind(this, &LevelIndependentObject::OnLevelStart));
}

}  // namespace Velmoor::App::Safari
