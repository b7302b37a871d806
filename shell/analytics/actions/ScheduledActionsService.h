#pragma once
// Pending actions from push payloads, the app's URL scheme, dynamic links and install
// attribution: key/value pairs ("open_mode" = "classroom") that the places able to satisfy them
// pick up, each place at most once while an action stays pending (GetActionAndProcess marks the
// pair action and place). Nothing removes single actions; a parse replaces everything, the marks
// included, and Clear empties both. Nothing is stored.
//
// The action text: pairs separated by "&", key and value by "=", in text order, with no decoding
// and no trimming ("open_mode=classroom&open_news=17"); a value cannot hold "&" or "=" (text after
// a second "=" is dropped). A pair without "=" is an action without a value; an empty pair (of a
// doubled or trailing "&") is skipped. Main thread only.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/services/ServiceBase.h"

namespace Velmoor::Rarerar::ScheduledActions {

struct NotificationAction {
  std::string Action;
  std::optional<std::string> Parameter;

  bool operator==(const NotificationAction&) const = default;
};

class ScheduledActionsService final : public Quarn::Service::ServiceBase {
 public:
  ScheduledActionsService() = default;

  // Replaces the pending actions and the marks; an empty text changes nothing.
  void ParseActions(std::string_view actionsString);
  // Appends one pending action.
  void ScheduleAction(std::string action, std::optional<std::string> parameter);
  bool HasActions() const noexcept { return !_scheduledActions.empty(); }
  const std::vector<NotificationAction>& GetActions() const noexcept { return _scheduledActions; }
  bool HasAction(std::string_view action) const;
  // The first pending action of that key unless `place` took it already; marks it taken by the
  // place (a place of none marks nothing and may take it again).
  bool GetActionAndProcess(std::string_view action, const std::optional<std::string>& place,
                           NotificationAction& result);
  // The same test and lookup, marking nothing.
  bool GetAction(std::string_view action, const std::optional<std::string>& place,
                 NotificationAction& result) const;
  bool ActionWasProcessed(std::string_view action, const std::optional<std::string>& place) const;
  void AddProcessedAction(std::string_view action, const std::optional<std::string>& place);
  void Clear();

  std::optional<std::string> LogName() const override;

 private:
  static std::string Mark(std::string_view action, std::string_view place);
  const NotificationAction* Find(std::string_view action) const;

  std::vector<NotificationAction> _scheduledActions;
  std::vector<std::string> _processedActions;
};

}  // namespace Velmoor::Rarerar::ScheduledActions
