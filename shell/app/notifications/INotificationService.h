#pragma once
// The push side of the notification service, as the push service and the loading state reach
// it; and what an app state offers it so that a running game rewrites its records before each
// scheduling pass.

#include <map>
#include <optional>
#include <string>

#include "framework/core/services/IService.h"

namespace Velmoor::App {

class INotificationService : public virtual Quarn::Service::IService {
 public:
  virtual void SetLastReceivedActionInNotification(const std::string& message) = 0;
  virtual const std::optional<std::map<std::string, std::string>>& GetPushAnalytics() const = 0;
  // The data of a tapped push message; none: nothing.
  virtual void ParseNotificationData(const std::map<std::string, std::string>* data) = 0;
};

class INotificationProvider {
 public:
  virtual ~INotificationProvider() = default;
  virtual void RegisterNotificationOnDisable() = 0;
};

}  // namespace Velmoor::App
