#pragma once
// What the parental gate reports to analytics, narrowed to its three events so that the gate
// stands before the analytics layer does: a service of the "Permanent" layer when one is
// registered there; without one nothing is reported. Properties are extra event parameters (the
// cross-promotion wagon adds its install statuses).

#include <map>
#include <string>

#include "framework/core/services/IService.h"
#include "shell/backend/gate/CallParentsReference.h"

namespace Velmoor::Rarerar::CallParents {

using AnalyticProperties = std::map<std::string, std::string>;

class IGateAnalytics : public virtual Quarn::Service::IService {
 public:
  virtual void TrackParentalGateCompleted(CallParentsReference reference,
                                          const AnalyticProperties& properties) = 0;
  virtual void TrackParentalGateError(CallParentsReference reference,
                                      const AnalyticProperties& properties) = 0;
  virtual void TrackParentalGateClosed(CallParentsReference reference,
                                       const AnalyticProperties& properties) = 0;
};

}  // namespace Velmoor::Rarerar::CallParents
