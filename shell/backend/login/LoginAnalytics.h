#pragma once
// What the login window and its neighbours report to analytics, narrowed to their calls so that
// they stand before the analytics layer does: a service of the "Permanent" layer when one is
// registered there; without one nothing is reported. `reference` names the place the window was
// opened from, `actionType` the flow (LoginAccountV3WindowContext::GetAnalyticActionType).

#include <memory>
#include <string>

#include "framework/core/services/IService.h"

namespace Velmoor::Rarerar::Account {

class ILoginAnalytics : public virtual Quarn::Service::IService {
 public:
  virtual void TrackLoginABTests(const std::string& option) = 0;
  virtual void TrackLoginViewShown(const std::string& reference) = 0;
  virtual void TrackLoginViewLoginClicked(const std::string& reference,
                                          const std::string& actionType) = 0;
  virtual void TrackLoginViewRequestAnswerErrorOccurred(const std::string& reference,
                                                        const std::string& actionType,
                                                        const std::string& error) = 0;
  virtual void TrackEmailCollected(const std::string& source) = 0;
  virtual void TrackLoginViewSendCodeClicked(const std::string& reference,
                                             const std::string& actionType) = 0;
  virtual void TrackLoginViewSendCodeErrorOccurred(const std::string& reference,
                                                   const std::string& actionType,
                                                   const std::string& error) = 0;
  virtual void TrackLoginViewLoggedIn(const std::string& reference,
                                      const std::string& actionType) = 0;
  // The account's link source, after a sign-in.
  virtual void TrackUserLoggedAccount(const std::string& source, const std::string& sub,
                                      const std::string& email) = 0;
  virtual void TrackLoginViewClosed(const std::string& reference, const std::string& how) = 0;
};

// The registered analytics, or none.
inline std::shared_ptr<ILoginAnalytics> LoginAnalytics() {
  return Quarn::Service::IService::GetOrNull<ILoginAnalytics>();
}

}  // namespace Velmoor::Rarerar::Account
