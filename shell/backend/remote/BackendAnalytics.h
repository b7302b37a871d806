#pragma once
// What the backend client needs of analytics and onboarding, narrowed to the calls it makes so
// that it stands before those layers do: services found in the "Permanent" layer when they are
// registered there. Without an analytics service nothing is reported and the session counter
// reads 0 (a first session); without onboarding nothing re-reads the user.

#include <string>

#include "framework/core/services/IService.h"

namespace Velmoor::Rarerar::Remote {

class IBackendAnalytics : public virtual Quarn::Service::IService {
 public:
  // "AnalyticService.SessionCounter": the number of app sessions, the first counting 1.
  virtual int SessionCounter() = 0;
  // The push-CRM and the own-backend trackers' "logged into account by server" events.
  virtual void TrackUserAutoLoggedAccount(const std::string& source, const std::string& email) = 0;
  // "connection_error" with "command", "code", "message".
  virtual void TrackConnectionError(const std::string& command, const std::string& code,
                                    const std::string& message) = 0;
  // "connection_timeout" with "command".
  virtual void TrackConnectionTimeout(const std::string& command) = 0;
};

class IOnboardingStatus : public virtual Quarn::Service::IService {
 public:
  virtual void UpdateStatusAfterUserLoad(bool force) = 0;
};

}  // namespace Velmoor::Rarerar::Remote
