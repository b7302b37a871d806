#pragma once
// What the trackers need of onboarding and of the rate-us prompt, narrowed to the calls they make
// so that the analytics layer stands before those pieces do (and the shell names no onboarding
// code): services registered in the "Permanent" layer under these interfaces. Without one, an
// onboarding event carries no A/B name and counts as not restarted, and play time does not reach
// the rate-us prompt.

#include <optional>
#include <string>

#include "framework/core/services/IService.h"
#include "shell/analytics/AnalyticProperties.h"

namespace Brisola::Analytics {

class IOnboardingAnalytics : public virtual Quarn::Service::IService {
 public:
  // The name part of the account's "Onboarding" A/B option; none without one.
  virtual std::optional<std::string> GetAbTestName() = 0;
  // Whether the onboarding was started again.
  virtual bool WasRestarted() const = 0;
};

class IRateUsAdditionalData : public virtual Quarn::Service::IService {
 public:
  virtual void SetAdditionalData(const std::string& key, const AnalyticValue& value) = 0;
};

}  // namespace Brisola::Analytics
