/*
 * Keeps pending actions and the marks of who took them in two separate lists. Parsing fills the
 * first after emptying both; lookups check the marks before searching the actions. Taking an
 * action only adds a mark, so other places can still find it.
 */
#include "shell/analytics/actions/ScheduledActionsService.h"

#include <algorithm>

#include "framework/core/logging/LogUtil.h"
#include "shell/analytics/AnalyticsPrivacy.h"

namespace Velmoor::Rarerar::ScheduledActions {

std::optional<std::string> ScheduledActionsService::LogName() const {
  static const std::string name = Quarn::LogUtil::CreateLogPrefix("ScheduledActionsService");
  return name;
}

// Joins key and place into one text: "open_mode" and "Menu" give "open_mode_Menu". The parameter
// is not part of it, so a place that took one action of a key is refused later ones of that key
// until the marks are cleared.
std::string ScheduledActionsService::Mark(std::string_view action, std::string_view place) {
  return std::string(action) + "_" + std::string(place);
}

void ScheduledActionsService::ParseActions(std::string_view actionsString) {
  if (actionsString.empty()) return;
  // Runs for any non-empty text, so even "&" drops the old actions and marks while adding nothing.
  // The text must not be a view into a stored action, because clearing destroys those strings.
  Clear();
  while (true) {
    const std::size_t amp = actionsString.find('&');
    // Without a further "&", amp is npos and substr takes the whole remainder. For
    // "open_mode=classroom&&flag" the rounds see "open_mode=classroom", an empty pair that is
    // skipped, and "flag", which ends the loop.
    const std::string_view pair = actionsString.substr(0, amp);
    if (!pair.empty()) {
      const std::size_t equals = pair.find('=');
      NotificationAction action{std::string(pair.substr(0, equals)), std::nullopt};
      if (equals != std::string_view::npos) {
        const std::string_view rest = pair.substr(equals + 1);
        // "open_news=17=x" gives "17", and "open_news=" gives an empty parameter, which differs
        // from the nullopt of a bare "open_news".
        action.Parameter = std::string(rest.substr(0, rest.find('=')));
      }
      // Values of private keys are masked in the log only; the stored action keeps the real one.
      const bool hidden = Brisola::Analytics::AnalyticsPrivacy::IsPrivateKey(action.Action);
      Quarn::LogUtil::Log(*this,
                          "parsed action added " + action.Action + "=" +
                              (hidden ? std::string(Brisola::Analytics::AnalyticsPrivacy::Hidden)
                                      : action.Parameter.value_or("")));
      _scheduledActions.push_back(std::move(action));
    }
    if (amp == std::string_view::npos) break;
    actionsString.remove_prefix(amp + 1);
  }
}

void ScheduledActionsService::ScheduleAction(std::string action,
                                             std::optional<std::string> parameter) {
  // Duplicate keys are kept, and existing marks stay valid for the new action.
  _scheduledActions.push_back({std::move(action), std::move(parameter)});
}

// Returns the earliest match. The pointer goes into the vector, so it holds only until the list is
// next changed.
const NotificationAction* ScheduledActionsService::Find(std::string_view action) const {
  const auto found =
      std::find_if(_scheduledActions.begin(), _scheduledActions.end(),
                   [action](const NotificationAction& a) { return a.Action == action; });
  return found == _scheduledActions.end() ? nullptr : &*found;
}

bool ScheduledActionsService::HasAction(std::string_view action) const {
  return Find(action) != nullptr;
}

bool ScheduledActionsService::GetAction(std::string_view action,
                                        const std::optional<std::string>& place,
                                        NotificationAction& result) const {
  // A taken action resets result, but a key that is not pending leaves it as it was, so callers
  // should read it only after true.
  if (ActionWasProcessed(action, place)) {
    result = {};
    return false;
  }
  const NotificationAction* found = Find(action);
  if (found == nullptr) return false;
  result = *found;
  return true;
}

bool ScheduledActionsService::GetActionAndProcess(std::string_view action,
                                                  const std::optional<std::string>& place,
                                                  NotificationAction& result) {
  if (!GetAction(action, place, result)) return false;
  AddProcessedAction(action, place);
  return true;
}

bool ScheduledActionsService::ActionWasProcessed(std::string_view action,
                                                 const std::optional<std::string>& place) const {
  // Without a place there is nothing to compare, so the action never counts as taken.
  if (!place) return false;
  const std::string mark = Mark(action, *place);
  return std::find(_processedActions.begin(), _processedActions.end(), mark) !=
         _processedActions.end();
}

void ScheduledActionsService::AddProcessedAction(std::string_view action,
                                                 const std::optional<std::string>& place) {
  if (place) _processedActions.push_back(Mark(action, *place));
}

void ScheduledActionsService::Clear() {
  _scheduledActions.clear();
  _processedActions.clear();
}

}  // namespace Velmoor::Rarerar::ScheduledActions
