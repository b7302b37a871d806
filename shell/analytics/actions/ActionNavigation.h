#pragma once
// What the URL scheme and the push service need of the app's notification and navigation
// services, narrowed to the calls they make so that they stand before those services do: the
// service registered as IActionNavigation in the "Permanent" layer. Without one, the actions of a
// link or of an opened push are parsed into the scheduled actions (where the main menu finds
// them) and nothing else happens.

#include <string>
#include <utility>
#include <vector>

#include "framework/core/services/IService.h"

namespace Velmoor::Rarerar::ScheduledActions {

class IActionNavigation : public virtual Quarn::Service::IService {
 public:
  // The notification service's last received action text (one value, replaced by each call).
  virtual void SetLastReceivedActionInNotification(const std::string& message) = 0;
  // The data of a push opened from a notification: its "actions", push-CRM click, analytics.
  virtual void ParseNotificationData(
      const std::vector<std::pair<std::string, std::string>>& data) = 0;
  // The navigation service: parses the last received action text and acts on it.
  virtual void ParseAndReact() = 0;
};

}  // namespace Velmoor::Rarerar::ScheduledActions
